// The levels' own rules, each shown in its level: the Duck Hunting levels that take the caller away
// also take the walking stick and sprint; Deer Hunting gives the walking stick from its third level
// on. And a level the table lacks is refused at the command line, never played.
#include <string>
#include <vector>

#include "content/levels/LevelTables.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "tests/content/autoplay/AutoPlayRun.h"

namespace rw::test {
namespace {

class LevelRules : public AutoPlayRun {
protected:
    // The on-screen controls shown once the objective is read, as "true"/"false" replies per name.
    std::vector<std::string> ControlsShown(int mode, int level, const std::vector<std::string>& names) {
        std::string script = "setpref WEAPONS_LOCK7 int 1\nload GamePlay\nseconds 3\nclick ObjectiveOk\nframes 2\n";
        for (const std::string& n : names) script += "active " + n + "\n";
        script += "quit\n";
        std::vector<std::string> r = Run(mode, level, mode == 3 ? 8 : 1, script);
        EXPECT_EQ(status, 0) << errors;
        return r.size() >= 5 + names.size() ? std::vector<std::string>(r.begin() + 5, r.begin() + 5 + names.size())
                                            : std::vector<std::string>{};
    }
};

TEST_F(LevelRules, DuckHuntingLevelsFourAndNineTakeTheCallerStickAndSprintAway) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string shown = level == 4 || level == 9 ? "ok false" : "ok true";
        EXPECT_EQ(ControlsShown(1, level, {"BeepButton", "PlayerJoystick", "SprintBtn"}),
                  (std::vector<std::string>{shown, shown, shown}));
    }
}

TEST_F(LevelRules, DeerHuntingGivesTheWalkingStickFromLevelTwoOn) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(ControlsShown(3, level, {"PlayerJoystick_Deer"}),
                  std::vector<std::string>{level > 1 ? "ok true" : "ok false"});
    }
}

TEST_F(LevelRules, ALevelTheTableLacksIsRefusedAtTheCommandLineAndLogged) {
    const int count = static_cast<int>(LevelTables::Load(Application::DataPath("levels/levels.json")).levels(2).size());
    Log::Clear();
    Run(2, count, 7, "quit\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find("usage: reedwater"), std::string::npos) << errors;
    EXPECT_GE(LogCount("reedwater: --level " + std::to_string(count) + ": mode 2 has levels 0 to " +
                       std::to_string(count - 1)),
              1);
}

}  // namespace
}  // namespace rw::test
