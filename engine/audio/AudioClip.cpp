/*
 * Builds immutable clips from raw samples. Create checks the format and hands out a shared clip,
 * or logs the problem and returns null, so callers must test the result.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace rw {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
    const char* problem = nullptr;
    // Checked first, so the remainder below never divides by zero. Five stereo samples are
    // refused; an empty list passes and gives length 0.
    if (channels != 1 && channels != 2)
        problem = "channels must be 1 or 2";
    else if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        problem = "sample rate must be 8000 to 192000 Hz";
    else if (samples.size() % static_cast<size_t>(channels) != 0)
        problem = "sample count is not a whole number of frames";
    if (problem) {
        Log::Error("AudioClip '" + name + "': " + problem + " (channels " + std::to_string(channels) +
                   ", rate " + std::to_string(sampleRate) + ", samples " + std::to_string(samples.size()) +
                   ")");
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

// The frame count must be read before samples is moved from, so frames_ has to be declared ahead
// of samples_.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(static_cast<int64_t>(samples.size()) / channels),
      samples_(std::move(samples)) {}

// Divides as double to keep the fraction: 72000 frames at 48000 Hz give 1.5 seconds.
float AudioClip::length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }

}  // namespace rw
