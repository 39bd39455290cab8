#pragma once
// Routines: C++20 coroutines owned by a component, for logic that waits.
//
//   rw::Routine GameManager::shotPlay() {
//       co_await rw::WaitForSeconds(1);   // game time: holds while the time scale is 0
//       ...
//   }
//   StartRoutine(shotPlay());
//
// A started routine runs at once up to its first wait. It ends when its component's object is
// deactivated or destroyed, on StopRoutine / StopAllRoutines, and never runs after its component is
// gone. A routine may co_await another Routine; the inner one runs to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace rw {

class Component;
struct RoutineEntry;

enum class WaitKind { None, GameSeconds, RealSeconds, Until, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;          // the top-level routine this frame belongs to
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    // Awaiting a routine runs it inside the caller's routine.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {h_}; }
    Awaiter operator co_await() const&& noexcept { return {h_}; }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Identifies a started routine for StopRoutine. 0 is never a routine.
using RoutineId = uint64_t;

// What a routine waits for. Only routines can await these.
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // GameSeconds / RealSeconds: resume when the clock reaches this
    int64_t frame = 0;                // NextFrame: resume in a later frame than this
    std::function<bool()> condition;  // Until
};

struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of game time (scaled; holds while the time scale is 0).
WaitAwaiter WaitForSeconds(float seconds);
// Seconds of real time (unscaled; runs on while paused).
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter WaitUntilFn(std::function<bool()> condition);
WaitAwaiter WaitWhileFn(std::function<bool()> condition);

// A lambda written inside `co_await WaitUntil(...)` must capture only by reference or pointer
// (`[this]`, `[&target]`): GCC 12 destroys a capturing lambda temporary of a co_await expression
// twice, so a captured Handle or string would be freed twice. Locals of a routine live in its
// frame, so capturing them by reference is safe. Named callables (lvalues) are copied and are safe.
template <class F>
void CheckWaitCondition() {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "capture by reference or pointer in a co_await WaitUntil/WaitWhile lambda (see Routine.h)");
}
// Resumes in the first frame in which `condition` is true (checked once per frame).
template <class F>
WaitAwaiter WaitUntil(F&& condition) {
    CheckWaitCondition<F>();
    return WaitUntilFn(std::function<bool()>(std::forward<F>(condition)));
}
template <class F>
WaitAwaiter WaitWhile(F&& condition) {
    CheckWaitCondition<F>();
    return WaitWhileFn(std::function<bool()>(std::forward<F>(condition)));
}
// Resumes in the next frame, after Update.
WaitAwaiter NextFrame();
// Resumes at the end of this frame, after drawing.
WaitAwaiter WaitForEndOfFrame();

}  // namespace rw
