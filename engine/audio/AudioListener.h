#pragma once
// The global listener volume: scales every source except those that ignore it (music, typically).
// One listener per run; main thread only, like the mixer that reads it.
namespace rw {

class AudioListener {
public:
    // [0, 1]; values outside are clamped, NaN reads as 0. Default 1.
    static float volume() { return volume_; }
    static void SetVolume(float volume);

private:
    static inline float volume_ = 1.0f;
};

}  // namespace rw
