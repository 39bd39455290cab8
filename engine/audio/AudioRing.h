#pragma once
// Hands mixed audio from the main thread to an output device's callback thread without locks.
// Single producer (the main thread: TopUp renders the mixer into the ring) and single consumer (the
// device callback: Read drains it). The main thread keeps the ring `target` frames ahead of the
// device, so sounds start up to that much later than the call that started them (a few tens of
// milliseconds at the sizes an SDL device uses). Interleaved stereo float frames.
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace rw {

class AudioMixer;

class AudioRing {
public:
    // capacityFrames >= 1: the most frames that can be queued at once.
    explicit AudioRing(int capacityFrames);

    // Main thread. Renders `mixer` until `targetFrames` (clamped to the capacity) are queued;
    // returns the frames rendered.
    int TopUp(AudioMixer& mixer, int targetFrames);
    // Device thread. Fills `out` (interleaved, even size) with queued frames and silence after them
    // when the ring runs dry; returns the frames that came from the ring.
    int Read(std::span<float> out);

    int capacity() const { return capacity_; }
    // Frames waiting for the device. Exact on either thread between its own calls.
    int queuedFrames() const;
    // Frames of silence the device had to play because the main thread fell behind.
    int64_t underrunFrames() const { return underrun_.load(std::memory_order_relaxed); }

private:
    const int capacity_;
    std::vector<float> data_;
    std::vector<float> scratch_;                 // main thread's render block
    std::atomic<uint64_t> written_{0};           // frames ever written; only the main thread stores
    std::atomic<uint64_t> read_{0};              // frames ever read; only the device thread stores
    std::atomic<int64_t> underrun_{0};
};

}  // namespace rw
