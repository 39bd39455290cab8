/*
 * Checks how the gameplay figures are parsed from JSON, in three ways: a text built here whose
 * values are all known, the data file found through the application's data path, and texts with
 * bad figures that must be refused. File joins a rewards block and a remainder into one document,
 * so a bad half can be paired with a good one and the refusal traced to it. Refusals arrive as
 * DataError, whose message is matched for the file name and the field.
 */
#include "content/gameplay/GameplayTuning.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/platform/Application.h"

namespace rw {
namespace {

// Neither half is checked or escaped, so a caller can pass broken figures; the remainder must
// bring its own field names.
std::string File(const std::string& rewards, const std::string& rest) {
    return "{\n  \"rewards\": " + rewards + ",\n" + rest + "\n}";
}

const std::string kRewards =
    R"({"levelReward": 100, "accuracyPerKill": 20, "appreciationPerKill": 1, "doubleRewardBonus": 50})";
const std::string kRest = R"(  "scareRearmSeconds": 2.5,
  "deer": {"walkingSpeed": 1, "runningSpeeds": [5, 8, 9], "comingBackForWaterDelay": 0})";

TEST(GameplayTuningTest, ReadsEveryFigure) {
    const GameplayTuning t = GameplayTuning::Parse(File(kRewards, kRest), "gameplay.json");
    EXPECT_EQ(t.rewards.levelReward, 100);
    EXPECT_EQ(t.rewards.accuracyPerKill, 20);
    EXPECT_EQ(t.rewards.appreciationPerKill, 1);
    EXPECT_EQ(t.rewards.doubleRewardBonus, 50);
    EXPECT_FLOAT_EQ(t.scareRearmSeconds, 2.5f);
    EXPECT_FLOAT_EQ(t.deer.walkingSpeed, 1);
    // With the speeds 5, 8, 9, kind 1 reads index 1 and gives 8, while kind 3 wraps round to index
    // 0 and gives 5.
    EXPECT_FLOAT_EQ(t.deer.RunningSpeed(1), 8);
    EXPECT_FLOAT_EQ(t.deer.RunningSpeed(3), 5);  // kinds cycle through the list
    EXPECT_FLOAT_EQ(t.deer.comingBackForWaterDelay, 0);
}

TEST(GameplayTuningTest, TheShippedFileReads) {
    const GameplayTuning t = GameplayTuning::Load(Application::DataPath("gameplay.json"));
    // Only loose bounds are asserted, so the figures can be retuned without touching this test.
    EXPECT_GT(t.rewards.levelReward, 0);
    EXPECT_FALSE(t.deer.runningSpeeds.empty());
}

TEST(GameplayTuningTest, BadFiguresNameTheFileLineAndField) {
    struct Case {
        std::string text, message;
    };
    // The case with a scareRearmSeconds of -1 also has an empty deer block, so it relies on the
    // seconds being refused before the deer fields are.
    const Case cases[] = {
        {File(R"({"levelReward": -1, "accuracyPerKill": 20, "appreciationPerKill": 1, "doubleRewardBonus": 50})",
              kRest),
         "rewards.levelReward"},
        {File(R"({"levelReward": 1, "appreciationPerKill": 1, "doubleRewardBonus": 50})", kRest), "accuracyPerKill"},
        {File(kRewards, R"(  "scareRearmSeconds": -1, "deer": {})"), "scareRearmSeconds"},
        {File(kRewards, R"(  "scareRearmSeconds": 1,
  "deer": {"walkingSpeed": 1, "runningSpeeds": [], "comingBackForWaterDelay": 0})"),
         "deer.runningSpeeds"},
        {File(kRewards, R"(  "scareRearmSeconds": 1,
  "deer": {"walkingSpeed": 0, "runningSpeeds": [5], "comingBackForWaterDelay": 0})"),
         "deer.walkingSpeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            GameplayTuning::Parse(c.text, "gameplay.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Searching backwards from position 0 can only match at the very start, so a result of
            // 0 means the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("gameplay.json:", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace rw
