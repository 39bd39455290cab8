// Every level played headless by `autoplay` through the real start-up, each to its completion panel,
// with the stored progress, rewards and achievement counters checked after it. The autopilot's hand
// is a player's, off by about a degree on every shot (less through a zoom, as a hand is). Each row starts from
// the settings a player who won every earlier level of the mode would have, so the rows are
// independent and run side by side.
#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"
#include "tests/content/autoplay/AutoPlayRun.h"

namespace rw::test {
namespace {

struct LevelRow {
    int mode;
    int level;
};

const char* const kModeNames[] = {"Tutorial", "DuckHunting", "BirdsHunting", "DeerHunting"};

constexpr int kHandErrorDegrees = 1;

// The weapon number a player brings: the hunting rifle on foot, the first sniper rifle for deer.
int WeaponFor(int mode) { return mode == 3 ? 8 : 7; }

// The mode's achievement counter after its first `won` levels were won: the tutorial's is set by the
// fifth, the hunting modes' count every level won, the last one included.
int ProgressAchievement(int mode, int won) { return mode == 0 ? (won >= 5 ? 1 : 0) : won; }
const char* ProgressAchievementKey(int mode) {
    static const char* const keys[] = {
        "ACHIEVEMENTCompleteAllLevelsOfHuntingTrainingMode", "ACHIEVEMENTComplete5LevelOfHuntingCampaignMode",
        "ACHIEVEMENTAllLevelOfFriendsHuntingMode", "ACHIEVEMENTComplete8LevelOfSniperMode"};
    return keys[mode];
}
// Kills feed one counter by mode; the tutorial's feed none.
const char* KillAchievementKey(int mode) {
    return mode == 3   ? "ACHIEVEMENTKill20AnimalsInSniperHuntingMode"
           : mode == 0 ? nullptr
                       : "ACHIEVEMENTShootDown50Birds";
}

std::string IntPref(const std::string& key, int value) {
    return "setpref " + key + " int " + std::to_string(value) + "\n";
}

class AllLevels : public AutoPlayRun, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(AllLevels, AutoplayWinsTheLevelAndItsRewardsProgressAndCountersAreStored) {
    const LevelRow row = GetParam();
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    const int count = static_cast<int>(tables.levels(row.mode).size());
    ASSERT_LT(row.level, count);
    const LevelRecord& record = tables.levels(row.mode)[static_cast<size_t>(row.level)];
    const int target = record.target;
    // A level with nothing to shoot (the tutorial's rides) is won by its cut-scenes, with no kill.
    const int kills = record.hasBirds || record.hasBottles || record.hasDeer ? target : 0;
    const std::string progressKey = "LEVELS_COMPLETED_DUCK" + std::to_string(row.mode);
    const char* killKey = KillAchievementKey(row.mode);

    std::string script = IntPref("WEAPONS_LOCK6", 1) + IntPref("WEAPONS_LOCK7", 1) + IntPref(progressKey, row.level) +
                         IntPref(ProgressAchievementKey(row.mode), ProgressAchievement(row.mode, row.level)) +
                         IntPref("TOTAL_COINS_DUCK", 1000) + IntPref("TOTAL_DIAMONDS_DUCK", 10) +
                         (killKey ? IntPref(killKey, 3) : "") + "load GamePlay\n";
    const size_t at = static_cast<size_t>(std::count(script.begin(), script.end(), '\n'));  // autoplay's reply
    script += "autoplay 900 " + std::to_string(kHandErrorDegrees) + "\nactive CompletePanel\npref " + progressKey +
              "\npref " + ProgressAchievementKey(row.mode) + "\npref TOTAL_COINS_DUCK\npref TOTAL_DIAMONDS_DUCK\n" +
              (killKey ? "pref " + std::string(killKey) + "\n" : "") + "weapon\nquit\n";
    const std::vector<std::string> r = Run(row.mode, row.level, WeaponFor(row.mode), script);
    ASSERT_EQ(status, 0) << errors << (r.empty() ? "" : r.back());
    ASSERT_GT(r.size(), at + 5);
    EXPECT_EQ(r[at].substr(0, r[at].find(" seconds ")), "ok completed kills " + std::to_string(kills));
    // Every kill took a pull of the trigger.
    const size_t shotsAt = r[at].find(" shots ");
    ASSERT_NE(shotsAt, std::string::npos) << r[at];
    EXPECT_GE(std::stoi(r[at].substr(shotsAt + 7)), kills) << r[at];
    EXPECT_EQ(r[at + 1], "ok true");
    // Only a first completion of the newest level unlocks the next, and never past the mode's last.
    const int won = std::min(row.level + 1, count - 1);
    EXPECT_EQ(r[at + 2], "ok int " + std::to_string(won));
    EXPECT_EQ(r[at + 3], "ok int " + std::to_string(ProgressAchievement(row.mode, row.level + 1)));
    EXPECT_EQ(r[at + 4], "ok int " + std::to_string(1000 + 2000 + 200 * kills));
    EXPECT_EQ(r[at + 5], "ok int " + std::to_string(10 + 5 * kills));
    if (killKey) {
        EXPECT_EQ(r[at + 6], "ok int " + std::to_string(3 + kills));
    }
    // The gun the father hands over in tutorial levels 1 to 4 was taken and is in hand.
    if (row.mode == 0 && row.level >= 1 && row.level <= 4) {
        EXPECT_EQ(r[r.size() - 2].rfind("ok slot " + std::to_string(row.level + 1) + " ", 0), 0u) << r[r.size() - 2];
    }
}

// One row per level.
std::vector<LevelRow> Rows() {
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    std::vector<LevelRow> rows;
    for (int mode = 0; mode < 4; ++mode)
        for (int level = 0; level < static_cast<int>(tables.levels(mode).size()); ++level)
            rows.push_back({mode, level});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, AllLevels, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<LevelRow>& i) {
                             return std::string(kModeNames[i.param.mode]) + std::to_string(i.param.level);
                         });

}  // namespace
}  // namespace rw::test
