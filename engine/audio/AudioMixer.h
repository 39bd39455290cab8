#pragma once
// Sums every playing AudioSource into interleaved stereo float frames, clamped to [-1, 1].
//
// Threads: the mixer and every source live on the main thread, but a sound card's callback renders on
// its own thread (RenderFromDevice), so the sound goes on however long a frame takes. The two meet
// under the mixer's lock: the render reads only what the main thread last published (Publish, once
// a frame: each source's ear gains, pitch and loop flag, and the master gain), and every source call
// that touches playback takes the lock. Headless runs and tests render on the main thread (Render,
// which publishes first), through SilentAudioDevice, so every run there is the same run.
//
// Ownership: sources join a mixer when made and leave when destroyed; the mixer does not own them.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"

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
    int64_t framesRendered() const { return framesRendered_.load(std::memory_order_relaxed); }
    double time() const { return static_cast<double>(framesRendered()) / sampleRate_; }

    // Main thread: overwrites `out` (interleaved L, R; an even count) with the next out.size() / 2
    // frames, with every source's settings as they are now, and advances every source by them.
    void Render(std::span<float> out);
    // A device thread: the same with the settings of the last Publish.
    void RenderFromDevice(std::span<float> out);
    // Main thread: hands the sources' current settings and the listener's pose to the device thread.
    void Publish();

    // Main thread: the whole mix's gain in [0, 1] (a game gone quiet in the background); the output
    // glides to it over kMasterGlide rather than clicking.
    void SetMasterGain(float gain);
    float masterGain() const { return masterTarget_; }
    static constexpr float kMasterGlide = 0.05f;  // seconds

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
    void publishLocked(const std::optional<AudioListener::Pose>& ears);
    void renderLocked(std::span<float> out);
    void limit(std::span<float> out);

    int sampleRate_;
    std::mutex lock_;  // guards the sources' playback and the published settings
    std::atomic<int64_t> framesRendered_{0};
    std::optional<AudioListener::Pose> ears_;  // published with the sources
    float masterTarget_ = 1;                   // main thread's wish
    float mixMaster_ = 1, master_ = 1;         // published target, and where the output is now
    float limiterPeak_ = 0;                    // the limiter's held peak, falling back at its release
    std::vector<AudioSource*> sources_;
    std::deque<AudioPlay> playLog_;
};

}  // namespace rw
