// The weapon screen through its buttons: browsing, the buy panel and its three prices, the panels
// when a price is out of reach, the unlock by videos and its debounce, the sniper offer, and a
// profile of today's game opened unchanged.
#include "MenuEconomyTest.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "game/frontend/WeaponSelection.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw::test {
namespace {

// A zero-based index, as used in the button names and lock keys. Sel::selectWeapon counts from
// one, so choosing this weapon stores 3.
constexpr int kShotgun = 2;  // priced 5000 coins, 50 diamonds, 5 VC or 3 videos in economy.json

// Lock(7) gives "WEAPONS_LOCK7". A stored 1 means unlocked; the tests read a missing key as 0,
// locked.
std::string Lock(int w) { return "WEAPONS_LOCK" + std::to_string(w); }

// Adds the way to the weapon screen and a reader for the weapon on show. Balances, online start
// and video helpers come from MenuEconomy.
class MenuWeapons : public MenuEconomy {
protected:
    // `prefs` sets the stored balances and locks that a test starts from. A failed assertion in
    // here leaves only this helper, not the calling test.
    void OpenWeapons(const std::function<void()>& prefs = {}) {
        StartOnline(prefs);
        Click("MainMenuNext_BtnClick");
        ASSERT_TRUE(Active("WeaponSelection"));
    }
    // The driver answers in text, so callers compare with "0" or "9" rather than with numbers.
    std::string Index() { return Run("get WeaponSelection.CurrentIndex"); }
};

TEST_F(MenuWeapons, TheArrowsWrapAndTheButtonsFollowTheLock) {
    OpenWeapons();
    EXPECT_EQ(Index(), "0");
    EXPECT_TRUE(Active("WeaponsNext_BtnClick"));
    struct Step {
        const char* click;
        const char* index;
        bool unlocked;
    };
    // The steps share one run, so each index follows from the one before: Left from 0 wraps to 9,
    // right from 9 wraps to 0, and weaponBtnClick9 jumps to the end to wrap once more. On a new
    // profile only weapons 0 and 1 are unlocked among those visited.
    const Step steps[] = {{"Left", "9", false},
                          {"right", "0", true},
                          {"right", "1", true},
                          {"right", "2", false},
                          {"weaponBtnClick9", "9", false},
                          {"right", "0", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        Click(s.click, 0.1f);
        EXPECT_EQ(Index(), s.index);
        // The next button and the two ways to unlock exclude each other: a locked weapon can be
        // bought or earned by videos, but not taken on.
        EXPECT_EQ(Active("WeaponsNext_BtnClick"), s.unlocked);
        EXPECT_EQ(Active("BuyBtnClick"), !s.unlocked);
        EXPECT_EQ(Active("watchVideoToUnlock"), !s.unlocked);
        const int i = std::stoi(s.index);
        EXPECT_TRUE(menu->WeaponSelection->GetComponent<WeaponSelection>()->WeaponsObject[i]->activeSelf());
    }
    EXPECT_EQ(Run("text WeaponName"), "Field Pistol");
    EXPECT_EQ(Run("text DamagePer"), "45%");
    EXPECT_EQ(Run("text AccuracyPer"), "60%");
    // The last step ended on weapon 0, which is 1 in the one-based selection.
    EXPECT_EQ(Sel::selectWeapon, 1);
}

TEST_F(MenuWeapons, EachWeaponShowsItsEffectiveRangeFromTheCatalogue) {
    OpenWeapons();
    // The expected labels are worked out from the same data file, so retuning a range there needs
    // no change here.
    const std::vector<WeaponStats> catalogue = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    for (const WeaponStats& w : catalogue) {
        SCOPED_TRACE(w.name);
        Click("weaponBtnClick" + std::to_string(w.index), 0.1f);
        // lround takes the nearest whole metre, the rounding that EffectiveRangeLabel is held to
        // below.
        EXPECT_EQ(Run("text EffectiveRange"),
                  "Effective range " + std::to_string(std::lround(w.effectiveRange)) + " m");
    }
    // The shotguns reach less far than the rifle and the rifle less far than the scope.
    EXPECT_LT(catalogue[kShotgun].effectiveRange, catalogue[6].effectiveRange);
    // Together with the line above this gives an order, weapon 2 below 6 below 7, without fixing
    // any distance. Here the weapons are taken by position in the loaded list, while the loop
    // clicks by w.index.
    EXPECT_LT(catalogue[6].effectiveRange, catalogue[7].effectiveRange);
}

// A plain TEST without the fixture, since the label is a static function and needs no booted game.
TEST(WeaponScreenText, TheEffectiveRangeInWholeMetres) {
    EXPECT_EQ(WeaponSelection::EffectiveRangeLabel(45), "Effective range 45 m");
    EXPECT_EQ(WeaponSelection::EffectiveRangeLabel(99.6f), "Effective range 100 m");
    // A negative range is held at zero instead of being printed with its sign.
    EXPECT_EQ(WeaponSelection::EffectiveRangeLabel(-3), "Effective range 0 m");
}

// Runs the same purchase once per currency, each on a profile holding just that currency, so
// nothing else can have paid.
TEST_F(MenuWeapons, EachCurrencyBuysTheWeaponAtExactlyItsPriceAndLeavesZero) {
    struct Case {
        const char* buy;
        std::string_view key;
        const char* label;
        int price;
        bool hidesItself;  // the success panel goes by itself after 3 s
    };
    const Case cases[] = {{"Buy_byCoins", PrefKey::TotalCoins, "CoinsText", 5000, false},
                          {"Buy_byGems", PrefKey::TotalDiamonds, "DiamondText", 50, true},
                          {"Buy_byVC", PrefKey::TotalVC, "VcText", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buy);
        NewProfile();
        // The balance equals the price, the smallest amount that must be enough: 5000 coins less
        // 5000 leaves 0.
        OpenWeapons([&c] { Prefs::SetInt(c.key, c.price); });
        Click("weaponBtnClick2");
        Click("BuyBtnClick");
        EXPECT_EQ(Run("text CoinsPriceText"), "5000");
        EXPECT_EQ(Run("text GemsPriceText"), "50");
        EXPECT_EQ(Run("text VcPriceText"), "5");
        // The short settle lets the success panel be seen before its three seconds are over.
        Click(c.buy, 0.1f);
        EXPECT_EQ(Balance(c.key), 0);
        EXPECT_EQ(Run(std::string("text ") + c.label), "0");
        EXPECT_EQ(Prefs::GetInt(Lock(kShotgun), 0), 1);
        // Buying also selects the weapon: index 2 becomes selection 3.
        EXPECT_EQ(Sel::selectWeapon, kShotgun + 1);
        EXPECT_FALSE(Active("buyPanel"));
        EXPECT_TRUE(Active("successUnlockPanel"));
        EXPECT_TRUE(Active("WeaponsNext_BtnClick"));
        // With the 0.1 s above this makes at least 3.6 s, past the three seconds after which the
        // diamond purchase's panel closes. The other two must still be open.
        Seconds(3.5f);
        EXPECT_EQ(Active("successUnlockPanel"), !c.hidesItself);
        GameBoot::Shutdown();
    }
}

// The other side of the same limit: balances of 4999, 49 and 4 must be refused, with balance, lock
// and selection left alone.
TEST_F(MenuWeapons, OneShortOfThePriceOpensItsPanelAndChangesNothing) {
    struct Case {
        const char* buy;
        std::string_view key;
        int price;
        const char* panel;  // VC opens the VC top-up, the others the failed panel
    };
    const Case cases[] = {{"Buy_byCoins", PrefKey::TotalCoins, 5000, "FailedPanel"},
                          {"Buy_byGems", PrefKey::TotalDiamonds, 50, "FailedPanel"},
                          {"Buy_byVC", PrefKey::TotalVC, 5, "WatchVideoVC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buy);
        NewProfile();
        OpenWeapons([&c] { Prefs::SetInt(c.key, c.price - 1); });
        Click("weaponBtnClick2");
        Click("BuyBtnClick");
        Click(c.buy);
        EXPECT_TRUE(Active(c.panel));
        // For VC this proves that the top-up panel opens instead of the failed panel, not along
        // with it.
        EXPECT_EQ(Active("FailedPanel"), std::string(c.panel) == "FailedPanel");
        EXPECT_EQ(Balance(c.key), c.price - 1);
        EXPECT_EQ(Prefs::GetInt(Lock(kShotgun), 0), 0);
        EXPECT_FALSE(Active("successUnlockPanel"));
        // Looking at a locked weapon doesn't choose it, so the selection is still the starting
        // weapon.
        EXPECT_EQ(Sel::selectWeapon, 1);
        GameBoot::Shutdown();
    }
}

// Watches the three videos one by one and checks the state after each, so an unlock that comes
// early fails as surely as one that never comes.
TEST_F(MenuWeapons, VideosUnlockTheWeaponAtItsTargetAndNotBefore) {
    OpenWeapons();
    Click("weaponBtnClick2");
    EXPECT_EQ(Run("text WatchVideoTargetText"), "0/3");
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(VideoReady());
        // Run sends the click without Click's half second, so WatchAd follows the press directly.
        Run("click watchVideoToUnlock");
        ASSERT_TRUE(WatchAd());
        Seconds(0.5f);
        const bool unlocked = video == 3;
        EXPECT_EQ(Prefs::GetInt(Lock(kShotgun), 0), unlocked ? 1 : 0);
        // The stored counter goes 1, 2, 2: the third video unlocks the weapon and the counter
        // isn't raised to 3.
        EXPECT_EQ(Prefs::GetInt("WatchVideoCounter2", 0), std::min(video, 2));
        EXPECT_EQ(Active("successUnlockPanel"), unlocked);
        EXPECT_EQ(Sel::selectWeapon, unlocked ? kShotgun + 1 : 1);
        if (!unlocked) {
            EXPECT_EQ(Run("text WatchVideoTargetText"), std::to_string(video) + "/3");
        }
    }
    EXPECT_TRUE(Active("WeaponsNext_BtnClick"));
    Seconds(3.5f);
    EXPECT_FALSE(Active("successUnlockPanel"));
}

// Short videos that reload at once, so a second one is ready well inside the three seconds and only
// the debounce stands between the second tap and a second show.
TEST_F(MenuWeapons, ASecondTapWithinThreeSecondsAsksForNothing) {
    // The timings are changed before OpenWeapons boots the game. A show of 0.2 s with no delays
    // fits well inside the debounce, which a 15 s show would outlast.
    SetFill(R"("loadDelaySeconds": 0, "showSeconds": 0.2, "closeDelaySeconds": 0)",
            R"("loadDelaySeconds": 1.0, "showSeconds": 15, "closeDelaySeconds": 1)");
    OpenWeapons();
    Click("weaponBtnClick2");
    ASSERT_TRUE(VideoReady());
    const int shows = ads::AdNetwork::Shared()->showsStarted();
    Run("click watchVideoToUnlock");
    ASSERT_TRUE(WatchAd());
    // With a second video ready, the refusal below can't come from a lack of one.
    ASSERT_TRUE(VideoReady());
    EXPECT_EQ(Prefs::GetInt("WatchVideoCounter2", 0), 1);
    // If the delay had already run out, the second tap would be allowed and the checks after it
    // would test nothing, so the test stops here.
    ASSERT_EQ(Run("get WeaponSelection.RewardedVideoDelay"), "true");  // still inside the three seconds
    Run("click watchVideoToUnlock");
    EXPECT_FALSE(WatchAd());
    // Counted from the baseline: one show from the first tap, none from the second.
    EXPECT_EQ(ads::AdNetwork::Shared()->showsStarted(), shows + 1);
    EXPECT_EQ(Prefs::GetInt("WatchVideoCounter2", 0), 1);
    // Three full seconds from here end the delay, however much of it had already passed.
    Seconds(3);
    EXPECT_EQ(Run("get WeaponSelection.RewardedVideoDelay"), "false");
    Run("click watchVideoToUnlock");
    ASSERT_TRUE(WatchAd());
    Seconds(0.5f);
    // The same tap now works, so the refusal was only the delay: two shows in all and a counter of
    // 2.
    EXPECT_EQ(ads::AdNetwork::Shared()->showsStarted(), shows + 2);
    EXPECT_EQ(Prefs::GetInt("WatchVideoCounter2", 0), 2);
}

TEST_F(MenuWeapons, TheSniperOfferSellsTheFirstRifleForItsPriceOnly) {
    struct Case {
        const char* offer;
        std::string_view key;
        int balance, left;
        const char* panel;  // shown after the offer
    };
    // Each price is tried from both sides. 30000 coins are just enough and 29999 are not; 25 VC
    // leave 5, a price of 20, so 19 is one short.
    const Case cases[] = {{"unlockSniperWithCoins", PrefKey::TotalCoins, 30000, 0, "PurchaseSuccess"},
                          {"unlockSniperWithCoins", PrefKey::TotalCoins, 29999, 29999, "NotEnoughCoins"},
                          {"unlockSniperWithVC", PrefKey::TotalVC, 25, 5, "PurchaseSuccess"},
                          {"unlockSniperWithVC", PrefKey::TotalVC, 19, 19, "NotEnoughVc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + " with " + std::to_string(c.balance));
        NewProfile();
        // The selection is static and outlives the run. A bought rifle leaves it at 8, while the
        // next case expects to start from 1.
        ResetSelection();
        OpenWeapons([&c] { Prefs::SetInt(c.key, c.balance); });
        Click("WeaponsNext_BtnClick");
        Click("Mode_BtnClick3");
        // Mode 3 needs a sniper rifle and none is unlocked, so this press brings up the notice
        // that leads to the offer.
        Click("modeNextBtn");
        ASSERT_TRUE(Active("SniperNotification"));
        Click("sniperNotificationPanelExit");
        ASSERT_TRUE(Active("SniperUnlock_Panel"));
        Click(c.offer);
        const bool bought = std::string(c.panel) == "PurchaseSuccess";
        EXPECT_TRUE(Active(c.panel));
        // A refused offer stays open under its message; a successful one closes.
        EXPECT_EQ(Active("SniperUnlock_Panel"), !bought);
        EXPECT_EQ(Balance(c.key), c.left);
        EXPECT_EQ(Prefs::GetInt(Lock(7), 0), bought ? 1 : 0);
        // The rifle has index 7, hence selection 8. After a refusal the starting weapon stays
        // chosen.
        EXPECT_EQ(Sel::selectWeapon, bought ? 8 : 1);
        if (bought) {
            Click("ClosePanel_PurchaseSuccess");
            // The press that was refused before the purchase now opens the level screen.
            Click("modeNextBtn");
            EXPECT_TRUE(Active("LevelsPanel"));
        }
        GameBoot::Shutdown();
    }
}

TEST_F(MenuWeapons, TheMenusOwnRowPicksOnlyAnUnlockedWeapon) {
    // Weapon 4 is unlocked and 6 stays locked, one of each for the row.
    OpenWeapons([] { Prefs::SetInt(Lock(4), 1); });
    Click("weaponBtnClick1");
    Click("WeaponsNext_BtnClick");
    // The row shows the screen's choice and which weapons are locked.
    EXPECT_TRUE(menu->WeaponButton[1]->children()[0]->activeSelf());
    // In this row child 0 marks the chosen weapon and child 1 is the lock.
    EXPECT_FALSE(menu->WeaponButton[4]->children()[1]->activeSelf());
    EXPECT_TRUE(menu->WeaponButton[6]->children()[1]->activeSelf());
    // The row's buttons are named weaponBtn_click, apart from the weapon screen's weaponBtnClick.
    Click("weaponBtn_click4");
    EXPECT_EQ(Sel::selectWeapon, 5);
    EXPECT_TRUE(menu->WeaponButton[4]->children()[0]->activeSelf());
    // The highlight moves rather than being added: weapon 0 must not be lit beside weapon 4.
    EXPECT_FALSE(menu->WeaponButton[0]->children()[0]->activeSelf());
    Click("weaponBtn_click6");  // locked: no free weapon
    EXPECT_EQ(Sel::selectWeapon, 5);
}

TEST_F(MenuWeapons, AProfileOfTodaysGameOpensUnchanged) {
    // The keys are spelled out instead of taken from PrefKey or Lock, so a key renamed in the game
    // fails here rather than losing players' progress.
    const std::vector<std::pair<std::string, int>> stored = {
        {"TOTAL_COINS_DUCK", 12345}, {"TOTAL_DIAMONDS_DUCK", 0},    {"TOTAL_VC_DUCK", 7},
        {"WEAPONS_LOCK0", 1},        {"WEAPONS_LOCK1", 1},          {"WEAPONS_LOCK3", 1},
        {"WatchVideoCounter2", 2},   {"LEVELS_COMPLETED_DUCK1", 4}, {"WATCH_VIDEO_COUNTER", 3}};
    OpenWeapons([&] {
        for (const auto& [k, v] : stored) Prefs::SetInt(k, v);
    });
    EXPECT_EQ(Run("text CoinsText"), "12345");
    EXPECT_EQ(Run("text DiamondText"), "0");
    EXPECT_EQ(Run("text VcText"), "7");
    Click("weaponBtnClick3");
    EXPECT_TRUE(Active("WeaponsNext_BtnClick"));
    EXPECT_EQ(Sel::selectWeapon, 4);
    Click("weaponBtnClick2");
    // The two videos already stored count towards the target of three.
    EXPECT_EQ(Run("text WatchVideoTargetText"), "2/3");
    // The default of -1 tells a missing key from a stored 0, as with the diamonds.
    for (const auto& [k, v] : stored) EXPECT_EQ(Prefs::GetInt(k, -1), v) << k;
    // Viewing the locked weapon 2 must not write a lock key for it.
    EXPECT_FALSE(Prefs::HasKey("WEAPONS_LOCK2"));
}

}  // namespace
}  // namespace rw::test
