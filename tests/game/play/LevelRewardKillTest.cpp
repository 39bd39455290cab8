// A level's end pays its rewards, opens the next level and counts the achievements in one commit:
// killed before any of its file writes, a restart finds all of it or none.
#include <gtest/gtest.h>

#include "game/progress/PrefKey.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/support/WriteKills.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

TEST_F(PlayTest, ALevelsRewardsAndProgressSurviveAKillAtAnyWriteWholeOrNotAtAll) {
    Sel::SelectedMode = 1;
    Sel::SelectedLevel = 0;
    BuildAndStart(Level(5));
    gm->EnemiesKilledCounter = 5;
    std::error_code ec;
    const auto root = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    const int boundaries = KillAtEveryWrite(root / ("rw-levelkill-" + std::to_string(getpid()) + ".db"),
                                            {[] {
                                                 Prefs::SetInt(PrefKey::TotalCoins, 1200);
                                                 Prefs::SetInt(PrefKey::TotalDiamonds, 3);
                                             },
                                             {},
                                             [this] {
                                                 gm->StartRoutine(gm->LevelComplete(0));
                                                 ASSERT_TRUE(gm->LevelCompleted);
                                                 ASSERT_EQ(Prefs::GetInt("LEVELS_COMPLETED_DUCK1", 0), 1);
                                             }});
    EXPECT_GE(boundaries, 1);
    Prefs::OpenInMemory();  // as the fixture left it
}

}  // namespace
}  // namespace rw::test
