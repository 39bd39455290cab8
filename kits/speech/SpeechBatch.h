#pragma once
// Lines synthesised on a worker thread of their own, in the order given, so no frame waits for
// speech. The list is fixed when the batch is made; each clip is published once done and read on
// any thread without a lock. Destroying the batch cancels the line in progress and joins.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "kits/speech/SpeechVoice.h"

namespace rw {

struct SpeechRequest {
    std::string text;  // UTF-8
    SpeechVoice voice;
    std::string clipName;
    // Seconds the line must fit in; a longer clip is spoken again faster, by up to kMaxSpeedUp
    // (and the rate's limit). 0: any length.
    float fitSeconds = 0;
};

class SpeechBatch {
public:
    static constexpr float kMaxSpeedUp = 1.5f;

    explicit SpeechBatch(std::vector<SpeechRequest> requests);
    SpeechBatch(const SpeechBatch&) = delete;
    SpeechBatch& operator=(const SpeechBatch&) = delete;
    ~SpeechBatch();

    size_t size() const { return requests_.size(); }
    const SpeechRequest& request(size_t i) const { return requests_[i]; }
    // Line i's clip once synthesised; null before, and for a line that gave no sound.
    AudioClipPtr clip(size_t i) const;
    bool ready(size_t i) const;
    bool done() const { return finished_.load(std::memory_order_acquire) == requests_.size(); }
    // Lines not begun yet are skipped and the one in progress is cut short (they read ready, null).
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    // Blocks until every line is through (tests, and runs that synthesise at load).
    void Wait();
    // Wall seconds the worker spent on the whole list; 0 until done.
    double seconds() const { return done() ? seconds_ : 0; }

private:
    struct Slot {
        AudioClipPtr clip;
        std::atomic<bool> ready{false};
    };
    void Run();

    std::vector<SpeechRequest> requests_;
    std::unique_ptr<Slot[]> slots_;
    std::atomic<size_t> finished_{0};
    std::atomic<bool> cancel_{false};
    double seconds_ = 0;  // written by the worker before the last `finished_` release
    std::thread worker_;
};

}  // namespace rw
