/*
 * Passes control between nested routines and records what a suspended one waits for. Awaiting a
 * child makes it the entry's leaf, which is the frame World::resumeDue resumes; when the child
 * ends, the parent becomes the leaf again and continues at once. The wait functions build a
 * WaitSpec, which WaitAwaiter moves into the entry for the World to test.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rw {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    RoutineEntry* e = p.entry;
    // After a failure the parent is not resumed, so an exception in an inner routine ends the
    // whole chain.
    if (p.continuation && e && !e->failed) {
        e->leaf = p.continuation;
        return p.continuation;
    }
    if (e && !p.continuation) e->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine stopped by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
    if (entry) {
        entry->failed = true;
        entry->stopped = true;
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.entry = parent.promise().entry;
    c.continuation = parent;
    if (c.entry) c.entry->leaf = child;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    e->leaf = h;
    e->wait = std::move(spec);
}

WaitAwaiter WaitForSeconds(float seconds) {
    WaitSpec s;
    s.kind = WaitKind::GameSeconds;
    // Stored as an absolute deadline: a 1.5 s wait begun at game time 2.0 is due at 3.5.
    s.until = Time::timeAsDouble() + seconds;
    return {std::move(s)};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    WaitSpec s;
    s.kind = WaitKind::RealSeconds;
    s.until = Time::unscaledTimeAsDouble() + seconds;
    return {std::move(s)};
}

WaitAwaiter WaitUntilFn(std::function<bool()> condition) {
    WaitSpec s;
    s.kind = WaitKind::Until;
    s.condition = std::move(condition);
    return {std::move(s)};
}

WaitAwaiter WaitWhileFn(std::function<bool()> condition) {
    return WaitUntilFn([c = std::move(condition)] { return !c(); });
}

WaitAwaiter NextFrame() {
    WaitSpec s;
    s.kind = WaitKind::NextFrame;
    // The current frame is stored so that the wait cannot end within it: asked for in frame 7, it
    // is due from frame 8.
    s.frame = Time::frameCount();
    return {std::move(s)};
}

WaitAwaiter WaitForEndOfFrame() {
    WaitSpec s;
    s.kind = WaitKind::EndOfFrame;
    return {std::move(s)};
}

}  // namespace rw
