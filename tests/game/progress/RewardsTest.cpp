/*
 * Checks the reward and progress arithmetic against tables of inputs and expected results. Each
 * test walks its own local array of cases and passes everything the called function needs as
 * arguments, so no row depends on another and rows can be added or reordered freely.
 */
#include "game/progress/Rewards.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/progress/Balance.h"
#include "game/progress/GameMode.h"

namespace rw {
namespace {

TEST(RewardsTest, LevelRewardsAreTheLevelRewardPlusPerKillSumsEachSaturating) {
    struct Case {
        int kills;
        RewardRates rates;
        LevelRewards expected;
    };
    const RewardRates shipped{2000, 200, 5, 2000};
    // With the shipped rates, 5 kills give 2000 + 5 * 5 + 5 * 200 = 3025; the fourth rate does not
    // enter that total. Negative kills are not raised to zero: -3 gives 2000 - 15 - 600 = 1385.
    const Case cases[] = {
        {0, shipped, {2000, 0, 0, 2000}},        {5, shipped, {2000, 25, 1000, 3025}},
        {8, {100, 10, 1, 0}, {100, 8, 80, 188}}, {INT_MAX, shipped, {2000, INT_MAX, INT_MAX, INT_MAX}},
        {-3, shipped, {2000, -15, -600, 1385}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        const LevelRewards r = LevelRewardsFor(c.kills, c.rates);
        EXPECT_EQ(r.level, c.expected.level);
        EXPECT_EQ(r.appreciation, c.expected.appreciation);
        EXPECT_EQ(r.accuracy, c.expected.accuracy);
        EXPECT_EQ(r.total, c.expected.total);
    }
}

TEST(RewardsTest, ProgressAdvancesOnlyOnTheNextUnfinishedLevelOfATable) {
    struct Case {
        int mode, level, stored;
        std::optional<int> expected;
    };
    // A result is level + 1, given when level equals the stored progress and a further level
    // exists. An empty optional means there is no new progress to store, which is also the answer
    // for -1 and Count.
    const Case cases[] = {
        {GameMode::DuckHunting, 0, 0, 1},
        {GameMode::DuckHunting, 2, 2, 3},
        {GameMode::DuckHunting, 1, 3, std::nullopt},  // a replayed level
        {GameMode::DuckHunting, 4, 3, std::nullopt},  // ahead of the stored progress
        {GameMode::DuckHunting, 8, 8, 9},
        {GameMode::DuckHunting, 9, 9, std::nullopt},  // the table is done
        {GameMode::Tutorial, 4, 4, 5},
        {GameMode::Tutorial, 5, 5, std::nullopt},
        {GameMode::DeerHunting, 0, 0, 1},
        {-1, 0, 0, std::nullopt},
        {GameMode::Count, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level) + "/" + std::to_string(c.stored));
        const int levels = c.mode == GameMode::Tutorial ? 6 : 10;  // the shipped tables
        EXPECT_EQ(LevelsCompletedAfter(c.mode, c.level, c.stored, levels), c.expected);
    }
}

TEST(RewardsTest, ProgressStopsAtTheLastLevelOfItsTable) {
    struct Case {
        int levelCount, level, stored;
        std::optional<int> expected;
    };
    // The new value must stay below levelCount: with 3 levels, finishing level 1 gives 2, but
    // finishing level 2 would give 3 and so gives nothing.
    const Case cases[] = {
        {3, 1, 1, 2},
        {3, 2, 2, std::nullopt},  // the last level: nothing past it to unlock
        {1, 0, 0, std::nullopt},
        {0, 0, 0, std::nullopt},
        {12, 9, 9, 10},  // a longer table unlocks the levels it adds
        {12, 10, 10, 11},
        {12, 11, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelCount) + "/" + std::to_string(c.level));
        EXPECT_EQ(LevelsCompletedAfter(GameMode::DuckHunting, c.level, c.stored, c.levelCount), c.expected);
    }
}

TEST(RewardsTest, SaturatingAddClampsAtTheIntRange) {
    struct Case {
        int a, b, expected;
    };
    // The last row must not clamp: the two ends of the range add up to -1, which fits in an int.
    const Case cases[] = {{40, 2, 42}, {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}, {INT_MAX, INT_MIN, -1}};
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace rw
