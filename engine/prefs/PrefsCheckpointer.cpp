#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"

namespace rw {
namespace {
constexpr auto kInterval = std::chrono::seconds(1);
// About 4 MB of WAL at one page per commit; bounds the WAL during bursts such as a benchmark.
constexpr uint32_t kBurst = 1000;
}  // namespace

PrefsCheckpointer::PrefsCheckpointer(const std::filesystem::path& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A connection opens the WAL only at its first read; until then a checkpoint does nothing.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Warning("prefs: cannot open a checkpoint connection to " + path.string() + ": " +
                     (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + "; the WAL is folded in at exit");
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

PrefsCheckpointer::~PrefsCheckpointer() {
    if (thread_.joinable()) {
        stop_.store(true);
        wake_.release();
        thread_.join();
    }
    sqlite3_close_v2(db_);
}

void PrefsCheckpointer::NoteWrite() {
    // Only the write that reaches the threshold wakes the thread, so the semaphore stays near 0.
    if (pending_.fetch_add(1, std::memory_order_relaxed) + 1 == kBurst) wake_.release();
}

void PrefsCheckpointer::Run() {
    bool failing = false;
    while (!stop_.load()) {
        if (wake_.try_acquire_for(kInterval))
            while (wake_.try_acquire()) {}
        if (stop_.load()) break;
        if (pending_.exchange(0, std::memory_order_relaxed) == 0) continue;
        int walFrames = 0, copied = 0;
        int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copied);
        // A partial or busy pass leaves frames behind; come back for them even if no write follows.
        if (rc == SQLITE_BUSY || (rc == SQLITE_OK && (walFrames < 0 || copied < walFrames)))
            pending_.fetch_add(1, std::memory_order_relaxed);
        if (rc == SQLITE_OK) {
            failing = false;
            checkpoints_.fetch_add(1, std::memory_order_relaxed);
        } else if (rc != SQLITE_BUSY && !failing) {
            failing = true;  // one line per run of failures, not one a second
            Log::Warning(std::string("prefs: checkpoint failed: ") + sqlite3_errmsg(db_));
        }
    }
}

}  // namespace rw
