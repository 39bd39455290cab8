#pragma once
// The frame loop. One Frame():
//   clock; background scene loads advance; Start for components that have not started;
//   fixed steps of 0.02 s game time (FixedUpdate, then FixedStep hooks such as physics);
//   Input hooks; Update; due routines and scheduled calls; Animation hooks; LateUpdate;
//   Draw hooks; end-of-frame routines; destruction of marked objects; pending scene loads.
// Subsystems above the core (physics, input, animation, renderer) attach through hooks.
#include <cstdint>
#include <functional>

namespace rw {

enum class FramePhase { FixedStep, Input, Animation, Draw, FrameEnd };

class Runtime {
public:
    // Headless runs and tests advance exactly this much real time per frame.
    static constexpr double kHeadlessFrame = 1.0 / 60.0;

    // `realDeltaSeconds` is the real time since the previous frame.
    static void Frame(double realDeltaSeconds = kHeadlessFrame);
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    using HookId = int;
    static HookId AddHook(FramePhase phase, std::function<void()> fn);
    static void RemoveHook(HookId id);

    // Destroys every scene and object (surviving ones too), every routine and scheduled call, and
    // resets the clock, then runs every OnReset call. Frame hooks are kept. Used between tests and at
    // shutdown.
    static void Reset();
    // Registers a call Reset makes after the world is cleared: a static hook owned above the core
    // clears itself here, so no test fixture has to remember it. Returns true, for use in a
    // namespace-scope initialiser.
    static bool OnReset(std::function<void()> fn);

    // Upper bound on fixed steps per frame, so a long hitch cannot spiral.
    static constexpr int kMaxFixedStepsPerFrame = 8;

private:
    static void advanceClock(double realDelta);
};

}  // namespace rw
