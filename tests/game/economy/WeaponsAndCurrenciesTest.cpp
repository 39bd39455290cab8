/*
 * Checks the stored currency balances, the purchases and videos that unlock weapons, and the short
 * form in which balances are shown. Tests put raw values into an in-memory store, often under
 * spelled-out keys, call Currencies or WeaponUnlocks, and then read back both the result and the
 * store. That way a refused purchase is shown to leave the balance and the weapon alone. Later
 * tests start from balances at the ends of the int range and from rows of the wrong kind. The
 * short form depends on the amount alone, so its test needs no store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/economy/Currencies.h"
#include "game/economy/WeaponUnlocks.h"

namespace rw {
namespace {

// Each test gets its own in-memory store, so no balance or unlocked weapon carries over to the
// next.
class WeaponsAndCurrenciesTest : public testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(WeaponsAndCurrenciesTest, StartingBalancesFillOnlyMissingEntries) {
    Prefs::SetInt("TOTAL_DIAMONDS_DUCK", 0);
    Currencies::SeedStartingBalances(100, 20, 3);
    EXPECT_EQ(Currencies::Balance(Currency::Coins), 100);
    EXPECT_EQ(Currencies::Balance(Currency::Diamonds), 0);  // a stored 0 stays
    EXPECT_EQ(Currencies::Balance(Currency::VC), 3);
    Currencies::Add(Currency::Coins, 500);
    // Coins now have a row, so a second seeding must not pull 600 back to 100.
    Currencies::SeedStartingBalances(100, 20, 3);
    EXPECT_EQ(Currencies::Balance(Currency::Coins), 600);
    // Six calls leave the stored counter at 5, not 6.
    for (int i = 0; i < 6; ++i) Currencies::WatchVideoCounter();
    EXPECT_EQ(Prefs::GetInt("WATCH_VIDEO_COUNTER", 0), 5);
}

TEST_F(WeaponsAndCurrenciesTest, APurchaseTakesThePriceOrChangesNothing) {
    using P = WeaponUnlocks::Purchase;
    // The first three numbers are the prices in coins, diamonds and VC; each row below pays with
    // one of them.
    const WeaponPrice price{5000, 50, 5, 3};
    struct Case {
        Currency currency;
        int balance;
        P result;
        int balanceAfter;
    };
    // Each currency is tried with exactly the price and with one less, so 5000 coins buy and 4999
    // do not. A negative balance is refused and kept as it is. The last row has to be a purchase,
    // because the check after the loop relies on the weapon being unlocked.
    const Case cases[] = {
        {Currency::Coins, 5000, P::Bought, 0},
        {Currency::Diamonds, 50, P::Bought, 0},
        {Currency::VC, 5, P::Bought, 0},
        {Currency::Coins, 4999, P::NotEnough, 4999},
        {Currency::Diamonds, 49, P::NotEnough, 49},
        {Currency::VC, 4, P::NotEnough, 4},
        {Currency::VC, -3, P::NotEnough, -3},
        {Currency::Coins, 7000, P::Bought, 2000},
    };
    for (const Case& c : cases) {
        // An unlocked weapon would answer AlreadyUnlocked, so the previous row's purchase is
        // undone first.
        Prefs::DeleteKey("WEAPONS_LOCK2");
        Prefs::SetInt(Currencies::Key(c.currency), c.balance);
        EXPECT_EQ(WeaponUnlocks::Buy(2, c.currency, price), c.result) << c.balance;
        EXPECT_EQ(Currencies::Balance(c.currency), c.balanceAfter);
        EXPECT_EQ(WeaponUnlocks::IsUnlocked(2), c.result == P::Bought);
        EXPECT_EQ(Prefs::GetInt("WEAPONS_LOCK2", 0), c.result == P::Bought ? 1 : 0);
    }
    Prefs::SetInt("TOTAL_COINS_DUCK", 9000);                                       // the last case bought it
    EXPECT_EQ(WeaponUnlocks::Buy(2, Currency::Coins, price), P::AlreadyUnlocked);  // never paid twice
    EXPECT_EQ(Currencies::Balance(Currency::Coins), 9000);
}

TEST_F(WeaponsAndCurrenciesTest, VideosUnlockAWeaponAtItsTargetAndNotBefore) {
    // The result is true only for the video that unlocks the weapon: with a target of 3 the first
    // two return false.
    EXPECT_FALSE(WeaponUnlocks::RecordUnlockVideo(5, 3));
    EXPECT_EQ(WeaponUnlocks::VideoCount(5), 1);
    EXPECT_FALSE(WeaponUnlocks::RecordUnlockVideo(5, 3));
    EXPECT_EQ(Prefs::GetInt("WatchVideoCounter5", 0), 2);
    EXPECT_FALSE(WeaponUnlocks::IsUnlocked(5));
    EXPECT_TRUE(WeaponUnlocks::RecordUnlockVideo(5, 3));
    EXPECT_TRUE(WeaponUnlocks::IsUnlocked(5));
    EXPECT_EQ(WeaponUnlocks::VideoCount(5), 2);  // stays at target - 1
    EXPECT_EQ(WeaponUnlocks::VideoCount(6), 0);  // counts only toward its own weapon
    // A target of 1 is met by the first video, and a target of 0 by the first one too.
    EXPECT_TRUE(WeaponUnlocks::RecordUnlockVideo(6, 1));
    EXPECT_TRUE(WeaponUnlocks::RecordUnlockVideo(4, 0));
}

TEST_F(WeaponsAndCurrenciesTest, StarterWeaponsAndSnipers) {
    WeaponUnlocks::UnlockStarterWeapons();
    EXPECT_TRUE(WeaponUnlocks::IsUnlocked(0));
    EXPECT_TRUE(WeaponUnlocks::IsUnlocked(1));
    // Weapon 6 is not a sniper, so unlocking it changes nothing for the check; weapon 9 is one.
    WeaponUnlocks::Unlock(6);
    EXPECT_FALSE(WeaponUnlocks::AnySniperUnlocked(10));
    WeaponUnlocks::Unlock(9);
    EXPECT_TRUE(WeaponUnlocks::AnySniperUnlocked(10));
    // The argument is the size of the catalogue, so 9 covers weapons 0 to 8 and the unlocked
    // weapon 9 is out of range.
    EXPECT_FALSE(WeaponUnlocks::AnySniperUnlocked(9));  // a catalogue of nine has no weapon 9
}

// The header's balances keep to five characters beside their icons, and never show more than the
// player has.
TEST(ShortBalanceTest, InFullUpToFiveDigitsThenCutToThreeFigures) {
    // Figures are cut, not rounded: 1999999 shows as 1.99M, as 2.00M would promise more than is
    // there. 99999 is the last amount shown in full, and 100000 becomes 100K. Negative amounts
    // show as 0, and the last row is the largest int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-5, "0"},
        {1234, "1234"},
        {99999, "99999"},
        {100000, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {1999999, "1.99M"},
        {12345678, "12.3M"},
        {123456789, "123M"},
        {1000000000, "1.00B"},
        {2147483647, "2.14B"},
    };
    for (auto [amount, shown] : cases) {
        EXPECT_EQ(Currencies::ShortBalance(amount), shown) << amount;
        // Checked apart from the expected text, so a new row that breaks the width limit fails
        // even if its text was typed to match.
        EXPECT_LE(Currencies::ShortBalance(amount).size(), 5u) << amount;
    }
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// Balances at the ends of the int range (a hand-edited or damaged file) move without wrapping.
TEST_F(WeaponsAndCurrenciesTest, BalancesAtTheEndsOfTheIntRangeSaturateOrRefuse) {
    using P = WeaponUnlocks::Purchase;
    struct Case {
        int balance, add, after;
    };
    // The first four sums would leave the int range and stop at its end. The last, INT_MIN +
    // INT_MAX, is -1 and fits, so it must come out exactly.
    const Case cases[] = {{INT_MIN, -1, INT_MIN},
                          {INT_MIN, INT_MIN, INT_MIN},
                          {INT_MAX, 1, INT_MAX},
                          {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN, INT_MAX, -1}};
    for (const Case& c : cases) {
        Prefs::SetInt("TOTAL_COINS_DUCK", c.balance);
        Currencies::Add(Currency::Coins, c.add);
        EXPECT_EQ(Currencies::Balance(Currency::Coins), c.after) << c.balance << " + " << c.add;
    }
    // Taking 5 from INT_MIN before comparing would overflow, so the refusal has to come before any
    // subtraction.
    for (int balance : {INT_MIN, INT_MIN + 1, -1}) {
        Prefs::SetInt("TOTAL_COINS_DUCK", balance);
        Prefs::DeleteKey("WEAPONS_LOCK3");
        EXPECT_EQ(WeaponUnlocks::Buy(3, Currency::Coins, {.coins = 5}), P::NotEnough);
        // A negative amount must be refused as well, since subtracting it would add to the
        // balance.
        EXPECT_FALSE(Currencies::Spend(Currency::Coins, INT_MIN));
        EXPECT_FALSE(Currencies::Spend(Currency::Coins, INT_MAX));
        EXPECT_EQ(Currencies::Balance(Currency::Coins), balance);
    }
    // Spending the whole of the largest balance is allowed and ends at exactly 0.
    Prefs::SetInt("TOTAL_COINS_DUCK", INT_MAX);
    EXPECT_TRUE(Currencies::Spend(Currency::Coins, INT_MAX));
    EXPECT_EQ(Currencies::Balance(Currency::Coins), 0);
    // Counting one more video from INT_MAX would overflow; a counter already past the target has
    // to unlock the weapon instead.
    Prefs::SetInt("WatchVideoCounter5", INT_MAX);
    EXPECT_TRUE(WeaponUnlocks::RecordUnlockVideo(5, 3));
    Prefs::SetInt("WatchVideoCounter6", INT_MIN);
    EXPECT_FALSE(WeaponUnlocks::RecordUnlockVideo(6, 3));  // counts on from the stored value
    EXPECT_EQ(WeaponUnlocks::VideoCount(6), INT_MIN + 1);
    EXPECT_TRUE(WeaponUnlocks::RecordUnlockVideo(6, INT_MIN));  // a target of no videos: the next one unlocks
    EXPECT_TRUE(WeaponUnlocks::IsUnlocked(6));
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// A balance row of another kind (a damaged or hand-edited file) is repaired to 0 once, with one log
// line, and counts from there; a sound row is never rewritten.
TEST_F(WeaponsAndCurrenciesTest, ABalanceRowOfAnotherKindIsRepairedOnceWithALogLine) {
    Log::SetEcho(false);
    struct Case {
        const char* key;
        std::function<void()> damage;
    };
    // None of the damaged values is salvaged: "55555 coins" does not become 55555, nor 12.5 become
    // 12. The order must match `currencies` below, as both are read with the same index.
    const Case cases[] = {
        {"TOTAL_COINS_DUCK", [] { Prefs::SetString("TOTAL_COINS_DUCK", "55555 coins"); }},
        {"TOTAL_DIAMONDS_DUCK", [] { Prefs::SetFloat("TOTAL_DIAMONDS_DUCK", 12.5f); }},
        {"TOTAL_VC_DUCK", [] { Prefs::SetString("TOTAL_VC_DUCK", ""); }},
    };
    const Currency currencies[] = {Currency::Coins, Currency::Diamonds, Currency::VC};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        cases[i].damage();
        // Cleared after the damage is done, so the lines counted below come from the repair alone.
        Log::Clear();
        // Reading the balance is enough to trigger the repair; no write by the caller is needed.
        EXPECT_EQ(Currencies::Balance(currencies[i]), 0);
        ASSERT_EQ(Log::Peek().size(), 1u);
        EXPECT_NE(Log::Peek()[0].find(std::string("\"") + cases[i].key + "\" held a value that is not a whole number"),
                  std::string::npos)
            << Log::Peek()[0];
        // The row itself now holds a whole number, which is why the addition and the second read
        // below log nothing more.
        EXPECT_EQ(Prefs::KindOf(cases[i].key), PrefsKind::Int);
        Currencies::Add(currencies[i], 5);
        EXPECT_EQ(Currencies::Balance(currencies[i]), 5);
        EXPECT_EQ(Log::Peek().size(), 1u) << "repaired once";
    }
    // Here the first call to meet the damaged row is Add, not Balance. It counts from 0, so the
    // 500 arrives in full.
    Prefs::SetString("TOTAL_COINS_DUCK", "x");
    Log::Clear();
    Currencies::Add(Currency::Coins, 500);  // the reward is kept; the damage is named
    EXPECT_EQ(Currencies::Balance(Currency::Coins), 500);
    EXPECT_EQ(Log::Peek().size(), 1u);
    Log::Clear();
    // The fixture does not touch the log, so the test restores the echo itself.
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rw
