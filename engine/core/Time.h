#pragma once
// The frame clock. Game time (time, deltaTime) is scaled by timeScale and stops at 0; unscaled time
// follows the real frame. All values in seconds. Written only by Runtime; read by everyone.
#include <cstdint>

namespace rw {

class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Inside FixedUpdate and physics hooks this is the fixed step.
    static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    // Exponentially smoothed deltaTime, for display and camera smoothing.
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static constexpr float kFixedDeltaTime = 0.02f;
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }

private:
    friend class Runtime;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0, timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace rw
