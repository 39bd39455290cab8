#pragma once
// Kills a child process at every file write boundary of one change of the settings store, and
// compares what a restart finds with the state before and after the change.
//
// The child runs its change with SQLite's default VFS wrapped: every write, truncation, sync and
// delete of a file that the child's own thread makes is counted, and the process is killed with
// SIGKILL just before the one numbered n. Pass n = 1, 2, ... until a child finishes the change; each
// pass starts again from the same stored state. Writes of other threads (the background
// checkpoint) pass uncounted, so a pass is the same pass every time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// ThreadSanitizer cannot follow a fork of a process that has started threads (it dies in the
// child); the Release and ASan runs do the killing, so a test under it says why it skips.
#if defined(__SANITIZE_THREAD__)
#define RW_WRITEKILLS_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define RW_WRITEKILLS_UNDER_TSAN 1
#endif
#endif
#ifdef RW_WRITEKILLS_UNDER_TSAN
#define RW_SKIP_KILLS_UNDER_TSAN() GTEST_SKIP() << "a fork of a threaded process cannot run under ThreadSanitizer"
#else
#define RW_SKIP_KILLS_UNDER_TSAN() (void)0
#endif
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace rw::test {

namespace writekills {

struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_vfs* gReal = nullptr;
inline sqlite3_vfs gVfs{};
inline sqlite3_io_methods gMethods{};
// Atomic: the store's background checkpointer reaches Boundary too, on its own thread.
inline std::atomic<int> gLeft{0};  // boundaries to pass before the kill; 0: not armed
inline std::atomic<std::thread::id> gThread;

inline void Boundary() {
    if (std::this_thread::get_id() == gThread.load() && gLeft.load() > 0 && --gLeft == 0) kill(getpid(), SIGKILL);
}

inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline void Install() {
    gReal = sqlite3_vfs_find(nullptr);
    gVfs = *gReal;
    gVfs.zName = "writekills";
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        auto* k = reinterpret_cast<File*>(f);
        k->real = reinterpret_cast<sqlite3_file*>(k + 1);
        k->real->pMethods = nullptr;
        const int rc = gReal->xOpen(gReal, name, k->real, flags, out);
        k->base.pMethods = k->real->pMethods ? &gMethods : nullptr;
        return rc;
    };
    gVfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
        Boundary();
        return gReal->xDelete(gReal, name, sync);
    };
    gVfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return gReal->xAccess(gReal, name, flags, out);
    };
    gVfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return gReal->xFullPathname(gReal, name, n, out);
    };
    gMethods.iVersion = 3;
    gMethods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    gMethods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), b, n, at);
    };
    gMethods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        Boundary();
        return Real(f)->pMethods->xWrite(Real(f), b, n, at);
    };
    gMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        Boundary();
        return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    gMethods.xSync = [](sqlite3_file* f, int flags) {
        Boundary();
        return Real(f)->pMethods->xSync(Real(f), flags);
    };
    gMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* out) { return Real(f)->pMethods->xFileSize(Real(f), out); };
    gMethods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    gMethods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    gMethods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    gMethods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    gMethods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    gMethods.xDeviceCharacteristics = [](sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    gMethods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    };
    gMethods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    gMethods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    gMethods.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
    // No memory-mapped reads: a mapped page would bypass xRead, which is all this wrapper needs.
    gMethods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    };
    gMethods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    sqlite3_vfs_register(&gVfs, 1);
}

}  // namespace writekills

// One change that moves value, run against a store file at `path`.
struct KilledChange {
    // Writes the state before the change (on a fresh store at the path, in the parent).
    std::function<void()> seed;
    // Builds what the change needs, in the child, before counting starts.
    std::function<void()> prepare;
    // The change itself, in the child, counted.
    std::function<void()> change;
};

// Every stored row, one a line, as the store opened at `path` holds them.
inline std::string StoredRows(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT key || '=' || quote(value) FROM prefs ORDER BY key", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out += reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + std::string("\n");
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return out;
}

// Kills the change at each boundary in turn and checks that every restart finds the stored rows of
// before or of after, never a mix, and never before again once after was found. Returns the
// number of boundaries the change crossed.
inline int KillAtEveryWrite(const std::filesystem::path& path, const KilledChange& c) {
    const auto clear = [&] {
        for (const char* suffix : {"", "-wal", "-shm", ".bak", ".lock", ".damaged"})
            std::filesystem::remove(path.string() + suffix);
    };
    clear();
    Prefs::Open(path);
    c.seed();
    const std::string before = StoredRows(path);
    Prefs::Close();

    std::vector<std::string> found;
    for (int n = 1; n < 1000; ++n) {
        clear();
        Prefs::Open(path);
        c.seed();
        Prefs::Close();
        fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            Log::SetEcho(false);
            writekills::Install();
            Prefs::Open(path);
            if (c.prepare) c.prepare();
            writekills::gThread = std::this_thread::get_id();
            writekills::gLeft = n;
            c.change();
            writekills::gLeft = 0;
            _exit(0);  // no close: what the change wrote must already be kept
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "pass " << n << ": " << status;
        Prefs::Open(path);  // the restart, with the store's own recovery
        found.push_back(StoredRows(path));
        Prefs::Close();
        if (!killed) break;
    }
    const std::string after = found.back();
    EXPECT_NE(after, before) << "the change moved nothing";
    bool done = false;
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("killed before file write " + std::to_string(i + 1));
        EXPECT_TRUE(found[i] == before || found[i] == after)
            << "a mix: " << found[i] << "\nbefore: " << before << "\nafter:  " << after;
        if (done) {
            EXPECT_EQ(found[i], after) << "the change was undone by a later kill";
        }
        done = done || found[i] == after;
    }
    clear();
    return static_cast<int>(found.size()) - 1;
}

}  // namespace rw::test
