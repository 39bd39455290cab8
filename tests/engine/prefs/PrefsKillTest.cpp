/*
 * Forks a child that writes settings into a store without end, kills it with SIGKILL, and checks
 * from the parent that the writes which had returned can still be read and that the database is
 * sound. The child sends a write's index through a pipe after that write has returned, so the
 * highest index the parent reads marks what the store must have kept. The parent drains the pipe
 * to end of file, reaps the child and then opens the database, in that order, because acks can
 * still sit in the pipe after the kill.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace rw {
namespace {

std::string Key(int32_t i) { return "KILL_" + std::to_string(i); }
std::string Key(const std::string& prefix, int32_t i) { return prefix + std::to_string(i); }
// Never -1 for an index from 0 up, so a read with default -1 cannot mistake a missing key for a
// stored one: index 0 gives 1, index 3 gives 22.
int32_t Value(int32_t i) { return i * 7 + 1; }

// Writes until killed, reporting each write that returned through the pipe.
[[noreturn]] void WriteForever(const std::filesystem::path& path, int out, const std::string& prefix = "KILL_") {
    Log::SetEcho(false);
    auto store = PrefsStore::Open(path);
    for (int32_t i = 0;; ++i) {
        // _exit skips the exit handlers and buffered output the child inherited from the test
        // process. The code reaches the parent in the wait status, where Linux shows 3 as 768.
        if (!store->SetInt(Key(prefix, i), Value(i))) _exit(3);
        store->SetString("LAST", std::string(64 + i % 512, 'a' + i % 26));  // WAL frames of varied size
        if (write(out, &i, sizeof i) != sizeof i) _exit(4);
    }
}

TEST(PrefsKillTest, KilledWriterLosesNoReturnedWriteAndLeavesASoundFile) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    // Kill points inside the first burst, across a background checkpoint, and well after.
    for (int32_t killAfter : {700, 2600, 6100}) {
        SCOPED_TRACE(killAfter);
        std::filesystem::remove(path);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteForever(path, fds[1]);
        }
        // If the parent kept its copy of the write end open, the read loop would never see end of
        // file after the child's death and would hang.
        close(fds[1]);

        int32_t acked = -1, i = 0;
        bool killed = false;
        while (read(fds[0], &i, sizeof i) == sizeof i) {
            ASSERT_EQ(i, acked + 1);
            acked = i;
            if (!killed && acked + 1 >= killAfter) {
                kill(child, SIGKILL);  // the child is mid-write; acks already in the pipe still arrive
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited by itself: " << status;
        ASSERT_GE(acked + 1, killAfter);

        sqlite3* db = nullptr;
        // Plain SQLite opens the file first and replays the WAL the dead writer left, so damage
        // shows here before PrefsStore gets a chance to repair it.
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
        sqlite3_finalize(st);
        sqlite3_close(db);

        auto store = PrefsStore::Open(path);
        EXPECT_EQ(store->source(), PrefsSource::File);
        int lost = 0;
        for (int32_t k = 0; k <= acked; ++k) lost += store->GetInt(Key(k), -1) != Value(k);
        EXPECT_EQ(lost, 0) << "of " << acked + 1 << " returned writes";
    }
}

// Gives "ok" for a sound file, the first problem found for a damaged one, and "cannot open" when
// the open, the prepare or the step fails. The text is copied before finalize, which frees
// SQLite's buffer.
std::string Integrity(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Kills at moments drawn from a fixed seed, on one file that lives through them all: inside the
// open (integrity check, backup copy), between writes, inside a write or a background checkpoint.
TEST(PrefsKillTest, KillsAtRandomMomentsLoseNoReturnedWriteOfAnyRun) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    std::mt19937 random(19);
    std::uniform_int_distribution<int> openUs(0, 20000), afterAck(0, 1200), extraUs(0, 500);
    constexpr int kRuns = 40;
    std::vector<int32_t> acked(kRuns, -1);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Indexes start at 0 again in each run, so the run number in the key keeps a later run
            // from overwriting, and so hiding, an earlier loss: RUN7_12 holds 85.
            WriteForever(path, fds[1], "RUN" + std::to_string(run) + "_");
        }
        close(fds[1]);
        // Odd runs die some microseconds after the start, most inside the open; even ones a little
        // after a drawn number of returned writes.
        int32_t i = 0;
        if (run % 2 == 1) {
            usleep(static_cast<useconds_t>(openUs(random)));
        } else {
            // A target of 0 still waits for one ack, since the count starts at -1. Run 0 is even,
            // so the file exists before run 1 can be killed inside its open.
            const int32_t target = afterAck(random);
            while (acked[run] < target && read(fds[0], &i, sizeof i) == sizeof i) acked[run] = i;
            usleep(static_cast<useconds_t>(extraUs(random)));
        }
        // A child that had already exited stays a zombie until waitpid, so this cannot hit another
        // process, and the status check below still reports the early exit.
        kill(child, SIGKILL);
        while (read(fds[0], &i, sizeof i) == sizeof i) acked[run] = i;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited by itself: " << status;
        ASSERT_EQ(Integrity(path), "ok");
    }
    Log::SetEcho(false);
    auto store = PrefsStore::Open(path);
    Log::SetEcho(true);
    EXPECT_EQ(store->source(), PrefsSource::File);
    int lost = 0, total = 0, killedBeforeAWrite = 0;
    for (int run = 0; run < kRuns; ++run) {
        killedBeforeAWrite += acked[run] < 0;
        for (int32_t k = 0; k <= acked[run]; ++k, ++total)
            lost += store->GetInt(Key("RUN" + std::to_string(run) + "_", k), -1) != Value(k);
    }
    EXPECT_EQ(lost, 0) << "of " << total << " returned writes";
    std::printf("[ NOTE     ] %d killed runs, %d before their first write; %d returned writes, %d lost\n", kRuns,
                killedBeforeAWrite, total, lost);
}

}  // namespace
}  // namespace rw
