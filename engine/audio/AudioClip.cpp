/*
 * Checks and stores a sound's samples, either as the floats given or packed into 16-bit integers
 * with one scale per clip. Create is the way in: it rejects bad input before the constructor picks
 * the storage. From then on an empty pcm_ means the floats hold the sound, and samples() relies on
 * that to choose what to return.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rw {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples, Storage storage) {
    const char* problem = nullptr;
    // The channel test must come first: it keeps a count of 0 from reaching the modulo below.
    if (channels != 1 && channels != 2) problem = "channels must be 1 or 2";
    else if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        problem = "sample rate must be 8000 to 192000 Hz";
    else if (samples.size() % static_cast<size_t>(channels) != 0)
        problem = "sample count is not a whole number of frames";
    if (problem) {
        Log::Error("AudioClip '" + name + "': " + problem + " (channels " + std::to_string(channels) + ", rate " +
                   std::to_string(sampleRate) + ", samples " + std::to_string(samples.size()) + ")");
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, sampleRate, std::move(samples), storage));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples, Storage storage)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(static_cast<int64_t>(samples.size()) / channels) {
    // An empty clip takes the float path even when 16-bit was asked for.
    if (storage == Storage::Float || samples.empty()) {
        samples_ = std::move(samples);
        return;
    }
    // Full scale is the clip's own peak: a quiet clip keeps its detail, a loud one its shape.
    float peak = 0;
    for (float v : samples)
        if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
    // A silent clip has peak 0, so 1 is used to avoid dividing by zero. With peak 0.5, a sample of
    // 0.5 is stored as 32767 and -0.5 as -32767; NaN and infinity become 0.
    scale_ = (peak > 0 ? peak : 1.0f) / 32767.0f;
    pcm_.reserve(samples.size());
    for (float v : samples) pcm_.push_back(static_cast<int16_t>(std::isfinite(v) ? std::lround(v / scale_) : 0));
}

std::vector<float> AudioClip::samples() const {
    if (pcm_.empty()) return samples_;
    std::vector<float> out;
    out.reserve(pcm_.size());
    for (int16_t v : pcm_) out.push_back(static_cast<float>(v) * scale_);
    return out;
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }

}  // namespace rw
