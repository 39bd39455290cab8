#pragma once
// The main-thread job queue: the one way work from another thread (an ad network's reward, an online
// service's answer) reaches scene objects. Any thread may add a job; the frame loop runs at most one
// job per frame, oldest first, on the main thread.
//
// One queue serves the whole run: the first one created registers itself in `wkr`; later ones are
// ordinary queues and do not replace it. `wkr` clears when the registered queue is destroyed, and its
// pending jobs are dropped (logged). Keeping the queue across scene loads is its creator's choice
// (DontDestroyOnLoad on its object).
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace rw {

class MainThreadQueue : public Component {
    RW_COMPONENT(MainThreadQueue)

public:
    // The run's queue, or null before the first queue exists and after it is destroyed. Atomic so that
    // any thread may read it; a thread must still not use it past the queue's destruction (the queue
    // lives for the whole run, and threads that post are stopped before shutdown).
    static inline std::atomic<MainThreadQueue*> wkr{nullptr};

    MainThreadQueue();
    // A copy (creation from a template) is a new, empty queue.
    MainThreadQueue(const MainThreadQueue& other);
    ~MainThreadQueue() override;

    // Any thread. Appends `job` (must not be empty) behind every job added before it.
    void AddJob(std::function<void()> job);

    // Main thread. Runs the oldest job, if any; returns whether one ran. The lock is not held while the
    // job runs, so a job may add jobs (they run on later calls). A job that throws is logged and dropped.
    bool RunNextJob();

    // Any thread. Jobs waiting to run.
    size_t pendingJobs() const;

    // One job per frame.
    void Update() override;

private:
    void registerAsRunQueue();

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
};

}  // namespace rw
