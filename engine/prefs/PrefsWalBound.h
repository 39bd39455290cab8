#pragma once
// Private to engine/prefs. The WAL's bound. A passive background checkpoint only lets the WAL start
// over from its beginning when it has copied every frame, which a writer that keeps writing never
// allows: the WAL then grows without end. Past kWalFrames (2 MB at 4 KB pages) the writer
// checkpoints itself after its commit, where nothing can append meanwhile, so the next commit
// starts the WAL over and cuts the file back to kWalBytes. Only a burst pays for it; ordinary play
// stays under it.
struct sqlite3;

namespace rw {

class PrefsWalBound {
public:
    static constexpr int kWalFrames = 500;
    static constexpr int kWalBytes = 1 << 20;
    static constexpr int kBusyMs = 2000;  // another instance of the game mid-write

    // SQLite's WAL hook for the writer's connection (sqlite3_wal_hook), called after each commit.
    static int Hook(void*, sqlite3* db, const char* name, int frames);
};

}  // namespace rw
