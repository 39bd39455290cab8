/*
 * Runs posted tasks one by one on a thread that sleeps until the earliest is due. Post, Stop and
 * the loop in Run meet in a State guarded by its mutex: `wake` signals the thread, `idle` signals
 * those waiting for due work to finish. Tasks run, and dropped ones are destroyed, with the mutex
 * released, because they may call Post, which locks it.
 */
#include "engine/platform/WorkerThread.h"

#include <cassert>

#include "engine/platform/ServiceClock.h"

namespace rw {

WorkerThread::WorkerThread(std::string name, WorkerClock clock)
    : name_(std::move(name)), state_(std::make_shared<State>()) {
    // Set before the thread starts and not changed afterwards, so it can be read without the lock.
    state_->real = clock == WorkerClock::Real;
    thread_ = std::thread(&WorkerThread::Run, state_);
    std::shared_ptr<State> s = state_;
    if (!s->real)
        ServiceClock::Register(
            this, [s](bool always) { WakeState(*s, always); }, [s] { WaitIdleState(*s); });
}

double WorkerThread::Now(const State& s) {
    if (!s.real) return ServiceClock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool WorkerThread::HasTaskDue(const State& s) { return !s.tasks.empty() && s.tasks.begin()->first.first <= Now(s); }

void WorkerThread::Wake() { WakeState(*state_, true); }

void WorkerThread::WakeState(State& s, bool always) {
    {
        // Taken in any case: a waiter between its check and its wait sees the notify.
        std::lock_guard lock(s.mutex);
        if (!always && !s.stop && !HasTaskDue(s)) return;
    }
    s.wake.notify_all();
}

WorkerThread::~WorkerThread() {
    Stop();
    if (!state_->real) ServiceClock::Unregister(this);
}

void WorkerThread::Stop() {
    std::multimap<std::pair<Due, uint64_t>, std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        dropped.swap(state_->tasks);
    }
    state_->wake.notify_all();
    state_->idle.notify_all();
    dropped.clear();  // outside the lock: captured state may post again
    if (!thread_.joinable()) return;
    // A thread cannot join itself. Run holds its own reference to the state, so the detached
    // thread can still finish its loop.
    if (IsCurrentThread()) thread_.detach();
    else
        thread_.join();
}

void WorkerThread::Post(std::function<void()> task, double delaySeconds) {
    assert(task && "WorkerThread::Post: empty task");
    if (delaySeconds < 0) delaySeconds = 0;
    Due due = Now(*state_) + delaySeconds;
    // Held locally: once the task is queued it may run and destroy this worker before we notify.
    std::shared_ptr<State> state = state_;
    {
        std::lock_guard lock(state->mutex);
        if (state->stop) return;
        // Equal due times fall back to nextSeq: tasks 5 and 6 due at 2.0 run in that order, while
        // task 7 due at 1.5 runs before both.
        state->tasks.emplace(std::make_pair(due, state->nextSeq++), std::move(task));
    }
    state->wake.notify_one();
}

void WorkerThread::WaitIdle() {
    assert(!IsCurrentThread() && "WorkerThread::WaitIdle called from its own worker");
    WaitIdleState(*state_);
}

void WorkerThread::WaitIdleState(State& s) {
    std::unique_lock lock(s.mutex);
    // A task due later does not hold up the waiter, and a stop releases it even while a task is
    // still running.
    s.idle.wait(lock, [&s] { return s.stop || (!s.running && !HasTaskDue(s)); });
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
        Due due = s.tasks.begin()->first.first;
        double now = Now(s);
        if (due > now) {
            s.idle.notify_all();
            if (!s.real && ServiceClock::driven()) s.wake.wait(lock);  // Advance wakes us
            else
                s.wake.wait_for(lock, std::chrono::duration<double>(due - now));
            // Starts over after a wake, since an earlier task may have been posted, the worker
            // stopped, or the wake been spurious.
            continue;
        }
        auto task = std::move(s.tasks.begin()->second);
        s.tasks.erase(s.tasks.begin());
        // Set before unlocking: the task has already left the map, so a waiter would otherwise
        // take the worker for idle.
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
