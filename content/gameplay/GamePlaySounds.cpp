/*
 * Builds a mono sine tone in memory, ramped at both ends, and hands the samples to an audio clip.
 */
#include "content/gameplay/GamePlaySounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

AudioClipPtr GamePlaySounds::Clip(const std::string& name, float seconds, float hz) {
    constexpr int kRate = 11025;  // plenty for stand-ins, and small
    // At least one sample, so the buffer is not empty even for zero seconds; 0.5 s gives 5512.
    const size_t n = static_cast<size_t>(std::max(1.0f, seconds * kRate));
    std::vector<float> samples(n);
    const float fade = 0.02f * kRate;  // no click at either end
    for (size_t i = 0; i < n; ++i) {
        const float edge = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(n - i) / fade});
        samples[i] = 0.2f * edge * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / kRate);
    }
    return AudioClip::Create(name, 1, kRate, std::move(samples));
}

}  // namespace rw
