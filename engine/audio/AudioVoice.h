#pragma once
// Internal to engine/audio: one clip being read by a source, and the resampling mix loop.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace rw {

// Linear gains of the two output channels.
struct StereoGain {
    float left = 1, right = 1;
    StereoGain operator*(float k) const { return {left * k, right * k}; }
    bool audible() const { return left > 0.0f || right > 0.0f; }
};

struct AudioVoice {
    static constexpr uint64_t kOne = uint64_t{1} << 32;  // one clip frame in 32.32 fixed point

    AudioClipPtr clip;
    uint64_t position = 0;  // read position in clip frames, 32.32 fixed point
    float volumeScale = 1;  // one-shot scale, [0, 1]
    bool loop = false;

    // Clip frames advanced per output frame at `pitch` (>= 0) and output rate `mixRate` (Hz).
    uint64_t StepFor(float pitch, int mixRate) const;
    // Adds `frames` interleaved stereo frames at `gain` into `out`, advancing by `step`. Returns false
    // once the voice has played past its end (never for a looping voice).
    bool Mix(float* out, int frames, StereoGain gain, uint64_t step);
    // Advances as Mix would, without producing sound (a silent source keeps its place).
    bool Skip(int frames, uint64_t step);

private:
    template <typename T>  // float, or int16_t for a 16-bit clip (its scale folded into the gain)
    bool mixFrom(const T* samples, float* out, int frames, StereoGain gain, uint64_t step);
};

}  // namespace rw
