/*
 * Passes stereo frames between two threads through a circular buffer indexed by two counters that
 * only grow. Their difference is the number of frames queued and each one modulo the capacity is a
 * slot, so a full ring and an empty one cannot be confused.
 */
#include "engine/audio/AudioRing.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioMixer.h"

namespace rw {

AudioRing::AudioRing(int capacityFrames)
    : capacity_(capacityFrames),
      data_(2 * static_cast<size_t>(std::max(capacityFrames, 1))),
      scratch_(2 * static_cast<size_t>(std::max(capacityFrames, 1))) {
    assert(capacityFrames >= 1 && "an audio ring needs room for at least one frame");
}

int AudioRing::queuedFrames() const {
    return static_cast<int>(written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire));
}

int AudioRing::TopUp(AudioMixer& mixer, int targetFrames) {
    const uint64_t w = written_.load(std::memory_order_relaxed);
    const uint64_t r = read_.load(std::memory_order_acquire);
    const int queued = static_cast<int>(w - r);
    // Clamping to the capacity limits the request to the free room, so it fits scratch_ and never
    // overwrites unread frames. A target below what is queued gives a negative count and removes
    // nothing.
    const int want = std::clamp(targetFrames, 0, capacity_) - queued;
    if (want <= 0) return 0;
    std::span<float> block(scratch_.data(), 2 * static_cast<size_t>(want));
    mixer.Render(block);
    // Copy into the free part of the ring, which may wrap once.
    const size_t start = 2 * static_cast<size_t>(w % static_cast<uint64_t>(capacity_));
    // With capacity 8, w = 14 and 4 frames to write, start is sample 12 of 16: 4 samples go to the
    // end and the other 4 to the front.
    const size_t first = std::min(block.size(), data_.size() - start);
    std::copy_n(block.begin(), first, data_.begin() + static_cast<std::ptrdiff_t>(start));
    std::copy(block.begin() + static_cast<std::ptrdiff_t>(first), block.end(), data_.begin());
    // Stored after both copies, since this release is what makes the samples visible to a reader
    // that acquires written_.
    written_.store(w + static_cast<uint64_t>(want), std::memory_order_release);
    return want;
}

int AudioRing::Read(std::span<float> out) {
    assert(out.size() % 2 == 0 && "stereo output needs an even number of samples");
    const uint64_t r = read_.load(std::memory_order_relaxed);
    const uint64_t w = written_.load(std::memory_order_acquire);
    const int wanted = static_cast<int>(out.size() / 2);
    const int got = static_cast<int>(std::min<uint64_t>(w - r, static_cast<uint64_t>(wanted)));
    const size_t start = 2 * static_cast<size_t>(r % static_cast<uint64_t>(capacity_));
    const size_t n = 2 * static_cast<size_t>(got);
    const size_t first = std::min(n, data_.size() - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), first, out.begin());
    std::copy_n(data_.begin(), n - first, out.begin() + static_cast<std::ptrdiff_t>(first));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
    // Frees the slots only once they are copied out; an earlier store would let TopUp overwrite
    // them mid-read.
    read_.store(r + static_cast<uint64_t>(got), std::memory_order_release);
    if (got < wanted) underrun_.fetch_add(wanted - got, std::memory_order_relaxed);
    return got;
}

}  // namespace rw
