#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

// The background checkpoint is what moves writes from the WAL into the database file while the
// game runs. Only the outcome is asserted; the wait is a generous bound, not a timing.
TEST(PrefsCheckpointTest, WritesReachTheDatabaseFileWhileTheStoreIsOpen) {
    test::TempDir dir;
    auto store = PrefsStore::Open(dir / "prefs.db");
    for (int i = 0; i < 1200; ++i) ASSERT_TRUE(store->SetInt("K" + std::to_string(i), i));
    // Wait for a checkpoint, then until a whole wake-up interval (1 s) passes without another: the
    // thread re-arms after a partial pass, so a quiet interval means the WAL is fully copied and
    // nothing writes the file while it is copied below.
    for (int waited = 0; store->checkpoints() == 0 && waited < 400; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GE(store->checkpoints(), 1u);
    for (uint64_t seen = 0, rounds = 0; seen != store->checkpoints() && rounds < 20; ++rounds) {
        seen = store->checkpoints();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }

    // The database file alone, without its WAL, already holds the writes.
    fs::create_directories(dir / "copy");
    fs::copy_file(dir / "prefs.db", dir / "copy" / "prefs.db");
    auto copy = PrefsStore::Open(dir / "copy" / "prefs.db");
    EXPECT_EQ(copy->source(), PrefsSource::File);
    EXPECT_EQ(copy->GetInt("K0", -1), 0);
    EXPECT_EQ(copy->GetInt("K1199", -1), 1199);
}

constexpr uintmax_t kWalBound = 8u << 20;  // "a few megabytes"

uintmax_t WalSize(const fs::path& db) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(db.string() + "-wal", ec);
    return ec ? 0 : size;
}

// A writer that never pauses gives the background checkpoint no moment with the whole WAL copied.
TEST(PrefsCheckpointTest, TheWalStaysWithinAFewMegabytesUnderWritesThatNeverPause) {
    test::TempDir dir;
    const fs::path db = dir / "prefs.db";
    auto store = PrefsStore::Open(db);
    uintmax_t largest = 0;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(store->SetString("S" + std::to_string(i % 40), std::string(100 + i % 3000, 'a' + i % 26)));
        if (i % 250 == 0) largest = std::max(largest, WalSize(db));
    }
    EXPECT_LE(largest, kWalBound);
    EXPECT_GT(largest, 0u);
    EXPECT_EQ(store->GetString("S39", "").size(), 100u + 19999 % 3000);
}

// Runs killed before any background checkpoint each leave their WAL; the next start folds it in.
TEST(PrefsCheckpointTest, RunsKilledBeforeAnyCheckpointDoNotPileTheirWalsUp) {
    test::TempDir dir;
    const fs::path db = dir / "prefs.db";
    uintmax_t largest = 0;
    for (int run = 0; run < 12; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEcho(false);
            auto store = PrefsStore::Open(db);
            for (int i = 0; i < 400; ++i)
                store->SetString("RUN" + std::to_string(run) + "_" + std::to_string(i), std::string(3000, 'r'));
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        largest = std::max(largest, WalSize(db));
    }
    EXPECT_GT(largest, 0u);
    Log::SetEcho(false);
    auto store = PrefsStore::Open(db);
    Log::SetEcho(true);
    EXPECT_EQ(WalSize(db), 0u);  // folded in at the start
    for (int run = 0; run < 12; ++run) EXPECT_TRUE(store->HasKey("RUN" + std::to_string(run) + "_399")) << run;
    EXPECT_LE(largest, kWalBound);
}

}  // namespace
}  // namespace rw
