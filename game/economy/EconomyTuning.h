#pragma once
// The designer-tuned figures of the economy: what each weapon costs, what a rewarded video, a shop
// video target, an achievement and a calendar day pay. Read from data/economy.json at start (see
// content/economy); the design behind the figures is written down beside that file.
#include <string>
#include <vector>

#include "game/progress/Achievements.h"

namespace rw {

enum class Currency { Coins, Diamonds, VC };

struct WeaponPrice {
    int coins = 0, gems = 0, vc = 0;
    int videos = 0;  // rewarded videos that unlock it; 0 = free
};

struct ShopVideoTarget {
    int index = 0;   // keys its stored count ("WATHVIDEOVC" + index)
    int videos = 1;  // TotalVideoTarget
    int vc = 500;    // AmountToReward
};

struct AchievementReward {
    Achievements achievement = Achievements::SecondDayReward;
    int target = 1;       // the count that earns it, >= 1
    int amount = 0;       // paid on the claim, >= 0
    bool isCoins = true;  // else diamonds
};

struct DailyPrize {
    int coins = 0, diamonds = 0;  // one of them
    std::string description;      // the calendar tile's text
};

// What one rewarded top-up pays.
struct TopUps {
    int coins = 500, diamonds = 5, vc = 5;
};

// What a new profile starts with.
struct StartingBalances {
    int coins = 0, diamonds = 0, vc = 0;
};

// The design's own limits, checked against the figures by the tests.
struct EconomyCurve {
    int killsPerLevel = 5;             // a typical level's kills, for "levels of play" sums
    int firstShotgunWithinLevels = 3;  // levels of play that buy the first shotgun, at most
    int snipersNotBeforeLevels = 6;    // levels of play before a sniper rifle is in reach, at least
    int mostLevelsForAWeapon = 30;     // levels of play any weapon costs, at most
    int mostVideosForAWeapon = 15;     // rewarded videos any weapon costs, at most
};

struct EconomyTuning {
    std::vector<WeaponPrice> weapons;  // by weapon index
    TopUps topUps;
    StartingBalances starting;
    int sniperOfferCoins = 30000, sniperOfferVc = 20;  // the first sniper rifle's offer price, >= 0
    std::vector<ShopVideoTarget> shopVideoTargets;
    std::vector<AchievementReward> achievements;
    std::vector<std::string> achievementTitles;  // what the list calls each, same order
    std::vector<DailyPrize> dailyRewards;        // by day, 1-based day = index + 1
    EconomyCurve curve;

    // The entry of `a`, or null when the list has none.
    const AchievementReward* Find(Achievements a) const;
    const ShopVideoTarget* FindShopTarget(int index) const;
};

}  // namespace rw
