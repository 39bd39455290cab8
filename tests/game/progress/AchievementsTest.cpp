/*
 * Pins each achievement's number and spelling, and checks that names are turned back into values
 * by exact match alone.
 */
#include "game/progress/Achievements.h"

#include <gtest/gtest.h>

#include <array>

namespace rw {
namespace {

// The stored counters depend on both the numbering and the spelling.
constexpr std::array<const char*, kAchievementCount> kExpected = {
    "SecondDayReward",
    "UnlockSniperGun",
    "CompleteAllLevelsOfHuntingTrainingMode",
    "Complete5LevelOfHuntingCampaignMode",
    "ShootDown50Birds",
    "AllLevelOfFriendsHuntingMode",
    "Kill20AnimalsInSniperHuntingMode",
    "UnlockAShotGun",
    "Complete8LevelOfSniperMode",
    "FifthDayReward",
    "RewardedVideoClaim",
};

// The position in kExpected is the enum value, so a reordered or renamed entry fails here. The two
// checks after the loop tie named constants to numbers, which the casts in the loop do not.
TEST(AchievementsTest, ValuesZeroToTenCarryTheirNamesAndParseBack) {
    for (int i = 0; i < kAchievementCount; ++i) {
        auto value = static_cast<Achievements>(i);
        EXPECT_EQ(AchievementName(value), kExpected[static_cast<size_t>(i)]) << "value " << i;
        EXPECT_EQ(AchievementFromName(kExpected[static_cast<size_t>(i)]), value) << "value " << i;
    }
    EXPECT_EQ(static_cast<int>(Achievements::ShootDown50Birds), 4);
    EXPECT_EQ(static_cast<int>(Achievements::RewardedVideoClaim), 10);
}

// Case, a trailing space, a number and a name still carrying its key prefix each give an empty
// result, not a nearest match.
TEST(AchievementsTest, UnknownOrMiscasedNamesDoNotParse) {
    for (const char* name : {"", "shootdown50birds", "ShootDown50Birds ", "8", "ACHIEVEMENTShootDown50Birds"})
        EXPECT_FALSE(AchievementFromName(name).has_value()) << '"' << name << '"';
}

}  // namespace
}  // namespace rw
