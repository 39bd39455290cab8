#pragma once
// A sound held in memory: 32-bit float PCM, mono or stereo, interleaved for stereo. Clips are
// immutable once made and shared: every source and voice that plays one holds a shared_ptr, so a
// clip outlives the last voice that uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class AudioClip {
public:
    static constexpr int kMinSampleRate = 8000;     // Hz
    static constexpr int kMaxSampleRate = 192000;   // Hz

    // `samples` are frames of `channels` values each, nominally in [-1, 1]. Returns null and logs a
    // line naming the clip when channels is not 1 or 2, the rate is outside
    // [kMinSampleRate, kMaxSampleRate], or the sample count is not a whole number of frames.
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }   // Hz
    int64_t frames() const { return frames_; }       // samples per channel
    float length() const;                            // seconds of real time at pitch 1
    // Interleaved samples, frames() * channels() values.
    const std::vector<float>& samples() const { return samples_; }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rw
