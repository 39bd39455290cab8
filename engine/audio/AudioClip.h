#pragma once
// A sound held in memory: 32-bit float PCM, or 16-bit PCM scaled to the clip's own peak when its
// maker asks for half the memory (steps 96 dB under the peak: inaudible for a game's sounds, not
// sample-exact); mono or stereo, interleaved for stereo. Clips are immutable once made and shared:
// every source and voice that plays one holds a shared_ptr, so a clip outlives the last voice that
// uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class AudioClip {
public:
    static constexpr int kMinSampleRate = 8000;    // Hz
    static constexpr int kMaxSampleRate = 192000;  // Hz

    // `samples` are frames of `channels` values each, nominally in [-1, 1]. Returns null and logs a
    // line naming the clip when channels is not 1 or 2, the rate is outside
    // [kMinSampleRate, kMaxSampleRate], or the sample count is not a whole number of frames.
    enum class Storage { Float, Pcm16 };
    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples, Storage storage = Storage::Float);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }  // Hz
    int64_t frames() const { return frames_; }      // samples per channel
    float length() const;                           // seconds of real time at pitch 1
    // Interleaved samples, frames() * channels() values (a copy made from pcm() for a 16-bit clip).
    std::vector<float> samples() const;
    // What the mixer reads: the float samples, or, for a 16-bit clip, pcm() with value = pcm * scale().
    const std::vector<float>& floats() const { return samples_; }
    const std::vector<int16_t>& pcm() const { return pcm_; }
    float scale() const { return scale_; }
    bool sixteenBit() const { return !pcm_.empty(); }
    // Bytes the samples take.
    size_t bytes() const { return samples_.size() * sizeof(float) + pcm_.size() * sizeof(int16_t); }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples, Storage storage);

    std::string name_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    std::vector<float> samples_;  // empty for a 16-bit clip
    std::vector<int16_t> pcm_;
    float scale_ = 1;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rw
