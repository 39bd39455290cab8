#pragma once
// The designer-tuned figures of play outside the level tables, from data/gameplay.json: the level
// rewards, the scare re-arm, the caller-less Duck Hunting levels and the deer's pace. Checked when
// read: a bad file throws rw::DataError with "file:line: field PATH: problem".
#include <string>
#include <vector>

#include "game/progress/Rewards.h"

namespace rw {

struct DeerPace {
    float walkingSpeed = 1.5f;               // metres per second, > 0
    std::vector<float> runningSpeeds{6, 7};  // by deer kind (cycled), each > 0, >= 1
    float comingBackForWaterDelay = 20;      // seconds, >= 0
    float RunningSpeed(int kind) const { return runningSpeeds[static_cast<size_t>(kind) % runningSpeeds.size()]; }
};

struct GameplayTuning {
    RewardRates rewards;
    float scareRearmSeconds = 5;
    DeerPace deer;

    static GameplayTuning Load(const std::string& path);
    static GameplayTuning Parse(const std::string& text, const std::string& fileName);
};

}  // namespace rw
