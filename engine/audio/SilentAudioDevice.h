#pragma once
// The output for headless runs: no sound card, but playback advances exactly as it would on one.
// Each frame the loop hands it the frame's real (unscaled) seconds and it renders that much audio
// from the mixer, carrying fractions of an audio frame over. Tests may keep what was rendered.
// Main thread only.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace rw {

class SilentAudioDevice {
public:
    explicit SilentAudioDevice(AudioMixer& mixer);
    SilentAudioDevice();  // renders AudioMixer::Current()
    SilentAudioDevice(const SilentAudioDevice&) = delete;
    SilentAudioDevice& operator=(const SilentAudioDevice&) = delete;
    ~SilentAudioDevice();  // leaves the frame loop if attached

    // Renders `realSeconds` (>= 0; NaN or negative renders nothing) of audio.
    void Advance(double realSeconds);
    // Advances by each frame's real time from the frame loop's Draw phase, until detached. After a clock
    // reset (Runtime::Reset) it counts from the new zero.
    void AttachToFrames();
    void DetachFromFrames();

    // Keeps rendered frames, up to `maxSeconds` of audio; what follows is rendered and dropped.
    void StartCapture(double maxSeconds = 60.0);
    void StopCapture() { capturing_ = false; }
    void ClearCapture() { captured_.clear(); }
    // Interleaved stereo frames kept since StartCapture; frame 0 is the first frame rendered after it.
    const std::vector<float>& captured() const { return captured_; }
    // Largest absolute sample and root-mean-square level of the kept audio between two times,
    // seconds from the capture's start; 0 when the range holds no kept audio.
    float Peak(double fromSeconds, double toSeconds) const;
    float Rms(double fromSeconds, double toSeconds) const;

private:
    AudioMixer& mixer_;
    int hook_ = 0;
    double lastUnscaled_ = 0;  // Time::unscaledTimeAsDouble() at the last hooked Advance
    double pending_ = 0;  // audio frames owed but not yet rendered, < 1
    bool capturing_ = false;
    size_t captureLimit_ = 0;  // samples
    std::vector<float> captured_;
    std::vector<float> block_;
};

}  // namespace rw
