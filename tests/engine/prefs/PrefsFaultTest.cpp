// The store under faults of its file and folder, one case a row. Each start runs in a child process,
// so that it can drop root's privileges (root writes anything), take a file-size limit or mount a
// full tmpfs of its own without touching the test process.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempDir.h"

namespace fs = std::filesystem;

namespace rw {
namespace {

constexpr uid_t kNobody = 65534;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path Beside(const fs::path& db, const char* suffix) { return fs::path(db.string() + suffix); }

// Opens read-only with plain SQLite, so the verdict does not rest on the store's own code. The
// result is "ok" for a sound file and stays "cannot open" when opening, preparing or stepping
// fails.
std::string Integrity(const fs::path& db) {
    sqlite3* h = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The text column belongs to the statement, so it is copied into out before this.
        // Finalizing a null statement does nothing, and the handle is closed even after a failed
        // open, as SQLite asks.
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return out;
}

// A killed run: settings acknowledged into the WAL, no checkpoint yet (the checkpointer waits 1 s).
void KilledWriter(const fs::path& db, const char* key) {
    pid_t child = fork();
    if (child == 0) {
        Log::SetEcho(false);
        auto s = PrefsStore::Open(db);
        for (int i = 0; i < 40; ++i) s->SetInt(key + std::to_string(i), i);
        // SIGKILL runs no destructor, so the store never closes and its WAL is not folded into the
        // file.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

enum { kNoTmpfs, kFullAtStart, kFillsMidRun };

struct Paths {
    fs::path dir, db;
};

// The defaults describe a fault the store gets over: it goes on saving and the old settings show.
// Rows are filled by position, so a new field belongs at the end, and a row that sets a late field
// spells out those before it.
struct Fault {
    const char* name;
    void (*arrange)(const Paths&);
    const char* says;        // what the log line says happened
    bool saving = true;      // saving() after the start's own write
    bool progress = true;    // the player's settings read back in the start
    bool asNobody = false;   // permissions only bind a user other than root
    rlim_t sizeLimit = 0;    // RLIMIT_FSIZE in bytes
    int tmpfs = kNoTmpfs;    // the folder becomes a small tmpfs, full at the start or from mid-run
    int starts = 1;          // processes starting at the same moment
    bool untouched = false;  // the file and its folder are left exactly as they were
};

const Fault kFaults[] = {
    {"read-only file", [](const Paths& p) { fs::permissions(p.db, fs::perms::owner_read | fs::perms::group_read); },
     "the file cannot be written: Permission denied", false, true, true},
    {"read-only folder", [](const Paths& p) { fs::permissions(p.dir, fs::perms::owner_read | fs::perms::owner_exec); },
     "cannot be written: Permission denied", false, true, true},
    {"WAL path taken by a folder", [](const Paths& p) { fs::create_directory(Beside(p.db, "-wal")); },
     "-wal is a folder", false},
    {"file-size limit", [](const Paths&) {}, "File too large", false, true, false, 4096},
    {"full disk", [](const Paths&) {}, "No space left on device", false, true, false, 0, kFullAtStart},
    {"disk fills during the run", [](const Paths&) {}, "database or disk is full", false, true, false, 0, kFillsMidRun},
    {"foreign database",
     [](const Paths& p) {
         fs::remove(p.db);
         fs::remove(Beside(p.db, ".bak"));
         fs::remove(Beside(p.db, ".lock"));
         sqlite3* h = nullptr;
         sqlite3_open(p.db.c_str(), &h);
         sqlite3_exec(h, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('someone else')", nullptr,
                      nullptr, nullptr);
         sqlite3_close(h);
     },
     "not a settings file: it is another program's database (it holds table players)", false, false, false, 0, kNoTmpfs,
     1, true},
    {"a player's text file",
     [](const Paths& p) {
         for (const char* s : {"", ".bak", ".bak.1", ".lock"}) fs::remove(Beside(p.db, s));
         WriteAll(p.db, "Shopping: bread, milk\nCall Ola at six\n");
     },
     "not a settings file: it is not an SQLite database", false, false, false, 0, kNoTmpfs, 1, true},
    {"deleted WAL",
     [](const Paths& p) {
         // The coins and the name were folded into the file when the seeding store closed, so the
         // lost WAL takes just the lost_ keys with it and progress still shows.
         KilledWriter(p.db, "lost_");
         fs::remove(Beside(p.db, "-wal"));
     },
     "its WAL was deleted"},
    {"truncated WAL",
     [](const Paths& p) {
         KilledWriter(p.db, "lost_");
         // A WAL is a 32-byte header followed by frames, each a 24-byte header and a page. With
         // 4096-byte pages, three whole frames end at 32 + 3 * 4120 = 12392 bytes, so the cut
         // falls on a frame boundary and matches the "3 of" in the log line.
         fs::resize_file(Beside(p.db, "-wal"), 32 + 3 * (4096 + 24));
     },
     "its WAL was truncated to 3 of"},
    {"foreign WAL",
     [](const Paths& p) {
         // Both databases come from the store itself, so the swapped WAL is well formed and holds
         // the right kind of table; it just does not belong to this file.
         const fs::path other = p.dir / "other.db";
         KilledWriter(other, "other_");
         KilledWriter(p.db, "lost_");
         fs::copy_file(Beside(other, "-wal"), Beside(p.db, "-wal"), fs::copy_options::overwrite_existing);
     },
     "its WAL belongs to another database"},
    {"simultaneous starts", [](const Paths&) {}, "", true, true, false, 0, kNoTmpfs, 4},
};

// Writes until the stream fails. The flush pushes each block to the file system, so a full disk
// turns up by the next write instead of lingering in the buffer. Call it only after MountTmpfs(),
// or it fills the real disk.
void Fill(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

// The folder as a small tmpfs of this process's own mount namespace, holding the store's files.
std::string MountTmpfs(const Paths& p) {
    // The mount hides what the folder held, so the files are read into memory first and written
    // back onto the tmpfs.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(p.dir))
        if (e.is_regular_file()) files[e.path().filename().string()] = ReadAll(e.path());
    // The private remount has to come before the tmpfs: with shared propagation the new mount
    // would also appear in the parent's namespace. The tmpfs goes away with the child.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", p.dir.c_str(), "tmpfs", 0, "size=256k") != 0)
        return "skipped: no tmpfs can be mounted here";
    for (const auto& [name, bytes] : files) WriteAll(p.dir / name, bytes);
    return "";
}

// One start of the game: opens the store, reads the player's settings, writes one of its own.
std::string Start(const Fault& f, const Paths& p, int index) {
    if (f.tmpfs != kNoTmpfs) {
        if (std::string why = MountTmpfs(p); !why.empty()) return why;
        if (f.tmpfs == kFullAtStart) Fill(p.dir);
    }
    // The group goes first: after setuid() the process no longer has the right to change it. A
    // test run by an ordinary user skips this, since permissions bind that user anyway.
    if (f.asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return "cannot drop root";
    if (f.sizeLimit) {
        const rlimit limit{f.sizeLimit, f.sizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot set the file-size limit";
    }
    Log::SetEcho(false);
    Log::Clear();  // lines the test process logged before the fork
    std::string problems;
    auto store = PrefsStore::Open(p.db);
    if (f.tmpfs == kFillsMidRun) Fill(p.dir);
    const bool shows = store->GetInt("TOTAL_COINS_DUCK", 0) == 1250 && store->GetString("PLAYER_NAME", "") == "Ola";
    if (shows != f.progress) problems += f.progress ? "progress does not show; " : "someone else's data shows; ";
    const std::string key = "after_" + std::to_string(index);
    // Holds for rows that cannot save too: the store must still return what was written in this
    // run.
    if (!store->SetInt(key, 7 + index) || store->GetInt(key, 0) != 7 + index) problems += "the new write is not kept; ";
    if (store->saving() != f.saving) problems += "saving() is " + std::to_string(store->saving()) + "; ";
    if (!f.saving && store->problem().empty()) problems += "no problem() for the player; ";
    std::string log;
    for (const std::string& line : Log::Peek()) log += line + "\n";
    if (log.find(f.says) == std::string::npos) problems += "the log does not say \"" + std::string(f.says) + "\"; ";
    if (f.saving && f.starts == 1 && log.empty()) problems += "nothing logged; ";
    // Checked in the child because the tmpfs is visible just here; the parent sees the folder
    // underneath it.
    if (f.tmpfs != kNoTmpfs) {
        store.reset();
        store = PrefsStore::Open(p.db);  // still on the full disk: what the file held is still there
        if (store->GetInt("TOTAL_COINS_DUCK", 0) != 1250) problems += "the file lost its settings; ";
    }
    return problems.empty() ? "" : problems + "log: " + log;
}

// Each row that can run here seeds a store, arranges the fault, releases its starts together and
// reads their reports, then examines the folder from outside.
TEST(PrefsFaultTest, EveryFaultKeepsProgressVisibleLosesNothingKeptAndSaysWhatHappened) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.name);
        if (f.tmpfs != kNoTmpfs && geteuid() != 0) {
            std::printf("[ NOTE     ] %s: needs root to mount a tmpfs; the file-size limit row covers it\n", f.name);
            continue;
        }
        test::TempDir temp;
        const Paths p{temp.path() / "share", temp.path() / "share" / "prefs.db"};
        fs::create_directories(p.dir);
        {
            Log::SetEcho(false);
            auto s = PrefsStore::Open(p.db);
            s->SetInt("TOTAL_COINS_DUCK", 1250);
            s->SetString("PLAYER_NAME", "Ola");
        }
        f.arrange(p);
        // With the files owned by the unprivileged user, the permission bits set by arrange()
        // decide, not a foreign owner. This follows arrange() so that files made there change
        // hands too.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(p.dir.c_str(), kNobody, kNobody), 0);
            for (const auto& e : fs::directory_iterator(p.dir))
                ASSERT_EQ(lchown(e.path().c_str(), kNobody, kNobody), 0);
        }
        std::map<std::string, std::string> before;
        for (const auto& e : fs::directory_iterator(p.dir))
            before[e.path().filename().string()] = e.is_regular_file() ? ReadAll(e.path()) : "";

        // The starts wait on one pipe and go together when it closes.
        int go[2], report[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(report), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < f.starts; ++i) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A reader sees end of file once the last write end is closed. Without this close
                // the child would wait on itself.
                close(go[1]);
                char c;
                (void)!read(go[0], &c, 1);
                std::string problems = Start(f, p, i);
                problems = std::to_string(i) + ": " + (problems.empty() ? "ok" : problems) + "\n";
                (void)!write(report[1], problems.data(), problems.size());
                // _exit() runs no destructors, so the child's copy of temp does not act on the
                // folder the parent still needs.
                _exit(0);
            }
            children.push_back(child);
        }
        close(go[0]);
        close(go[1]);
        // The read loop below ends when no writer is left, so the parent's own write end must go
        // first.
        close(report[1]);
        std::string reports;
        char buf[4096];
        // Drained before waitpid(): a child blocked on a full pipe would never exit.
        for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;) reports.append(buf, static_cast<size_t>(n));
        close(report[0]);
        for (pid_t c : children) {
            int status = 0;
            waitpid(c, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a start died: " << status;
        }
        if (reports.find("skipped: ") != std::string::npos) {  // root without the right to mount
            std::printf("[ NOTE     ] %s: %s", f.name, reports.c_str());
            continue;
        }
        for (int i = 0; i < f.starts; ++i)
            EXPECT_NE(reports.find(std::to_string(i) + ": ok\n"), std::string::npos) << reports;

        // Undoes the read-only folder row, so the checks below can work in the folder.
        fs::permissions(p.dir, fs::perms::owner_all);
        if (fs::is_directory(Beside(p.db, "-wal"))) fs::remove(Beside(p.db, "-wal"));
        if (f.untouched) {
            std::map<std::string, std::string> after;
            for (const auto& e : fs::directory_iterator(p.dir))
                after[e.path().filename().string()] = e.is_regular_file() ? ReadAll(e.path()) : "";
            EXPECT_TRUE(after == before) << "the folder changed";
            continue;
        }
        // Plain SQLite looks before the store opens again, so the verdict is on what the starts
        // left behind.
        EXPECT_EQ(Integrity(p.db), "ok");
        auto again = PrefsStore::Open(p.db);
        EXPECT_EQ(again->GetInt("TOTAL_COINS_DUCK", 0), 1250);
        // What a start acknowledged while saving is in the file; the others were never promised to it.
        if (f.saving) {
            // With four starts, after_0 to after_3 hold 7 to 10, so a write lost to a rival start
            // is noticed.
            for (int i = 0; i < f.starts; ++i) EXPECT_EQ(again->GetInt("after_" + std::to_string(i), 0), 7 + i) << i;
        }
        again.reset();
        EXPECT_EQ(Integrity(Beside(p.db, ".bak")), "ok");
        for (const auto& e : fs::directory_iterator(p.dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left over: " << e.path();
    }
}

}  // namespace
}  // namespace rw
