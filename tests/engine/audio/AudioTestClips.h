#pragma once
// Clips with shapes that make mixer output easy to read back.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rw::test {

// Constant level: the rendered peak equals level times the audible gain.
inline AudioClipPtr DcClip(const std::string& name, double seconds, float level = 0.5f, int rate = 48000,
                           int channels = 1) {
    auto frames = static_cast<size_t>(std::llround(seconds * rate));
    return AudioClip::Create(name, channels, rate, std::vector<float>(frames * channels, level));
}

// Rises from 0 to `top` over its length: the level tells where in the clip playback is.
inline AudioClipPtr RampClip(const std::string& name, double seconds, float top = 0.9f, int rate = 48000) {
    auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<float> s(frames);
    for (size_t i = 0; i < frames; ++i) s[i] = top * static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::Create(name, 1, rate, std::move(s));
}

// A gunshot-like burst: noise under a fast exponential decay, made the way content generates sounds.
inline AudioClipPtr ShotClip(const std::string& name, double seconds = 0.4, int rate = 48000) {
    auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<float> s(frames);
    uint32_t state = 12345;
    for (size_t i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        float noise = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        float t = static_cast<float>(i) / static_cast<float>(rate);
        s[i] = 0.9f * noise * std::exp(-t * 18.0f);
    }
    return AudioClip::Create(name, 1, rate, std::move(s));
}

}  // namespace rw::test
