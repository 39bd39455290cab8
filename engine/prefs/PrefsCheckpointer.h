#pragma once
// Private to engine/prefs. Runs SQLite's WAL checkpoints for one database file on a thread of its
// own, with its own connection, so no write on the main thread ever pays for one.
//
// Wakes about once a second of real time, and early after a burst of writes, and checkpoints when
// there were writes since the last time. Passive checkpoints only: it never waits for the writer.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <semaphore>
#include <thread>

struct sqlite3;

namespace rw {

class PrefsCheckpointer {
public:
    // Opens its own connection to `path` (a WAL-mode database that must already exist). If that
    // fails it logs one line and does nothing; the WAL is then folded in when the store closes.
    explicit PrefsCheckpointer(const std::filesystem::path& path);
    // Stops the thread, waits for a checkpoint in progress, closes the connection.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Called by the writer after each commit. Lock-free; never blocks.
    void NoteWrite();

    // Checkpoints completed so far (for tests and benchmarks).
    uint64_t checkpoints() const { return checkpoints_.load(std::memory_order_relaxed); }

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::atomic<uint32_t> pending_{0};
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> checkpoints_{0};
    std::counting_semaphore<> wake_{0};
    std::thread thread_;
};

}  // namespace rw
