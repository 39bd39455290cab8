/*
 * Loads a fixed list of clips on one thread, started only when the list has lines, so an empty
 * batch is done at once. The worker alone writes a slot and hands it over with the release store
 * of its ready flag; clip() goes through ready(), whose acquire load makes the pointer visible.
 */
#include "kits/speech/SpeechBatch.h"

#include <chrono>

#include "engine/audio/OggVorbisFile.h"

namespace rw {

SpeechBatch::SpeechBatch(std::vector<SpeechRequest> requests)
    : requests_(std::move(requests)), slots_(std::make_unique<Slot[]>(requests_.size())) {
    if (!requests_.empty()) worker_ = std::thread([this] { Run(); });
}

SpeechBatch::~SpeechBatch() {
    Cancel();
    if (worker_.joinable()) worker_.join();
}

void SpeechBatch::Run() {
    const auto begin = std::chrono::steady_clock::now();
    for (size_t i = 0; i < requests_.size(); ++i) {
        if (!cancel_.load(std::memory_order_relaxed)) {
            const SpeechRequest& r = requests_[i];
            slots_[i].clip = OggVorbisFile::Load(r.path, r.clipName);
        }
        // Set for a cancelled line too, so finished_ still reaches the total and done() turns
        // true.
        slots_[i].ready.store(true, std::memory_order_release);
        if (i + 1 == requests_.size())
            seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        finished_.fetch_add(1, std::memory_order_acq_rel);
    }
}

bool SpeechBatch::ready(size_t i) const {
    return i < requests_.size() && slots_[i].ready.load(std::memory_order_acquire);
}

AudioClipPtr SpeechBatch::clip(size_t i) const { return ready(i) ? slots_[i].clip : nullptr; }

void SpeechBatch::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace rw
