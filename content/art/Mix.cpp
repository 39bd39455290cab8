/*
 * Brings a clip to its bus's loudness: Apply measures it with LoudnessDb, takes the target from
 * LevelDb and multiplies every sample by one gain.
 */
#include "content/art/Mix.h"

#include <algorithm>
#include <cmath>

namespace rw {

float Mix::LevelDb(Bus bus) {
    switch (bus) {
        case Bus::Weapons: return -9.0f;
        case Bus::World: return -13.0f;
        case Bus::Voices: return -14.0f;
        case Bus::Interface: return -15.0f;
        case Bus::Music: return -17.0f;
        case Bus::Ambience: return -24.0f;
    }
    return -20.0f;
}

std::string_view Mix::Name(Bus bus) {
    switch (bus) {
        case Bus::Music: return "music";
        case Bus::Ambience: return "ambience";
        case Bus::Weapons: return "weapons";
        case Bus::World: return "world";
        case Bus::Voices: return "voices";
        case Bus::Interface: return "interface";
    }
    return "?";
}

float Mix::LoudnessDb(const std::vector<float>& samples, int rate) {
    // 50 ms of samples, 2205 at 44100 Hz; the minimum of 1 keeps the mean below from dividing by
    // zero when rate is under 20.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(rate / 20));
    const size_t n = samples.size();
    if (n == 0) return -120.0f;
    // A running sum of squares over a sliding window; a clip shorter than the window is one window.
    double sum = 0, best = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= std::min(window, n)) best = std::max(best, sum);
    }
    const double ms = best / static_cast<double>(std::min(window, n));
    return ms <= 1e-12 ? -120.0f : static_cast<float>(10.0 * std::log10(ms));
}

void Mix::Apply(std::vector<float>& samples, int rate, Bus bus) {
    const float now = LoudnessDb(samples, rate);
    // Silence is left as it is, which also keeps peak above zero for the division below.
    if (now <= -119.0f) return;
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // The smaller gain wins: a Weapons clip at -19 dB with peak 0.5 would need 3.16, but the limit
    // allows 1.94, so it ends near -13.2 dB.
    const float gain = std::min(std::pow(10.0f, (LevelDb(bus) - now) / 20.0f), kPeakLimit / peak);
    for (float& v : samples) v *= gain;
}

}  // namespace rw
