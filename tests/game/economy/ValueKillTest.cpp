// Every change that moves value, killed before each of its file writes in turn: a restart finds it
// whole or not at all.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementProgress.h"
#include "game/economy/Currencies.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/economy/ShopVideoTargets.h"
#include "game/economy/WeaponUnlocks.h"
#include "game/frontend/MainMenuController.h"
#include "game/progress/PrefKey.h"
#include "tests/support/WriteKills.h"

namespace rw {
namespace {

std::filesystem::path StorePath() {
    // A tmpfs where there is one: every pass opens the store three times, and each open syncs.
    std::error_code ec;
    // The overload taking an error code does not throw, so a system without /dev/shm falls back to
    // the temporary directory.
    const auto root = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    // The process id keeps two runs at the same time out of each other's store.
    return root / ("rw-valuekill-" + std::to_string(getpid()) + ".db");
}

// Fills the store before the change under test. All three balances get a row, so a half-done
// change shows against known values.
void Balances(int coins, int diamonds, int vc) {
    Prefs::SetInt(PrefKey::TotalCoins, coins);
    Prefs::SetInt(PrefKey::TotalDiamonds, diamonds);
    Prefs::SetInt(PrefKey::TotalVC, vc);
    WeaponUnlocks::UnlockStarterWeapons();
}

// A change is given as three functions: the first fills the store, the second builds the objects
// the change needs and may be empty, the third makes the change.
struct Case {
    const char* name;
    test::KilledChange change;
};

// The menu's sniper offer, paid with `offer` out of a balance that just covers it.
test::KilledChange SniperOffer(void (MainMenuController::*offer)(), int coins, int vc) {
    // Captured by value, because the lambdas run after this function has returned and its
    // parameters are gone.
    return {[=] { Balances(coins, 0, vc); },
            [] {
                // Each run gets a fresh menu, so nothing held in memory by an earlier run can
                // stand in for what the store lost.
                Runtime::Reset();
                SceneManager::CreateScene("Menu");
                GameObject::Create("MainMenu")->AddComponent<MainMenuController>();
                Runtime::Frame();
                ASSERT_TRUE(MainMenuController::Instance);
            },
            [offer] {
                (MainMenuController::Instance.get()->*offer)();
                // Confirms that the offer was really taken; a refused one would move no value and
                // leave nothing to test.
                ASSERT_EQ(Prefs::GetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 7), 0), 1);
            }};
}

TEST(ValueKillTest, EachChangeIsWholeOrAbsentAfterAKillAtAnyWrite) {
    RW_SKIP_KILLS_UNDER_TSAN();
    const Case cases[] = {
        {"weapon bought with coins",
         {[] { Balances(10000, 40, 7); },
          {},
          [] { ASSERT_EQ(WeaponUnlocks::Buy(2, Currency::Coins, {.coins = 5000}), WeaponUnlocks::Purchase::Bought); }}},
        {"weapon bought with gems",
         {[] { Balances(10000, 40, 7); },
          {},
          [] { ASSERT_EQ(WeaponUnlocks::Buy(8, Currency::Diamonds, {.gems = 40}), WeaponUnlocks::Purchase::Bought); }}},
        {"the last video of a weapon's target",
         {[] {
              // Two of three videos are already counted, so the one recorded below unlocks the
              // weapon.
              Balances(0, 0, 0);
              Prefs::SetInt("WatchVideoCounter4", 2);
          },
          {},
          [] { ASSERT_TRUE(WeaponUnlocks::RecordUnlockVideo(4, 3)); }}},
        {"the last video of a shop target",
         {[] {
              // With four of five videos counted, the next one must both mark the entry paid and
              // raise VC from 3 to 503.
              Balances(100, 0, 3);
              Prefs::SetInt("WATHVIDEOVC1", 4);
          },
          {},
          [] { ASSERT_EQ(ShopVideoTargets::RecordEarnedVideo({.index = 1, .videos = 5, .vc = 500}), 500); }}},
        {"an achievement claimed",
         {[] {
              // The counter is exactly at the target, so the claim pays: coins go from 300 to 2800
              // together with the claimed mark.
              Balances(300, 5, 0);
              Prefs::SetInt("ACHIEVEMENTShootDown50Birds", 50);
          },
          {},
          [] {
              const AchievementReward entry{Achievements::ShootDown50Birds, 50, 2500, true};
              ASSERT_EQ(AchievementProgress::Claim(entry), 2500);
          }}},
        {"a day of the calendar claimed",
         {[] { Balances(300, 5, 0); },
          [] {
              Runtime::Reset();
              SceneManager::CreateScene("Menu");
              // A fixed moment gives each run the same calendar state, with day 1 on offer.
              DeviceClock::Freeze(*DateTime::Parse("2026-12-25T09:00:00+01:00"));
              auto* daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
              daily->rewards.assign(7, "a day");
              // DailyRewards knows its rewards only as texts and announces the claimed day; the
              // amounts are in the interface's prizes. Both objects are needed for a claim that
              // moves coins.
              auto* ui = GameObject::Create("Calendar")->AddComponent<DailyRewardsInterface>();
              ui->prizes.assign(7, {500, 0, "500 Coins"});
              ui->CoinsText = GameObject::Create("CoinsText")->AddComponent<Text>();
              Runtime::Frame();
              ASSERT_EQ(daily->availableReward, 1);
          },
          [] {
              DailyRewards::instance()->ClaimPrize(1);
              // A claim that went through leaves no day on offer.
              ASSERT_EQ(DailyRewards::instance()->availableReward, 0);
          }}},
        {"the menu's sniper offer paid in coins", SniperOffer(&MainMenuController::unlockSniperWithCoins, 30000, 0)},
        {"the menu's sniper offer paid in VC", SniperOffer(&MainMenuController::unlockSniperWithVC, 0, 20)},
        {"two reward writes joined by a caller",
         {[] { Balances(1, 2, 3); },
          {},
          [] {
              // Lives until the end of the lambda, so the three additions are kept together. After
              // a kill the balances are either 1, 2, 3 or 501, 7, 8.
              PrefsTransaction both;
              Currencies::Add(Currency::Coins, 500);
              {
                  PrefsTransaction inner;  // joins the outer one: nothing is kept at its end
                  Currencies::Add(Currency::Diamonds, 5);
              }
              Currencies::Add(Currency::VC, 5);
          }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the number of writes at which the change was cut. At least one is required,
        // since a change that writes nothing would pass without proving anything.
        const int boundaries = test::KillAtEveryWrite(StorePath(), c.change);
        EXPECT_GE(boundaries, 1);
    }
}

}  // namespace
}  // namespace rw
