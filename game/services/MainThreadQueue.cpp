/*
 * Carries closures from other threads to the frame loop through a deque guarded by a mutex. AddJob
 * appends at the back, and Update calls RunNextJob, which takes one from the front. Posters find
 * the queue through an atomic pointer that construction fills when it is null.
 */
#include "game/services/MainThreadQueue.h"

#include <cassert>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace rw {

MainThreadQueue::MainThreadQueue() { registerAsRunQueue(); }

// Copies just the base: a mutex cannot be copied, and copied jobs would run twice.
MainThreadQueue::MainThreadQueue(const MainThreadQueue& other) : Component(other) { registerAsRunQueue(); }

MainThreadQueue::~MainThreadQueue() {
    // A failed exchange overwrites its first argument, so it gets a local copy. It fails, and
    // leaves wkr alone, when another queue is registered.
    MainThreadQueue* self = this;
    wkr.compare_exchange_strong(self, nullptr);
    // No lock: nobody may post to a queue that is being destroyed.
    if (!jobs_.empty())
        Log::Warning("MainThreadQueue: " + std::to_string(jobs_.size()) + " pending jobs dropped at destruction");
}

void MainThreadQueue::registerAsRunQueue() {
    MainThreadQueue* none = nullptr;
    wkr.compare_exchange_strong(none, this);
}

void MainThreadQueue::AddJob(std::function<void()> job) {
    assert(job && "MainThreadQueue::AddJob: empty job");
    if (!job) return;
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

bool MainThreadQueue::RunNextJob() {
    std::function<void()> job;
    {
        // Released before the job runs, since a job calling AddJob would otherwise lock this
        // non-recursive mutex again.
        std::lock_guard lock(mutex_);
        if (jobs_.empty()) return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
    }
    // Jobs come from ad and service callbacks; one failing must not take the frame loop down.
    try {
        job();
    } catch (const std::exception& e) {
        Log::Error(std::string("MainThreadQueue: job failed: ") + e.what());
    } catch (...) {
        Log::Error("MainThreadQueue: job failed with an unknown exception");
    }
    // A job that threw still counts as run.
    return true;
}

size_t MainThreadQueue::pendingJobs() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void MainThreadQueue::Update() { RunNextJob(); }

}  // namespace rw
