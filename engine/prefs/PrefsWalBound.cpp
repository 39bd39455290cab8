#include "engine/prefs/PrefsWalBound.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace rw {

namespace {

// The WAL's size when a wait for the background checkpoint last ran out (another instance of the
// game reading): the writer does not wait again before the WAL doubles. One store per thread.
thread_local int gGaveUpAt = 0;

}  // namespace

int PrefsWalBound::Hook(void*, sqlite3* db, const char* name, int frames) {
    if (frames < kWalFrames) return SQLITE_OK;
    if (frames < std::max(2 * kWalFrames, 2 * gGaveUpAt)) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    // Twice past it, a pass was missed: the background one held the checkpoint, which refuses a
    // second checkpointer without waiting. Wait for it (milliseconds), then start the WAL over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMs);
    int rc = SQLITE_BUSY;
    while (rc == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        rc = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        if (rc == SQLITE_BUSY) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gGaveUpAt = rc == SQLITE_BUSY ? frames : 0;
    return SQLITE_OK;
}

}  // namespace rw
