/*
 * Drives a frame by advancing the clock and then calling the World's passes and the registered
 * hooks in a fixed order. Scaled time feeds an accumulator that decides how many fixed steps a
 * frame takes, so paused game time adds none. Queued destruction and scene changes come last, when
 * the component, routine and hook passes are over.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rw {
namespace {
struct Hook {
    Runtime::HookId id;
    FramePhase phase;
    std::function<void()> fn;
};
std::vector<Hook>& hooks() {
    static std::vector<Hook> h;
    return h;
}
std::vector<std::function<void()>>& resetCalls() {
    static std::vector<std::function<void()>> calls;
    return calls;
}
Runtime::HookId gNextHook = 1;
double gFixedAccumulator = 0;

void runHooks(FramePhase phase) {
    auto& hs = hooks();
    // The size is read again at each step, so a hook added to this phase by another hook is
    // reached in the same walk.
    for (size_t i = 0; i < hs.size(); ++i)
        if (hs[i].phase == phase) {
            auto fn = hs[i].fn;  // a hook may add or remove hooks
            fn();
        }
}
}  // namespace

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks().push_back({gNextHook, phase, std::move(fn)});
    return gNextHook++;
}

void Runtime::RemoveHook(HookId id) {
    auto& hs = hooks();
    hs.erase(std::remove_if(hs.begin(), hs.end(), [id](const Hook& h) { return h.id == id; }), hs.end());
}

void Runtime::advanceClock(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = static_cast<float>(realDelta);
    Time::unscaledTime_ += realDelta;
    double scaled = realDelta * Time::timeScale_;
    Time::deltaTime_ = static_cast<float>(scaled);
    Time::time_ += scaled;
    // The first frame seeds the average, which would otherwise climb from 0. Later, a smoothed
    // 0.010 and a new delta of 0.020 give 0.012.
    Time::smoothDeltaTime_ = Time::frameCount_ == 1 ? Time::deltaTime_
                                                    : Time::smoothDeltaTime_ * 0.8f + Time::deltaTime_ * 0.2f;
    gFixedAccumulator += scaled;
}

void Runtime::Frame(double realDelta) {
    World& w = World::get();
    advanceClock(realDelta);
    w.advanceAsyncLoads();
    w.runStarts();

    // With frames of 1/60 s at scale 1, the first frame runs no step and the next five run one
    // each: 0.1 s in five steps.
    int steps = 0;
    // A hair of tolerance so that 1/60 s frames give the same fixed-step pattern on every machine.
    while (gFixedAccumulator + 1e-9 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        gFixedAccumulator -= Time::kFixedDeltaTime;
        Time::fixedTime_ += Time::kFixedDeltaTime;
        Time::inFixedStep_ = true;
        w.runFixedUpdate();
        runHooks(FramePhase::FixedStep);
        Time::inFixedStep_ = false;
        ++steps;
    }
    // Reaching the cap drops the remaining backlog. A 1 s hitch runs 8 steps, 0.16 s, and the
    // other 0.84 s is never simulated.
    if (steps == kMaxFixedStepsPerFrame) gFixedAccumulator = 0;

    runHooks(FramePhase::Input);
    w.runUpdate();
    w.resumeDue(false);
    w.runScheduled();
    runHooks(FramePhase::Animation);
    w.runLateUpdate();
    runHooks(FramePhase::Draw);
    w.resumeDue(true);
    runHooks(FramePhase::FrameEnd);
    w.destroyQueued();
    w.compact();
    w.processSceneRequests();
    w.compact();
}

void Runtime::Reset() {
    World::get().reset();
    Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = 0;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = Time::smoothDeltaTime_ = 0;
    Time::timeScale_ = 1;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
    gFixedAccumulator = 0;
    for (const auto& fn : resetCalls()) fn();
}

bool Runtime::OnReset(std::function<void()> fn) {
    resetCalls().push_back(std::move(fn));
    return true;
}

}  // namespace rw
