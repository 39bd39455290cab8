/*
 * Turns the economy's JSON into an EconomyTuning, checking each section as it is read. Load and
 * Parse differ only in where the text comes from: both hand the parsed root to read, which takes
 * the sections in turn and gives each list to a helper of its own. The caller's weapon count and
 * level counts supply the facts the JSON cannot prove by itself. A problem is reported through
 * fail on the node that holds it, and that ends the reading, so a caller gets a complete tuning or
 * none.
 */
#include "content/economy/EconomyTuningFile.h"

#include <set>

#include "engine/core/Json.h"

namespace rw {

namespace {

// Far above any designed figure, far below where sums of them could wrap.
constexpr int kMostPrice = 10'000'000;
constexpr int kMostVideos = 100;
constexpr const char* kEveryLevel = "every level";

// Hands back the same node it was given, so a caller can check a list and walk it in one
// expression.
const Json& readArray(const Json& j, size_t least) {
    if (!j.isArray()) j.fail("expected an array");
    if (j.size() < least) j.fail("needs at least " + std::to_string(least) + " entries");
    return j;
}

// The result is ordered by weapon index, not by file order: with three weapons, entries listed as
// 2, 0, 1 still land in out[2], out[0] and out[1].
std::vector<WeaponPrice> readWeapons(const Json& list, int weaponCount) {
    readArray(list, 1);
    std::vector<WeaponPrice> out(static_cast<size_t>(weaponCount));
    std::set<int> seen;
    for (const Json& w : list.items()) {
        // This range keeps the write into `out` below inside the vector.
        const int index = w["index"].asIntIn(0, weaponCount - 1);
        if (!seen.insert(index).second) w["index"].fail("weapon " + std::to_string(index) + " is priced twice");
        WeaponPrice& p = out[static_cast<size_t>(index)];
        p.coins = w["coins"].asIntIn(0, kMostPrice);
        p.gems = w["gems"].asIntIn(0, kMostPrice);
        p.vc = w["vc"].asIntIn(0, kMostPrice);
        p.videos = w["videos"].asIntIn(0, kMostVideos);
    }
    // Duplicates and foreign indices are already refused, so only gaps remain: with three weapons
    // and entries for 0 and 2, this fails on weapon 1, which would otherwise keep a default price.
    for (int i = 0; i < weaponCount; ++i)
        if (!seen.count(i)) list.fail("weapon " + std::to_string(i) + " of the catalogue has no price");
    return out;
}

// Unlike the weapons, shop entries keep the file's order, and their indices may have gaps.
std::vector<ShopVideoTarget> readShop(const Json& list) {
    std::vector<ShopVideoTarget> out;
    std::set<int> seen;
    for (const Json& s : readArray(list, 1).items()) {
        ShopVideoTarget t;
        t.index = s["index"].asIntIn(0, 999);
        if (!seen.insert(t.index).second) s["index"].fail("shop entry " + std::to_string(t.index) + " is listed twice");
        t.videos = s["videos"].asIntIn(1, kMostVideos);
        t.vc = s["vc"].asIntIn(1, kMostPrice);
        out.push_back(t);
    }
    return out;
}

// A number, or for an achievement that counts a mode's levels won, "every level" of that mode.
int readTarget(const Json& target, Achievements a, const EconomyTuningFile::LevelCounts& levels) {
    // A negative mode marks an achievement that counts no mode's wins; it must not index `levels`.
    const int mode = LevelWinsMode(a);
    if (mode >= 0 && target.type() == Json::Type::String) {
        if (target.asString() != kEveryLevel) target.fail(std::string("must be a number or \"") + kEveryLevel + "\"");
        return levels[static_cast<size_t>(mode)];
    }
    const int n = target.asIntIn(1, 1'000'000);
    // For a mode of 20 levels, 20 passes and 21 fails, while "every level" gives 20 and follows
    // the table when it grows.
    if (mode >= 0 && n > levels[static_cast<size_t>(mode)])
        target.fail("can never be reached: the mode has " + std::to_string(levels[static_cast<size_t>(mode)]) +
                    " levels");
    return n;
}

std::vector<AchievementReward> readAchievements(const Json& list, const EconomyTuningFile::LevelCounts& levels) {
    std::vector<AchievementReward> out;
    for (const Json& a : readArray(list, 1).items()) {
        AchievementReward r;
        const Json& name = a["name"];
        const auto value = AchievementFromName(name.asString());
        if (!value) name.fail("no achievement is named \"" + name.asString() + "\"");
        for (const AchievementReward& earlier : out)
            if (earlier.achievement == *value) name.fail("\"" + name.asString() + "\" is listed twice");
        r.achievement = *value;
        r.target = readTarget(a["target"], r.achievement, levels);
        r.amount = a["reward"].asIntIn(1, kMostPrice);
        const std::string& currency = a["currency"].asString();
        if (currency != "coins" && currency != "diamonds") a["currency"].fail("must be \"coins\" or \"diamonds\"");
        // The check above leaves two values, so false means diamonds.
        r.isCoins = currency == "coins";
        out.push_back(r);
    }
    return out;
}

std::vector<DailyPrize> readDaily(const Json& list) {
    if (!list.isArray() || list.size() != 7) list.fail("the calendar has 7 days");
    std::vector<DailyPrize> out;
    for (const Json& d : list.items()) {
        DailyPrize p;
        const bool coins = d.has("coins"), diamonds = d.has("diamonds");
        // Equal flags mean both currencies or neither, so this one test refuses both mistakes.
        if (coins == diamonds) d.fail("a day pays either \"coins\" or \"diamonds\"");
        (coins ? p.coins : p.diamonds) = d[coins ? "coins" : "diamonds"].asIntIn(1, kMostPrice);
        p.description = d["description"].asString();
        if (p.description.empty()) d["description"].fail("must not be empty");
        out.push_back(p);
    }
    return out;
}

EconomyTuning read(const Json& root, int weaponCount, const EconomyTuningFile::LevelCounts& levels) {
    // Comes first because readWeapons sizes its vector by this count and uses the count less one
    // as its highest index.
    if (weaponCount < 1) root.fail("the weapon catalogue is empty");
    EconomyTuning t;
    t.weapons = readWeapons(root["weapons"], weaponCount);
    const Json& top = root["topUps"];
    t.topUps.coins = top["coins"].asIntIn(1, kMostPrice);
    t.topUps.diamonds = top["diamonds"].asIntIn(1, kMostPrice);
    t.topUps.vc = top["vc"].asIntIn(1, kMostPrice);
    // An optional section: without it the balances keep the defaults of EconomyTuning.
    if (root.has("startingBalances")) {
        const Json& start = root["startingBalances"];
        t.starting.coins = start["coins"].asIntIn(0, kMostPrice);
        t.starting.diamonds = start["diamonds"].asIntIn(0, kMostPrice);
        t.starting.vc = start["vc"].asIntIn(0, kMostPrice);
    }
    const Json& sniper = root["sniperOffer"];
    t.sniperOfferCoins = sniper["coins"].asIntIn(1, kMostPrice);
    t.sniperOfferVc = sniper["vc"].asIntIn(1, kMostPrice);
    t.shopVideoTargets = readShop(root["shopVideoTargets"]);
    t.achievements = readAchievements(root["achievements"], levels);
    // Walks the same array as readAchievements, one push per entry, so achievementTitles[i]
    // belongs to achievements[i]. An entry without a title shows its name.
    for (const Json& a : root["achievements"].items())
        t.achievementTitles.push_back(a.getString("title", a["name"].asString()));
    t.dailyRewards = readDaily(root["dailyRewards"]);
    const Json& c = root["curve"];
    t.curve.killsPerLevel = c["killsPerLevel"].asIntIn(1, 1000);
    t.curve.firstShotgunWithinLevels = c["firstShotgunWithinLevels"].asIntIn(1, 1000);
    t.curve.snipersNotBeforeLevels = c["snipersNotBeforeLevels"].asIntIn(0, 1000);
    t.curve.mostLevelsForAWeapon = c["mostLevelsForAWeapon"].asIntIn(1, 1000);
    t.curve.mostVideosForAWeapon = c["mostVideosForAWeapon"].asIntIn(1, kMostVideos);
    // Has to stay last: a section counts as read once the code above has asked for it, so a new
    // one must be read before this line or the file is refused.
    root.refuseUnread();
    return t;
}

}  // namespace

// The parsed document is a temporary that lives until read returns, which keeps the helpers'
// references into it valid.
EconomyTuning EconomyTuningFile::Load(const std::string& path, int weaponCount, const LevelCounts& levels) {
    return read(Json::ParseFile(path), weaponCount, levels);
}

EconomyTuning EconomyTuningFile::Parse(const std::string& text, const std::string& fileName, int weaponCount,
                                       const LevelCounts& levels) {
    return read(Json::Parse(text, fileName), weaponCount, levels);
}

}  // namespace rw
