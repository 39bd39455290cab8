#pragma once
// The clock the service workers (ad network, analytics posts, reachability probe) time their
// answers by. Normally real time. A headless run drives it from the frame loop instead, so that a
// simulated second lasts a second for the services too, and every answer due by the end of a frame
// has run on its worker before the next frame starts: every headless run is the same run.
#include <functional>

namespace rw {

class WorkerThread;

class ServiceClock {
public:
    // Seconds since the clock started (real or driven).
    static double now();
    static bool driven();
    // Switches to driven time starting at 0. Call before any worker posts.
    static void Drive();
    static void UseRealTime();
    // Driven mode, main thread: moves the clock on, then waits until every worker has run the tasks
    // that are due.
    static void Advance(double seconds);

private:
    friend class WorkerThread;
    // `wake(always)` makes the worker re-read the clock (when not `always`, only if a task is due
    // by now); `waitIdle` blocks until the due tasks have run. Both keep working after the worker
    // is gone (they hold its shared state).
    static void Register(const WorkerThread* w, std::function<void(bool)> wake, std::function<void()> waitIdle);
    static void Unregister(const WorkerThread* w);
};

}  // namespace rw
