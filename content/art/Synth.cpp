/*
 * Mixes tones and filtered noise into one mono buffer whose length is fixed at construction. Each
 * voice adds to what is already there, so voices overlap freely and anything past either end of
 * the buffer is dropped. Sums are not clipped, so levels are settled by normalising after the last
 * voice.
 */
#include "content/art/Synth.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {
constexpr float kTwoPi = 6.28318530718f;

float EnvelopeAt(Synth::Envelope env, float t, float length) {
    if (t < 0 || t > length) return 0;
    switch (env) {
        case Synth::Envelope::Percussive: return std::min(1.0f, t / 0.003f) * std::exp(-t * 6.0f / length);
        case Synth::Envelope::Pluck: return std::min(1.0f, t / 0.005f) * std::exp(-t * 3.0f / length);
        case Synth::Envelope::Swell: return std::sin(3.14159265f * t / length);
        // Rises over 10 ms and falls over the last 20 ms; a 15 ms voice peaks at only 0.5, where
        // the two ramps cross.
        case Synth::Envelope::Flat: return std::min({1.0f, t / 0.01f, (length - t) / 0.02f});
    }
    return 0;
}
}  // namespace

Synth::Synth(int rate, float seconds, uint32_t seed)
    : rate_(rate),
      state_(seed ? seed : 1),
      buf_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate))) {}

// Xorshift step; zero would stay zero for ever, hence the constructor's swap to 1. The low 24 bits
// map to [-1, 1).
float Synth::random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
}

void Synth::Tone(float start, float length, float f0, float f1, float gain, Envelope env, float harmonics) {
    const int first = static_cast<int>(start * static_cast<float>(rate_));
    const int count = static_cast<int>(length * static_cast<float>(rate_));
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate_);
        float f = f0 + (f1 - f0) * (t / length);
        // Summing the phase step by step keeps the wave continuous while the frequency glides.
        phase += kTwoPi * f / static_cast<float>(rate_);
        if (phase > kTwoPi) phase -= kTwoPi;
        float v = std::sin(phase);
        if (harmonics > 0)
            v += harmonics * (0.5f * std::sin(2 * phase) + 0.33f * std::sin(3 * phase) + 0.2f * std::sin(5 * phase));
        add(first + i, v * gain * EnvelopeAt(env, t, length));
    }
}

void Synth::Noise(float start, float length, float gain, float cutoff, float decay, float lowCut) {
    const int first = static_cast<int>(start * static_cast<float>(rate_));
    const int count = static_cast<int>(length * static_cast<float>(rate_));
    const float dt = 1.0f / static_cast<float>(rate_);
    const float a = 1.0f - std::exp(-kTwoPi * cutoff * dt);
    // With no low cut, b is 0, so hp stays 0 and nothing is subtracted.
    const float b = lowCut > 0 ? 1.0f - std::exp(-kTwoPi * lowCut * dt) : 0;
    float lp = 0, hp = 0;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * dt;
        // Draws once per sample, even outside the buffer, so earlier noise calls change later
        // ones.
        lp += a * (random() - lp);
        hp += b * (lp - hp);
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * std::min(1.0f, (length - t) / 0.01f);
        add(first + i, (lp - hp) * gain * env);
    }
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float v : buf_) m = std::max(m, std::fabs(v));
    if (m <= 1e-9f) return;
    for (float& v : buf_) v *= peak / m;
}

}  // namespace rw
