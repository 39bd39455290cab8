#include "engine/platform/WorkerThread.h"

#include <cassert>

namespace rw {

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)), state_(std::make_shared<State>()) {
    thread_ = std::thread(&WorkerThread::Run, state_);
}

WorkerThread::~WorkerThread() {
    std::multimap<std::pair<Clock::time_point, uint64_t>, std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        dropped.swap(state_->tasks);
    }
    state_->wake.notify_all();
    state_->idle.notify_all();
    dropped.clear();  // outside the lock: captured state may post again
    if (IsCurrentThread())
        thread_.detach();
    else if (thread_.joinable())
        thread_.join();
}

void WorkerThread::Post(std::function<void()> task, double delaySeconds) {
    assert(task && "WorkerThread::Post: empty task");
    if (delaySeconds < 0) delaySeconds = 0;
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    // Held locally: once the task is queued it may run and destroy this worker before we notify.
    std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        if (state->stop) return;
        state->tasks.emplace(std::make_pair(due, state->nextSeq++), std::move(task));
    }
    state->wake.notify_one();
}

void WorkerThread::WaitIdle() {
    assert(!IsCurrentThread() && "WorkerThread::WaitIdle called from its own worker");
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&s] {
        return s.stop || (!s.running && (s.tasks.empty() || s.tasks.begin()->first.first > Clock::now()));
    });
}

void WorkerThread::Run(std::shared_ptr<State> state) {
    State& s = *state;
    std::unique_lock lock(s.mutex);
    while (!s.stop) {
        if (s.tasks.empty()) {
            s.idle.notify_all();
            s.wake.wait(lock);
            continue;
        }
        auto due = s.tasks.begin()->first.first;
        if (due > Clock::now()) {
            s.idle.notify_all();
            s.wake.wait_until(lock, due);
            continue;
        }
        auto task = std::move(s.tasks.begin()->second);
        s.tasks.erase(s.tasks.begin());
        s.running = true;
        lock.unlock();
        task();
        task = nullptr;  // captured state may post again: release it outside the lock
        lock.lock();
        s.running = false;
    }
    s.idle.notify_all();
}

}  // namespace rw
