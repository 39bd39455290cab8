// The whole campaign in one profile: every level of every mode won by `autoplay` in order, each in a
// run of its own on the same settings file, as a player comes back to the game; then the menu's
// achievements: every achievement that counts what the campaign plays can be claimed, once.
#include <string>
#include <vector>

#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"
#include "tests/content/autoplay/AutoPlayRun.h"

namespace rw::test {
namespace {

class Campaign : public AutoPlayRun {};

TEST_F(Campaign, AutoplayThroughEveryLevelEarnsEveryProgressionAchievement) {
    const LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    for (int mode = 0; mode < LevelTables::kModes; ++mode)
        for (size_t level = 0; level < tables.levels(mode).size(); ++level) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(level));
            const std::string unlocks = mode == 0 && level == 0
                                            ? "setpref WEAPONS_LOCK6 int 1\nsetpref WEAPONS_LOCK7 int 1\n"
                                            : "";
            const std::vector<std::string> r = Run(mode, static_cast<int>(level), mode == 3 ? 8 : 7,
                                                   unlocks + "autoplay 900\nquit\n");
            ASSERT_EQ(status, 0) << errors << (r.empty() ? "" : r.back());
            ASSERT_GE(r.size(), 2u);
            const std::string& played = r[r.size() - 2];  // autoplay's reply, before the quit's
            ASSERT_EQ(played.rfind("ok completed", 0), 0u) << played;
        }

    const std::vector<std::string> achievements = {"CompleteAllLevelsOfHuntingTrainingMode",
                                                   "Complete5LevelOfHuntingCampaignMode",
                                                   "AllLevelOfFriendsHuntingMode",
                                                   "Complete8LevelOfSniperMode",
                                                   "ShootDown50Birds",
                                                   "Kill20AnimalsInSniperHuntingMode"};
    std::string script =
        "setpref LanguageSelected int 1\nload MainMenu\nseconds 1\nclick AchievementBtn_Click\nseconds 1\n";
    for (const std::string& a : achievements)
        script += "text CounterText" + a + "\nclick ClaimBtnClick" + a + "\nseconds 0.5\ntext rewardText\n" +
                  "click AchievementRewardOk\npref ACHIEVEMENT_CLAIMED" + a + "\n";
    script += "quit\n";
    const std::vector<std::string> r = Run(1, 0, 7, script);
    ASSERT_EQ(status, 0) << errors << (r.empty() ? "" : r.back());
    ASSERT_GE(r.size(), 5 + achievements.size() * 6);
    for (size_t i = 0; i < achievements.size(); ++i) {
        SCOPED_TRACE(achievements[i]);
        const size_t at = 5 + i * 6;
        const std::string counter = r[at].substr(3);  // "ok N/N"
        EXPECT_EQ(counter.substr(0, counter.find('/')), counter.substr(counter.find('/') + 1)) << counter;
        EXPECT_EQ(r[at + 1], "ok");
        EXPECT_EQ(r[at + 3].rfind("ok YOU GOT ", 0), 0u) << r[at + 3];
        EXPECT_EQ(r[at + 5], "ok int 1");
    }
}

}  // namespace
}  // namespace rw::test
