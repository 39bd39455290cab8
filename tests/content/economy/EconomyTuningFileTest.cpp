/*
 * Checks the economy data two ways: the shipped economy.json against the limits in its own curve
 * section, and the parser against small texts built in memory. The shipped figures are judged
 * together with the weapon catalogue and the gameplay rewards, by turning each price into levels
 * to play or videos to watch. The parser tests start from one valid text and change a single piece
 * of it, so a failure points at that piece. All of them share the same level counts, except where
 * a count is itself under test.
 */
#include "content/economy/EconomyTuningFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/gameplay/GameplayTuning.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {
namespace {

// A tutorial of 6 levels and 10 in each hunting mode.
const EconomyTuningFile::LevelCounts kLevels{6, 10, 10, 10};

// Rounds up, since a level played in part pays for nothing: a price of 501 at 250 a level gives
// (501 + 249) / 250 = 3. A price of zero or less costs no levels. perLevel must not be zero when
// there is a price.
int LevelsFor(int price, int perLevel) { return price <= 0 ? 0 : (price + perLevel - 1) / perLevel; }

TEST(EconomyTuningFileTest, TheShippedFiguresKeepTheDesignedCurve) {
    const auto weapons = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    const EconomyTuning e = EconomyTuningFile::Load(Application::DataPath("economy.json"), int(weapons.size()),
                                                    kLevels);
    const RewardRates r = GameplayTuning::Load(Application::DataPath("gameplay.json")).rewards;
    const int kills = e.curve.killsPerLevel;
    // Income of one won level with the curve's number of kills. With a level reward of 100, 20 a
    // kill and 5 kills it would be 200 coins. Gems come from kills alone.
    const int coinsPerLevel = r.levelReward + r.accuracyPerKill * kills;
    const int gemsPerLevel = r.appreciationPerKill * kills;
    // These stop the test before the incomes are used as divisors in LevelsFor.
    ASSERT_GT(coinsPerLevel, 0);
    ASSERT_GT(gemsPerLevel, 0);

    // The starting values lose to the first real price on either side: -1 marks that no shotgun
    // has been found yet, and 1 << 30 is there to be undercut by a sniper's price.
    int firstShotgun = -1, dearestOther = 0, cheapestSniper = 1 << 30;
    // The last priced weapon of each class, indexed by the sniper flag: 0 for the others, 1 for
    // snipers. Prices must not fall within a class in catalogue order, while a cheaper weapon of
    // the other class may stand in between.
    WeaponPrice previous[2];
    for (size_t i = 0; i < weapons.size(); ++i) {
        SCOPED_TRACE(weapons[i].name);
        const WeaponPrice& p = e.weapons[i];
        const bool sniper = weapons[i].sniper;
        const int coinLevels = LevelsFor(p.coins, coinsPerLevel), gemLevels = LevelsFor(p.gems, gemsPerLevel);
        EXPECT_LE(coinLevels, e.curve.mostLevelsForAWeapon);
        EXPECT_LE(gemLevels, e.curve.mostLevelsForAWeapon);
        EXPECT_LE(p.videos, e.curve.mostVideosForAWeapon);
        // The vc price is measured in videos, each paying one top-up: 20 vc at 5 a video is 4
        // videos.
        EXPECT_LE(LevelsFor(p.vc, e.topUps.vc), e.curve.mostVideosForAWeapon);
        // Free means nothing is asked in any of the four ways. Such a weapon skips the order check
        // and leaves the previous price as it was.
        const bool free = p.coins == 0 && p.gems == 0 && p.vc == 0 && p.videos == 0;
        if (!free) {  // a priced weapon can be had every way, none of them nothing
            EXPECT_GT(p.coins, 0);
            EXPECT_GT(p.gems, 0);
            EXPECT_GT(p.vc, 0);
            EXPECT_GT(p.videos, 0);
            EXPECT_GE(p.coins, previous[sniper].coins);
            EXPECT_GE(p.gems, previous[sniper].gems);
            EXPECT_GE(p.vc, previous[sniper].vc);
            EXPECT_GE(p.videos, previous[sniper].videos);
            previous[sniper] = p;
        }
        if (sniper) {
            EXPECT_GE(coinLevels, e.curve.snipersNotBeforeLevels);
            cheapestSniper = std::min(cheapestSniper, p.coins);
        } else {
            dearestOther = std::max(dearestOther, p.coins);
            // The first non-sniper in catalogue order that fires more than one projectile a shot
            // counts as the first shotgun.
            if (firstShotgun < 0 && weapons[i].projectiles > 1) firstShotgun = int(i);
        }
    }
    // Must hold before the index is used below, as -1 would read outside the prices.
    ASSERT_GE(firstShotgun, 0);
    EXPECT_LE(LevelsFor(e.weapons[firstShotgun].coins, coinsPerLevel), e.curve.firstShotgunWithinLevels);
    EXPECT_LE(LevelsFor(e.weapons[firstShotgun].gems, gemsPerLevel), e.curve.firstShotgunWithinLevels);
    EXPECT_GT(cheapestSniper, dearestOther);
    // The offer is held to the same earliest level as the snipers' normal prices, so a discount
    // can't bring one forward.
    EXPECT_GE(LevelsFor(e.sniperOfferCoins, coinsPerLevel), e.curve.snipersNotBeforeLevels);
    EXPECT_LE(LevelsFor(e.sniperOfferVc, e.topUps.vc), e.curve.mostVideosForAWeapon);
    for (const ShopVideoTarget& s : e.shopVideoTargets)  // a target pays at least what its videos would as top-ups
        EXPECT_GE(s.vc, s.videos * e.topUps.vc) << s.index;
    EXPECT_EQ(e.dailyRewards.size(), 7u);
    // Every achievement the game counts has an entry; the one nothing counts has none.
    for (int a = 0; a < kAchievementCount; ++a)
        EXPECT_EQ(e.Find(Achievements(a)) != nullptr, Achievements(a) != Achievements::RewardedVideoClaim) << a;
}

// Builds a whole economy text around the given weapons. A non-empty rest replaces all the other
// sections, not just the one it names.
std::string File(const std::string& weapons, const std::string& rest = "") {
    const std::string defaults = R"("topUps": {"coins": 500, "diamonds": 5, "vc": 5},
  "sniperOffer": {"coins": 30000, "vc": 20},
  "shopVideoTargets": [{"index": 0, "videos": 1, "vc": 5}],
  "achievements": [{"name": "ShootDown50Birds", "target": 50, "reward": 100, "currency": "coins"}],
  "dailyRewards": [{"coins": 1, "description": "a"}, {"diamonds": 2, "description": "b"},
    {"coins": 3, "description": "c"}, {"coins": 4, "description": "d"}, {"coins": 5, "description": "e"},
    {"coins": 6, "description": "f"}, {"coins": 7, "description": "g"}],
  "curve": {"killsPerLevel": 5, "firstShotgunWithinLevels": 3, "snipersNotBeforeLevels": 6,
    "mostLevelsForAWeapon": 30, "mostVideosForAWeapon": 15})";
    return "{\n  \"weapons\": " + weapons + ",\n  " + (rest.empty() ? defaults : rest) + "\n}";
}

// A free weapon and a priced one. The four prices differ, so a figure read into the wrong field
// shows up.
const std::string kTwo =
    R"([{"index": 0, "coins": 0, "gems": 0, "vc": 0, "videos": 0}, {"index": 1, "coins": 9, "gems": 8, "vc": 7, "videos": 6}])";

TEST(EconomyTuningFileTest, ReadsEveryFigure) {
    const EconomyTuning e = EconomyTuningFile::Parse(File(kTwo), "economy.json", 2, kLevels);
    ASSERT_EQ(e.weapons.size(), 2u);
    EXPECT_EQ(e.weapons[1].coins, 9);
    EXPECT_EQ(e.weapons[1].gems, 8);
    EXPECT_EQ(e.weapons[1].vc, 7);
    EXPECT_EQ(e.weapons[1].videos, 6);
    EXPECT_EQ(e.topUps.diamonds, 5);
    EXPECT_EQ(e.sniperOfferVc, 20);
    ASSERT_NE(e.FindShopTarget(0), nullptr);
    EXPECT_EQ(e.FindShopTarget(0)->vc, 5);
    const AchievementReward* a = e.Find(Achievements::ShootDown50Birds);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->target, 50);
    EXPECT_TRUE(a->isCoins);
    // A day names one currency, and the other stays at 0.
    EXPECT_EQ(e.dailyRewards[1].diamonds, 2);
    EXPECT_EQ(e.dailyRewards[1].coins, 0);
    EXPECT_EQ(e.dailyRewards[6].description, "g");
}

TEST(EconomyTuningFileTest, BadFiguresNameTheFileLineAndField) {
    struct Case {
        std::string text, message;
    };
    const std::string two = kTwo;
    // Changes the first match only, in a copy. If the pattern is absent, replace throws
    // std::out_of_range, so an outdated pattern can't pass unnoticed as an unchanged text.
    auto swap = [](std::string s, const std::string& from, const std::string& to) {
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each text has one thing wrong for a catalogue of two weapons and modes of 10 levels. Index 2
    // is thus just past the end, and a target of 11 levels can't be reached.
    const Case cases[] = {
        {File(R"([{"index": 0, "coins": 0, "gems": 0, "vc": 0, "videos": 0}])"),
         "weapon 1 of the catalogue has no price"},
        {File(swap(two, "\"index\": 1", "\"index\": 0")), "priced twice"},
        {File(swap(two, "\"index\": 1", "\"index\": 2")), "weapons[1].index: must be from 0 to 1"},
        {File(swap(two, "\"coins\": 9", "\"coins\": -9")), "weapons[1].coins: must be from 0"},
        {File(swap(two, "\"videos\": 6", "\"videos\": 1000")), "weapons[1].videos"},
        {File(swap(two, "\"gems\": 8, ", "")), "gems"},
        {swap(File(two), "\"ShootDown50Birds\"", "\"ShootDown50Bird\""), "no achievement is named"},
        {swap(File(two), "\"currency\": \"coins\"", "\"currency\": \"gold\""), "achievements[0].currency"},
        {swap(File(two), "\"target\": 50", "\"target\": 0"), "achievements[0].target"},
        {swap(File(two), "{\"coins\": 7, \"description\": \"g\"}", "{\"description\": \"g\"}"),
         "either \"coins\" or \"diamonds\""},
        {swap(File(two), ", {\"coins\": 7, \"description\": \"g\"}", ""), "the calendar has 7 days"},
        {swap(File(two), "\"videos\": 1, \"vc\": 5", "\"videos\": 0, \"vc\": 5"), "shopVideoTargets[0].videos"},
        {swap(File(two), "\"vc\": 20", "\"vc\": 20.5"), "sniperOffer.vc"},
        {File(two, "\"topUps\": {}"), "topUps"},
        {swap(File(two), "\"ShootDown50Birds\", \"target\": 50", "\"ShootDown50Birds\", \"target\": \"every level\""),
         "achievements[0].target"},
        {swap(File(two), "\"ShootDown50Birds\", \"target\": 50", "\"Complete8LevelOfSniperMode\", \"target\": 11"),
         "achievements[0].target: can never be reached: the mode has 10 levels"},
        {swap(File(two), "\"ShootDown50Birds\", \"target\": 50",
              "\"AllLevelOfFriendsHuntingMode\", \"target\": \"all\""),
         "achievements[0].target: must be a number or \"every level\""},
    };
    for (const Case& c : cases) {
        try {
            EconomyTuningFile::Parse(c.text, "economy.json", 2, kLevels);
            // Reached only when Parse accepts the bad text; the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DataError& e) {
            const std::string what = e.what();
            // rfind from position 0 matches only at the start, so the message must open with the
            // file's name. The case's fragment may stand anywhere after it.
            EXPECT_EQ(what.rfind("economy.json:", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

// An achievement that counts a mode's levels won takes "every level" from the level tables, so a
// level added to the data raises the target with it.
TEST(EconomyTuningFileTest, EveryLevelIsTheModesLevelCount) {
    const std::string text = File(kTwo);
    const std::string from = R"("name": "ShootDown50Birds", "target": 50)";
    std::string every = text;
    every.replace(every.find(from), from.size(), R"("name": "AllLevelOfFriendsHuntingMode", "target": "every level")");
    // 10 alone would prove little, as the neighbouring modes have 10 levels too. With 11 the
    // target can only have come from the third count.
    for (int birds : {10, 11}) {
        const EconomyTuning e = EconomyTuningFile::Parse(every, "economy.json", 2, {6, 10, birds, 10});
        ASSERT_NE(e.Find(Achievements::AllLevelOfFriendsHuntingMode), nullptr);
        EXPECT_EQ(e.Find(Achievements::AllLevelOfFriendsHuntingMode)->target, birds);
    }
}

}  // namespace
}  // namespace rw
