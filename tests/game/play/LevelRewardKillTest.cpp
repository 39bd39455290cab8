// A level's end pays its rewards, opens the next level and counts the achievements in one commit:
// killed before any of its file writes, a restart finds all of it or none.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/progress/PrefKey.h"
#include "tests/game/play/PlayTestSupport.h"
#include "tests/support/WriteKills.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

TEST_F(PlayTest, ALevelsRewardsAndProgressSurviveAKillAtAnyWriteWholeOrNotAtAll) {
    RW_SKIP_KILLS_UNDER_TSAN();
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

// A level's end, won or lost, leaves a backup generation that holds what it wrote.
TEST_F(PlayTest, ALevelsEndLeavesABackupHoldingItsRewards) {
    std::error_code ec;
    const auto root = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    const auto path = root / ("rw-levelbackup-" + std::to_string(getpid()) + ".db");
    const auto clear = [&] {
        for (const char* suffix : {"", "-wal", "-shm", ".bak", ".bak.1", ".lock"})
            std::filesystem::remove(path.string() + suffix);
    };
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        clear();
        Restart(1, 0);
        BuildAndStart(Level(5));
        Prefs::Open(path);
        Prefs::SetInt(PrefKey::TotalCoins, 1200);
        gm->EnemiesKilledCounter = 5;
        gm->StartRoutine(won ? gm->LevelComplete(0) : gm->LevelFailed(0));
        Prefs::Close();
        sqlite3* bak = nullptr;
        ASSERT_EQ(sqlite3_open_v2((path.string() + ".bak").c_str(), &bak, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(bak, "SELECT value FROM prefs WHERE key = 'TOTAL_COINS_DUCK'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), won ? 1200 + gm->totalReward - 5 * 5 : 1200);  // the diamonds aside
        sqlite3_finalize(st);
        sqlite3_close(bak);
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".bak.1"));  // the start's copy, one back
        Prefs::OpenInMemory();
    }
    clear();
}

}  // namespace
}  // namespace rw::test
