// The economy's stored progress: shop video targets and achievements paid once, across restarts,
// and a profile written before the economy existed read without a change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "game/economy/AchievementProgress.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/ShopVideoTargets.h"
#include "game/progress/PrefKey.h"

namespace rw {
namespace {

// Works on a real file rather than in memory, so that Restart proves what was written to disk. It
// does not derive from the engine fixture; a test that needs a scene resets the Runtime itself.
class StoredProgressTest : public testing::Test {
protected:
    void SetUp() override {
        // The process in the name too: another checkout's run of the same test may be at work beside this one.
        path = std::filesystem::path(testing::TempDir()) /
               ("reedwater_economy_" + std::to_string(::getpid()) + "_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A file left by an interrupted run under the same name would otherwise supply old values.
        std::filesystem::remove(path);
        Log::SetEcho(false);
        Prefs::Open(path);
    }
    void TearDown() override {
        // The store is closed before its file is removed.
        Prefs::Close();
        std::filesystem::remove(path);
        Log::Clear();
        Log::SetEcho(true);
    }
    // The game quits and starts again on the same profile.
    void Restart() {
        // After reopening, values come from the file, so anything that had not been written by
        // then would be lost.
        Prefs::Close();
        Prefs::Open(path);
    }
    static int Vc() { return Prefs::GetInt(PrefKey::TotalVC, 0); }
    std::filesystem::path path;
};

TEST_F(StoredProgressTest, AShopTargetPaysOnceWhenReachedAndStaysPaidAcrossARestart) {
    // The fields are the entry's index, the videos needed and the VC paid: entry 1 pays 20 after
    // three videos, entry 4 pays 5 after one.
    const ShopVideoTarget three{1, 3, 20}, one{4, 1, 5};
    // The return value is the VC paid by this video, which is 0 until the target is reached.
    EXPECT_EQ(ShopVideoTargets::RecordEarnedVideo(three), 0);
    EXPECT_EQ(ShopVideoTargets::RecordEarnedVideo(three), 0);
    EXPECT_EQ(ShopVideoTargets::Count(three), 2);
    EXPECT_FALSE(ShopVideoTargets::IsComplete(three));
    EXPECT_EQ(Vc(), 0);
    Restart();
    EXPECT_EQ(ShopVideoTargets::Count(three), 2);
    // The third video, counted on from the 2 that were read back from the file.
    EXPECT_EQ(ShopVideoTargets::RecordEarnedVideo(three), 20);
    EXPECT_EQ(Vc(), 20);
    // The keys are spelled out instead of taken from constants, so a changed spelling, which would
    // orphan existing profiles, fails here.
    EXPECT_EQ(Prefs::GetInt("VC_SHOPBTN_CLAIMED1", 0), 1);
    EXPECT_EQ(Prefs::GetInt("WATHVIDEOVC1", 0), 3);
    Restart();
    EXPECT_TRUE(ShopVideoTargets::IsComplete(three));
    EXPECT_EQ(ShopVideoTargets::RecordEarnedVideo(three), 0);  // a late reward on a complete entry
    EXPECT_EQ(Prefs::GetInt("WATHVIDEOVC1", 0), 3);
    EXPECT_EQ(Vc(), 20);
    EXPECT_EQ(ShopVideoTargets::Count(one), 0);  // entries count apart
    // Only 1 still fits below INT_MAX, yet the call reports the full 5.
    Prefs::SetInt(PrefKey::TotalVC, INT_MAX - 1);
    EXPECT_EQ(ShopVideoTargets::RecordEarnedVideo(one), 5);
    EXPECT_EQ(Vc(), INT_MAX);  // saturates
}

TEST_F(StoredProgressTest, AchievementsPayOnceAtTheirTargetAndShowClaimedAfterARestart) {
    using State = AchievementProgress::State;
    // Target 50, reward 2500, and `true` for coins; the sniper entry below pays 100 diamonds,
    // marked by `false`.
    const AchievementReward birds{Achievements::ShootDown50Birds, 50, 2500, true};
    const AchievementReward sniper{Achievements::Complete8LevelOfSniperMode, 8, 100, false};
    // One short of the target of 50, while the sniper counter of 9 is already past its 8 and must
    // be claimable all the same.
    Prefs::SetInt("ACHIEVEMENTShootDown50Birds", 49);
    Prefs::SetInt("ACHIEVEMENTComplete8LevelOfSniperMode", 9);
    // Leaves room for only 10 of the 100 diamonds, so that claim ends at INT_MAX, as checked at
    // the end.
    Prefs::SetInt(PrefKey::TotalDiamonds, INT_MAX - 10);
    EXPECT_EQ(AchievementProgress::StateOf(birds), State::Counting);
    EXPECT_EQ(AchievementProgress::Claim(birds), 0);
    Prefs::SetInt("ACHIEVEMENTShootDown50Birds", 50);
    EXPECT_EQ(AchievementProgress::StateOf(birds), State::Claimable);
    EXPECT_EQ(AchievementProgress::Claim(birds), 2500);
    // The counter still stands at 50, so it is the claimed mark that blocks a second payment.
    EXPECT_EQ(AchievementProgress::Claim(birds), 0);
    EXPECT_EQ(AchievementProgress::RewardMessage(birds), "YOU GOT 2500 COINS");
    EXPECT_EQ(AchievementProgress::Claim(sniper), 100);
    EXPECT_EQ(AchievementProgress::RewardMessage(sniper), "YOU GOT 100 DAIMONDS");
    Restart();
    EXPECT_EQ(AchievementProgress::StateOf(birds), State::Claimed);
    EXPECT_EQ(AchievementProgress::StateOf(sniper), State::Claimed);
    EXPECT_EQ(Prefs::GetInt("ACHIEVEMENT_CLAIMEDShootDown50Birds", 0), 1);
    EXPECT_EQ(AchievementProgress::Claim(birds), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalCoins, 0), 2500);
    EXPECT_EQ(Prefs::GetInt(PrefKey::TotalDiamonds, 0), INT_MAX);
}

TEST_F(StoredProgressTest, UnlockedWeaponsCompleteTheirAchievementsWhenThePanelOpens) {
    // Despite the key's name, 1 means the weapon is unlocked.
    Prefs::SetInt("WEAPONS_LOCK0", 1);
    Prefs::SetInt("WEAPONS_LOCK4", 1);
    AchievementProgress::RefreshUnlockAchievements();
    EXPECT_EQ(AchievementProgress::Counter(Achievements::UnlockAShotGun), 1);
    EXPECT_EQ(AchievementProgress::Counter(Achievements::UnlockSniperGun), 0);
    // The counter would read 0 for a missing row as well as for a stored 0. The refresh must not
    // write a row for an achievement that is not reached.
    EXPECT_FALSE(Prefs::HasKey("ACHIEVEMENTUnlockSniperGun"));
    Prefs::SetInt("WEAPONS_LOCK9", 1);
    // Each refresh reads the weapons anew, so a weapon unlocked later is picked up without a
    // restart.
    AchievementProgress::RefreshUnlockAchievements();
    EXPECT_EQ(AchievementProgress::Counter(Achievements::UnlockSniperGun), 1);
}

// Every kind of key a profile of the game before the economy holds, read through the economy's
// paths (calendar, shop, achievements): nothing it held changes.
TEST_F(StoredProgressTest, AProfileFromBeforeTheEconomyOpensUnchanged) {
    struct IntKey {
        const char* key;
        int value;
    };
    // Diamonds are stored as 0 on purpose: a row holding 0 must be kept apart from a missing one.
    const IntKey ints[] = {{"TOTAL_COINS_DUCK", 123456},
                           {"TOTAL_DIAMONDS_DUCK", 0},
                           {"TOTAL_VC_DUCK", 7},
                           {"WEAPONS_LOCK0", 1},
                           {"WEAPONS_LOCK1", 1},
                           {"WEAPONS_LOCK3", 1},
                           {"LEVELS_COMPLETED_DUCK0", 5},
                           {"LEVELS_COMPLETED_DUCK1", 9},
                           {"LEVELS_COMPLETED_DUCK3", 2},
                           {"ACHIEVEMENTShootDown50Birds", 61},
                           {"ACHIEVEMENTUnlockAShotGun", 1},
                           {"ACHIEVEMENTComplete8LevelOfSniperMode", 2},
                           {"ACHIEVEMENT_CLAIMEDShootDown50Birds", 1},
                           {"FUIT_HELP", 1},
                           {"WATCH_VIDEO_COUNTER", 5},
                           {"SelectedLang", 2}};
    for (const IntKey& k : ints) Prefs::SetInt(k.key, k.value);
    Prefs::SetFloat("MUSIC_VALUE", 0.25f);
    Prefs::SetString("PLAYER_NAME", "Anna");
    // Puts the values through the file first, so the economy reads them as it would at a real
    // start.
    Restart();

    Runtime::Reset();
    SceneManager::CreateScene("Menu");
    DeviceClock::Freeze(*DateTime::Parse("2026-12-25T09:00:00Z"));
    // The profile holds none of the calendar's keys, so this check has to cope with no last claim,
    // and must not store one.
    auto* daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
    daily->rewards.assign(7, "reward");
    daily->CheckRewards();
    EXPECT_EQ(daily->availableReward, 1);  // never claimed: day 1
    AchievementProgress::RefreshUnlockAchievements();
    // The counter of 61 is past the target, but the stored claimed mark decides. The reward of 1
    // plays no part in the state.
    EXPECT_EQ(AchievementProgress::StateOf({Achievements::ShootDown50Birds, 50, 1, true}),
              AchievementProgress::State::Claimed);
    EXPECT_EQ(ShopVideoTargets::Count({0, 1, 5}), 0);
    // Clears the scene while the store is still open, before the restart below closes it.
    Runtime::Reset();
    DeviceClock::UseDeviceTime();

    Restart();
    // The fallback of -1 is not among the stored values, so a lost row cannot pass for one that
    // holds 0.
    for (const IntKey& k : ints) EXPECT_EQ(Prefs::GetInt(k.key, -1), k.value) << k.key;
    EXPECT_EQ(Prefs::GetFloat("MUSIC_VALUE", -1), 0.25f);
    EXPECT_EQ(Prefs::GetString("PLAYER_NAME", ""), "Anna");
    // Looking at the calendar, the shop and the achievements must leave no new rows behind. The
    // sniper key belongs here because weapons 0, 1 and 3 do not complete that achievement.
    for (const char* absent : {"LastRewardTime", "LastReward", "Day", "LastRewardClockBehind",
                               "ACHIEVEMENTUnlockSniperGun", "WATHVIDEOVC0", "VC_SHOPBTN_CLAIMED0"})
        EXPECT_FALSE(Prefs::HasKey(absent)) << absent;
}

}  // namespace
}  // namespace rw
