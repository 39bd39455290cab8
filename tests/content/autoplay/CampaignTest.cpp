// The whole campaign in one profile, every level of every mode won by `autoplay` in order, then the
// menu's achievements: every achievement that counts levels won can be claimed, each paying once.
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
    std::string script = "setpref LanguageSelected int 1\nsetpref WEAPONS_LOCK6 int 1\nsetpref WEAPONS_LOCK7 int 1\n";
    int levels = 0;
    for (int mode = 0; mode < LevelTables::kModes; ++mode)
        for (size_t level = 0; level < tables.levels(mode).size(); ++level, ++levels)
            script += "set SelectedMode " + std::to_string(mode) + "\nset SelectedLevel " + std::to_string(level) +
                      "\nset selectWeapon " + (mode == 3 ? "8" : "7") + "\nload GamePlay\nautoplay 900\n";
    const std::vector<std::string> achievements = {"CompleteAllLevelsOfHuntingTrainingMode",
                                                   "Complete5LevelOfHuntingCampaignMode",
                                                   "AllLevelOfFriendsHuntingMode",
                                                   "Complete8LevelOfSniperMode",
                                                   "ShootDown50Birds",
                                                   "Kill20AnimalsInSniperHuntingMode"};
    script += "load MainMenu\nseconds 1\nclick AchievementBtn_Click\nseconds 1\n";
    for (const std::string& a : achievements)
        script += "text CounterText" + a + "\nclick ClaimBtnClick" + a + "\nseconds 0.5\ntext rewardText\n" +
                  "click AchievementRewardOk\npref ACHIEVEMENT_CLAIMED" + a + "\n";
    script += "quit\n";

    const std::vector<std::string> r = Run(0, 0, 7, script);
    ASSERT_EQ(status, 0) << errors << (r.empty() ? "" : r.back());
    const size_t first = 3 + static_cast<size_t>(levels) * 5;  // the replies before the menu's
    ASSERT_GE(r.size(), first + 4 + achievements.size() * 6);
    for (int l = 0; l < levels; ++l) {
        const std::string& played = r[3 + static_cast<size_t>(l) * 5 + 4];
        EXPECT_EQ(played.rfind("ok completed", 0), 0u) << "level " << l << ": " << played;
    }
    for (size_t i = 0; i < achievements.size(); ++i) {
        SCOPED_TRACE(achievements[i]);
        const size_t at = first + 4 + i * 6;
        const std::string counter = r[at].substr(3);  // "ok N/N"
        EXPECT_EQ(counter.substr(0, counter.find('/')), counter.substr(counter.find('/') + 1)) << counter;
        EXPECT_EQ(r[at + 1], "ok");
        EXPECT_EQ(r[at + 3].rfind("ok YOU GOT ", 0), 0u) << r[at + 3];
        EXPECT_EQ(r[at + 5], "ok int 1");
    }
}

}  // namespace
}  // namespace rw::test
