#pragma once
// A background thread of its own for services that answer off the main thread (the ad network,
// analytics posts, the reachability probe). Tasks run one at a time, in order of their due time,
// then in the order posted. This is the one place besides the main-thread job queue that takes a
// lock: it stands in for the thread machinery a platform SDK brings with it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace rw {

// Service: due times on the ServiceClock, and a driven frame waits for the tasks that are due.
// Real: due times in real time, never waited for by a frame; for work that may block for seconds
// (an HTTP fetch), which a driven frame must not wait on.
enum class WorkerClock { Service, Real };

class WorkerThread {
public:
    // Starts the thread at once. `name` shows in diagnostics only.
    explicit WorkerThread(std::string name, WorkerClock clock = WorkerClock::Service);
    // Stops the thread: the running task finishes, pending tasks are dropped, then joins (or,
    // when a task of this worker destroys it, lets the thread end on its own).
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // What the destructor does, earlier: for owners that must know no task runs past a point
    // (shutdown). Idempotent; later posts are dropped.
    void Stop();

    // Runs `task` on the worker after `delaySeconds` of the worker's clock (>= 0; service time is
    // real time unless a headless run drives the ServiceClock). Any thread may post,
    // the worker's own tasks included. Posting after Stop drops the task.
    void Post(std::function<void()> task, double delaySeconds = 0.0);
    // Blocks the caller until every task already due has run (tests and shutdown paths).
    // Must not be called from the worker itself.
    void WaitIdle();
    bool IsCurrentThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    // Re-reads the clock (ServiceClock calls it when driven time moves).
    void Wake();
    const std::string& name() const { return name_; }

private:
    using Due = double;  // ServiceClock seconds
    // Shared with the thread, so that a task that drops the last owner of this worker (and so
    // destroys it from its own thread) leaves the thread a valid state to finish on.
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::multimap<std::pair<Due, uint64_t>, std::function<void()>> tasks;
        uint64_t nextSeq = 0;
        bool running = false;  // a task is executing right now
        bool stop = false;
        bool real = false;  // WorkerClock::Real
    };
    static double Now(const State& s);
    static bool HasTaskDue(const State& s);  // under s.mutex
    static void Run(std::shared_ptr<State> state);
    static void WakeState(State& s, bool always);
    static void WaitIdleState(State& s);

    std::string name_;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace rw
