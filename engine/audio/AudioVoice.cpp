/*
 * Adds one clip to an interleaved stereo block, resampled by stepping a 32.32 fixed-point position
 * through its frames. StepFor gives the step for a pitch and output rate, Mix picks the sample
 * type, and mixFrom splits the block into runs for the direct copy, the interpolating loop or the
 * clip's last frame. Skip makes the same move without output. The clip must be set before any of
 * these are called, and the position carries over from block to block.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rw {

namespace {

constexpr uint64_t kFracMask = AudioVoice::kOne - 1;
constexpr float kFracScale = 1.0f / 4294967296.0f;

// The fraction's top 23 bits as a float in [0, 1): built from its bits, because an integer-to-float
// conversion in the loop costs a dependency stall per frame.
inline float Frac(uint64_t pos) { return std::bit_cast<float>((static_cast<uint32_t>(pos) >> 9) | 0x3f800000u) - 1.0f; }

// Same-rate, pitch-1 reading: no interpolation, a straight add the compiler can vectorise.
template <typename T>
void AddDirect(float* __restrict out, const T* __restrict s, int channels, int64_t index, int count, StereoGain g) {
    if (channels == 1) {
        const T* src = s + index;
        for (int i = 0; i < count; ++i) {
            const float v = static_cast<float>(src[i]);
            out[2 * i] += v * g.left;
            out[2 * i + 1] += v * g.right;
        }
    } else {
        const T* src = s + 2 * index;
        for (int i = 0; i < count; ++i) {
            out[2 * i] += static_cast<float>(src[2 * i]) * g.left;
            out[2 * i + 1] += static_cast<float>(src[2 * i + 1]) * g.right;
        }
    }
}

// Linear interpolation between frame idx and idx + 1; the caller guarantees idx + 1 is inside.
template <typename T>
uint64_t AddResampled(float* __restrict out, const T* __restrict s, int channels, uint64_t pos, uint64_t step,
                      int count, StereoGain g) {
    if (channels == 1) {
        for (int i = 0; i < count; ++i, pos += step) {
            // The high 32 bits are the whole frame and the low 32 the fraction: at position 2.25,
            // samples 0.4 and 0.8 for frames 2 and 3 give 0.5.
            const uint64_t idx = pos >> 32;
            const float f = Frac(pos);
            const float a = static_cast<float>(s[idx]), b = static_cast<float>(s[idx + 1]);
            const float v = a + (b - a) * f;
            out[2 * i] += v * g.left;
            out[2 * i + 1] += v * g.right;
        }
    } else {
        for (int i = 0; i < count; ++i, pos += step) {
            const uint64_t idx = pos >> 32;
            const float f = Frac(pos);
            const T* a = s + 2 * idx;
            const float l0 = static_cast<float>(a[0]), r0 = static_cast<float>(a[1]);
            const float l1 = static_cast<float>(a[2]), r1 = static_cast<float>(a[3]);
            out[2 * i] += (l0 + (l1 - l0) * f) * g.left;
            out[2 * i + 1] += (r0 + (r1 - r0) * f) * g.right;
        }
    }
    return pos;
}

}  // namespace

// A 44100 Hz clip on a 48000 Hz output at pitch 1 steps 0.91875 frames. Equal rates at pitch 1
// give exactly kOne, which mixFrom needs for its direct path.
uint64_t AudioVoice::StepFor(float pitch, int mixRate) const {
    const double ratio = static_cast<double>(pitch) * clip->sampleRate() / mixRate;
    return static_cast<uint64_t>(std::llround(ratio * static_cast<double>(kOne)));
}

bool AudioVoice::Mix(float* out, int frames, StereoGain gain, uint64_t step) {
    if (clip->frames() == 0) return false;
    // This also keeps a zero step out of mixFrom, which divides by it.
    if (step == 0) return true;  // pitch 0 holds the voice where it is, silent
    // Folding the scale into the gain brings 16-bit samples to level without an extra multiply per
    // sample.
    if (clip->sixteenBit()) return mixFrom(clip->pcm().data(), out, frames, gain * clip->scale(), step);
    return mixFrom(clip->floats().data(), out, frames, gain, step);
}

template <typename T>
bool AudioVoice::mixFrom(const T* s, float* out, int frames, StereoGain gain, uint64_t step) {
    const int64_t n = clip->frames();
    const uint64_t end = static_cast<uint64_t>(n) << 32;
    const int ch = clip->channels();
    int done = 0;
    while (done < frames) {
        if (position >= end) {
            if (!loop) return false;
            // The remainder keeps the overshoot, so a 100-frame loop at 100.5 goes on from 0.5 and
            // stays in time. A voice that doesn't loop leaves the rest of the block untouched.
            position %= end;
        }
        const int remaining = frames - done;
        float* o = out + 2 * done;
        // A step of one is not enough: with a fraction in the position, each read would still fall
        // between two frames.
        if (step == kOne && (position & kFracMask) == 0) {
            const int64_t idx = static_cast<int64_t>(position >> 32);
            const int count = static_cast<int>(std::min<int64_t>(remaining, n - idx));
            AddDirect(o, s, ch, idx, count, gain);
            position += static_cast<uint64_t>(count) << 32;
            done += count;
            continue;
        }
        // Frames whose right-hand neighbour is still inside the clip.
        const uint64_t safeEnd = static_cast<uint64_t>(n - 1) << 32;
        if (position < safeEnd) {
            // Rounds up to count the reads that start before safeEnd. In a 10-frame clip at 7.5
            // with step 1 that is 2 reads, at 7.5 and 8.5; 9.5 is left to the last-frame code. The
            // count is at least 1, so the loop always moves on.
            const uint64_t fit = (safeEnd - position + step - 1) / step;
            const int count = static_cast<int>(std::min<uint64_t>(remaining, fit));
            position = AddResampled(o, s, ch, position, step, count, gain);
            done += count;
            continue;
        }
        // The last frame: blend towards the start when looping, hold it otherwise.
        const uint64_t idx = position >> 32;
        // A one-frame clip has safeEnd 0, so its interpolated reads all come through here.
        const float f = static_cast<float>(position & kFracMask) * kFracScale;
        for (int c = 0; c < 2; ++c) {
            const int cc = ch == 1 ? 0 : c;
            const float a = static_cast<float>(s[idx * ch + cc]);
            // Looping from a last sample of 0.6 to a first of 0.2, halfway gives 0.4, which avoids
            // a jump at the seam.
            const float b = loop ? static_cast<float>(s[cc]) : a;
            o[c] += (a + (b - a) * f) * (c == 0 ? gain.left : gain.right);
        }
        position += step;
        ++done;
    }
    // A voice that ends exactly with the block is reported now, not one block later.
    if (position < end) return true;
    if (!loop) return false;
    position %= end;  // wrap now, so clearing loop later still lets the current pass finish
    return true;
}

bool AudioVoice::Skip(int frames, uint64_t step) {
    const int64_t n = clip->frames();
    if (n == 0) return false;
    const uint64_t end = static_cast<uint64_t>(n) << 32;
    // One multiplication stands for the whole block, and the remainder below copes with several
    // passes: a 100-frame loop at 90, skipping 512 frames at step 1, reaches 602 and lands on 2.
    position += step * static_cast<uint64_t>(frames);
    if (position < end) return true;
    if (!loop) return false;
    position %= end;
    return true;
}

}  // namespace rw
