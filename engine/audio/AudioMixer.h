#pragma once
// Sums every playing AudioSource into interleaved stereo float frames, clamped to [-1, 1].
//
// Threads: the mixer and every source live on the main thread, and only the main thread renders.
// An output device never calls into the mixer from its own thread: the main thread renders ahead into
// an AudioRing (lock-free, single producer and single consumer) which the device's callback drains.
// So source settings, play, stop and the play log need no locks and every run is the same run.
// Headless runs use SilentAudioDevice, which renders as much audio as the frame's real time covers.
//
// Ownership: sources join a mixer when made and leave when destroyed; the mixer does not own them.
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace rw {

class AudioSource;

// One start of a sound, for tests and diagnostics.
struct AudioPlay {
    std::string clip;    // clip name
    std::string source;  // name of the source's object; empty for a source on no object
    float volume = 0;    // audible gain when it started (see AudioSource)
    double time = 0;     // mixer time when it started, seconds of rendered audio
    bool oneShot = false;
};

class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 48000;  // Hz
    static constexpr size_t kPlayLogLimit = 4096;     // oldest entries are dropped beyond this
    // The mix never goes past this; louder moments are turned down, not clipped.
    static constexpr float kLimiterCeiling = 0.95f;
    static constexpr float kLimiterRelease = 0.1f;  // seconds for the gain to come most of the way back

    // sampleRate in [8000, 192000] Hz.
    explicit AudioMixer(int sampleRate = kDefaultSampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();  // leaves remaining sources silent and detached

    // The run's mixer, which sources join unless given another.
    static AudioMixer& Current();

    int sampleRate() const { return sampleRate_; }
    // Rendered audio so far: frames, and seconds of real time.
    int64_t framesRendered() const { return framesRendered_; }
    double time() const { return static_cast<double>(framesRendered_) / sampleRate_; }

    // Overwrites `out` (interleaved L, R; an even count) with the next out.size() / 2 frames and
    // advances every source by them.
    void Render(std::span<float> out);

    // Sounds started since the last ClearPlayLog, oldest first.
    const std::deque<AudioPlay>& playLog() const { return playLog_; }
    void ClearPlayLog() { playLog_.clear(); }
    // Sources attached to this mixer.
    int sourceCount() const { return static_cast<int>(sources_.size()); }

private:
    friend class AudioSource;
    void Attach(AudioSource* source);
    void Detach(AudioSource* source);
    void Record(AudioPlay play);
    void limit(std::span<float> out);

    int sampleRate_;
    int64_t framesRendered_ = 0;
    float limiterPeak_ = 0;  // the limiter's held peak, falling back at its release
    std::vector<AudioSource*> sources_;
    std::deque<AudioPlay> playLog_;
};

}  // namespace rw
