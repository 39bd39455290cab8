#pragma once
// A small offline synthesiser for the game's sounds: mono float buffers at a fixed rate, with the few
// voices and filters the sound set needs. Deterministic: noise comes from a seeded generator.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rw {

class Synth {
public:
    // rate in Hz; seconds >= 0 sets the buffer length.
    Synth(int rate, float seconds, uint32_t seed = 1);

    int rate() const { return rate_; }
    std::vector<float>& samples() { return buf_; }
    std::vector<float> Take() { return std::move(buf_); }

    // Shapes of a voice's loudness over its own time t (seconds) and length.
    enum class Envelope { Percussive, Pluck, Swell, Flat };

    // Adds a tone from `start` for `length` seconds, gliding from f0 to f1 Hz; `harmonics` adds
    // odd/even overtones (0 = pure sine) for reedy or brassy colours.
    void Tone(float start, float length, float f0, float f1, float gain, Envelope env, float harmonics = 0);
    // Adds noise through a one-pole low-pass at `cutoff` Hz (and high-pass at `lowCut`), decaying with
    // time constant `decay` seconds.
    void Noise(float start, float length, float gain, float cutoff, float decay, float lowCut = 0);
    // Scales everything so the loudest sample is `peak` (keeps silence silent).
    void Normalize(float peak);

private:
    float random();
    void add(int i, float v) {
        if (i >= 0 && i < static_cast<int>(buf_.size())) buf_[static_cast<size_t>(i)] += v;
    }
    int rate_;
    uint32_t state_;
    std::vector<float> buf_;
};

}  // namespace rw
