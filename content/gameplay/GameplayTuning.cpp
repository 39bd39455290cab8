/*
 * Turns the gameplay JSON into a GameplayTuning. Load and Parse differ only in where the text
 * comes from; both end in the same reader, which passes each number through a range check before
 * storing it. A check fails on the JSON value itself, so the error can point at that field.
 */
#include "content/gameplay/GameplayTuning.h"

#include "engine/core/Json.h"

namespace rw {

namespace {

int readCount(const Json& j) {
    const int v = j.asInt();
    if (v < 0) j.fail("must be 0 or more");
    return v;
}

float readSeconds(const Json& j) {
    const float v = j.asFloat();
    // The negated comparison also refuses NaN, for which v < 0 would be false and let it through.
    if (!(v >= 0)) j.fail("must be 0 or more seconds");
    return v;
}

float readSpeed(const Json& j) {
    const float v = j.asFloat();
    if (!(v > 0)) j.fail("must be above 0 metres per second");
    return v;
}

GameplayTuning read(const Json& root) {
    GameplayTuning t;
    const Json& r = root["rewards"];
    t.rewards.levelReward = readCount(r["levelReward"]);
    t.rewards.accuracyPerKill = readCount(r["accuracyPerKill"]);
    t.rewards.appreciationPerKill = readCount(r["appreciationPerKill"]);
    t.rewards.doubleRewardBonus = readCount(r["doubleRewardBonus"]);
    t.scareRearmSeconds = readSeconds(root["scareRearmSeconds"]);
    const Json& levels = root["duckHuntingLevelsWithoutCaller"];
    if (!levels.isArray()) levels.fail("expected an array of level indices");
    // The struct starts out with levels 4 and 9; without the clear the file's indices would be
    // added to them.
    t.duckHuntingLevelsWithoutCaller.clear();
    for (const Json& l : levels.items()) t.duckHuntingLevelsWithoutCaller.push_back(readCount(l));
    const Json& deer = root["deer"];
    t.deer.walkingSpeed = readSpeed(deer["walkingSpeed"]);
    const Json& running = deer["runningSpeeds"];
    // DeerPace::RunningSpeed takes the kind modulo the list size, so an empty list would mean a
    // division by zero.
    if (!running.isArray() || running.size() == 0) running.fail("needs a running speed for at least one deer kind");
    t.deer.runningSpeeds.clear();
    for (const Json& s : running.items()) t.deer.runningSpeeds.push_back(readSpeed(s));
    t.deer.comingBackForWaterDelay = readSeconds(deer["comingBackForWaterDelay"]);
    return t;
}

}  // namespace

GameplayTuning GameplayTuning::Load(const std::string& path) { return read(Json::ParseFile(path)); }

GameplayTuning GameplayTuning::Parse(const std::string& text, const std::string& fileName) {
    return read(Json::Parse(text, fileName));
}

}  // namespace rw
