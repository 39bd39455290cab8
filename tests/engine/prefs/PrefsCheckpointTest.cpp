#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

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

}  // namespace
}  // namespace rw
