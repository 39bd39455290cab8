/*
 * Fills a GameplayTuning from JSON. Load and Parse differ only in where the text comes from; both
 * end in read(), so a file and a string pass the same checks.
 */
#include "content/gameplay/GameplayTuning.h"

#include "engine/core/Json.h"

namespace rw {

namespace {

GameplayTuning read(const Json& root) {
    GameplayTuning t;
    const Json& r = root["rewards"];
    t.rewards.levelReward = r["levelReward"].asIntIn(0);
    t.rewards.accuracyPerKill = r["accuracyPerKill"].asIntIn(0);
    t.rewards.appreciationPerKill = r["appreciationPerKill"].asIntIn(0);
    t.rewards.doubleRewardBonus = r["doubleRewardBonus"].asIntIn(0);
    t.scareRearmSeconds = root["scareRearmSeconds"].asFloatIn(0);
    const Json& deer = root["deer"];
    t.deer.walkingSpeed = deer["walkingSpeed"].asFloatAbove(0);
    const Json& running = deer["runningSpeeds"];
    // DeerPace::RunningSpeed takes the kind modulo the list's size, so an empty list would divide
    // by zero there.
    if (!running.isArray() || running.size() == 0) running.fail("needs a running speed for at least one deer kind");
    // The struct starts out with 6 and 7; without the clear the file's speeds would land behind
    // them.
    t.deer.runningSpeeds.clear();
    for (const Json& s : running.items()) t.deer.runningSpeeds.push_back(s.asFloatAbove(0));
    t.deer.comingBackForWaterDelay = deer["comingBackForWaterDelay"].asFloatIn(0);
    root.refuseUnread();
    return t;
}

}  // namespace

GameplayTuning GameplayTuning::Load(const std::string& path) { return read(Json::ParseFile(path)); }

GameplayTuning GameplayTuning::Parse(const std::string& text, const std::string& fileName) {
    return read(Json::Parse(text, fileName));
}

}  // namespace rw
