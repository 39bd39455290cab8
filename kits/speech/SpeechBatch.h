#pragma once
// Recorded lines read and decoded on a worker thread of their own, in the order given, so no frame
// waits for them. The list is fixed when the batch is made; each clip is published once done and
// read on any thread without a lock. Destroying the batch cancels the lines not yet read and joins.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rw {

struct SpeechRequest {
    std::string path;  // an Ogg Vorbis file
    std::string clipName;
    std::string text;      // UTF-8, the words the clip speaks (for messages and tests)
    float fitSeconds = 0;  // seconds the line was made to fit in; 0: any length
};

class SpeechBatch {
public:
    explicit SpeechBatch(std::vector<SpeechRequest> requests);
    SpeechBatch(const SpeechBatch&) = delete;
    SpeechBatch& operator=(const SpeechBatch&) = delete;
    ~SpeechBatch();

    size_t size() const { return requests_.size(); }
    const SpeechRequest& request(size_t i) const { return requests_[i]; }
    // Line i's clip once read; null before, and for a file that could not be read (logged).
    AudioClipPtr clip(size_t i) const;
    bool ready(size_t i) const;
    bool done() const { return finished_.load(std::memory_order_acquire) == requests_.size(); }
    // Lines not begun yet are skipped (they read ready, null).
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    // Blocks until every line is through (tests, and runs that want every clip at load).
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
