/*
 * Pins the exact text of the preference keys built from a prefix and an index or an achievement
 * name, and checks that keys of different families stay apart. A key that changed would no longer
 * find the value stored under its old text.
 */
#include "game/progress/PrefKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rw {
namespace {

// The whole key is written out instead of being joined from the prefix, so a change to the prefix
// constant fails as well.
struct IndexCase {
    std::string_view prefix;
    int index;
    const char* key;
};

class PrefKeyIndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(PrefKeyIndexTest, AppendsPlainDecimalWithoutSeparator) {
    EXPECT_EQ(PrefKey::WithIndex(GetParam().prefix, GetParam().index), GetParam().key);
}

// One, two and three digits and the largest int show that the index is neither padded nor cut.
INSTANTIATE_TEST_SUITE_P(Keys, PrefKeyIndexTest,
                         testing::Values(IndexCase{PrefKey::LevelsCompleted, 1, "LEVELS_COMPLETED_DUCK1"},
                                         IndexCase{PrefKey::LevelsCompleted, 3, "LEVELS_COMPLETED_DUCK3"},
                                         IndexCase{PrefKey::WeaponsUnLock, 0, "WEAPONS_LOCK0"},
                                         IndexCase{PrefKey::WeaponsUnLock, 10, "WEAPONS_LOCK10"},
                                         IndexCase{PrefKey::Watch_Video_Vc, 2, "WATHVIDEOVC2"},
                                         IndexCase{PrefKey::Vc_ShopBtn_Claimed, 105, "VC_SHOPBTN_CLAIMED105"},
                                         IndexCase{PrefKey::WeaponsUnLock, 2147483647, "WEAPONS_LOCK2147483647"}));

// Built from the name, a key survives renumbering of the enum but not renaming of the value.
TEST(PrefKeyTest, AchievementKeysUseTheValueNameNotItsNumber) {
    EXPECT_EQ(PrefKey::WithName(PrefKey::Achievement, Achievements::Complete8LevelOfSniperMode),
              "ACHIEVEMENTComplete8LevelOfSniperMode");
    EXPECT_EQ(PrefKey::WithName(PrefKey::Achievement, Achievements::ShootDown50Birds), "ACHIEVEMENTShootDown50Birds");
    EXPECT_EQ(PrefKey::WithName(PrefKey::Achievement_Claimed, Achievements::SecondDayReward),
              "ACHIEVEMENT_CLAIMEDSecondDayReward");
}

// Two families must never produce the same key, or one counter would overwrite another.
TEST(PrefKeyTest, FormedKeysNeverCollideAcrossFamilies) {
    // The set drops repeats while formed counts each call, so one collision makes the sizes
    // differ. With 11 achievements that is 10 + 400 + 22 = 432 keys.
    std::set<std::string> keys;
    size_t formed = 0;
    auto add = [&](std::string key) {
        ++formed;
        keys.insert(std::move(key));
    };
    for (std::string_view fixed : {PrefKey::TotalCoins, PrefKey::TotalDiamonds, PrefKey::TotalVC, PrefKey::MusicValue,
                                   PrefKey::SoundValue, PrefKey::FluitHelp, PrefKey::FluitHelpComming,
                                   PrefKey::FluitHelpScare, PrefKey::WatchVideoCounter, PrefKey::playerName})
        add(std::string(fixed));
    // Going up to 99 matters: a prefix "A" with index 11 would meet a prefix "A1" with index 1,
    // both giving "A11".
    for (int i = 0; i < 100; ++i)
        for (std::string_view prefix :
             {PrefKey::LevelsCompleted, PrefKey::WeaponsUnLock, PrefKey::Watch_Video_Vc, PrefKey::Vc_ShopBtn_Claimed})
            add(PrefKey::WithIndex(prefix, i));
    for (int a = 0; a < kAchievementCount; ++a)
        for (std::string_view prefix : {PrefKey::Achievement, PrefKey::Achievement_Claimed})
            add(PrefKey::WithName(prefix, static_cast<Achievements>(a)));
    EXPECT_EQ(keys.size(), formed);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// Built just for debug builds, where the check on the index is active. The call runs in a child
// process, so its abort does not end the test run.
TEST(PrefKeyDeathTest, NegativeIndexIsAProgrammerMistake) {
    EXPECT_DEATH(PrefKey::WithIndex(PrefKey::WeaponsUnLock, -1), "negative index");
}
#endif

}  // namespace
}  // namespace rw
