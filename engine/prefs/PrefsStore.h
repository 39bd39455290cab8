#pragma once
// The key-value settings store: 32-bit integers, 32-bit floats and strings under string keys, kept in
// an SQLite file (WAL mode) or in memory.
//
// Durability: every Set/Delete is one committed transaction written to the WAL with write() before
// the call returns, so a process killed right after keeps it. The WAL is not fsynced per write
// (synchronous=NORMAL): an fsync costs ~0.3 ms on our disks and a write must stay well under that.
// A power cut can therefore lose the writes since the last checkpoint, never corrupt the file.
//
// Checkpoints: SQLite's automatic checkpoint is off, because it runs inside the commit that crosses
// the threshold and stalls that write ~10 ms. A background thread with its own connection runs a
// passive checkpoint (which syncs the WAL, then the database) about once a second of real time when
// there were writes, and sooner during bursts. The thread touches nothing but its own connection.
//
// Recovery at open: the file is integrity-checked; a good file is copied to FILE.bak. A damaged,
// garbage or truncated file is moved aside to FILE.damaged (FILE.damaged.1, ... when taken), and
// the store is restored from FILE.bak, or starts fresh when the backup is missing or damaged. A
// location that cannot be written gives an in-memory store. Each case logs exactly one line.
//
// Threads: one store is used from one thread (the main thread). Not copyable or movable.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rw {

class PrefsCheckpointer;
struct PrefsStatements;

// Where the data of an opened store came from.
enum class PrefsSource {
    File,               // the file at the path, as found (or newly created)
    RestoredFromBackup, // the file was damaged and moved aside; contents are FILE.bak's
    FreshAfterDamage,   // the file was damaged and moved aside; no usable backup, so empty
    MemoryFallback,     // the location could not be written; in memory, lost at exit
    Memory,             // asked for in memory (tests)
};

class PrefsStore {
public:
    // Opens (creating folders and file as needed) the store at `path`. Never fails: damage and
    // unwritable locations are handled as described above. An empty path gives MemoryFallback.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& path);
    static std::unique_ptr<PrefsStore> OpenInMemory();

    // $XDG_DATA_HOME/reedwater/prefs.db, else ~/.local/share/reedwater/prefs.db; empty when
    // neither XDG_DATA_HOME (absolute) nor HOME is set.
    static std::filesystem::path DefaultPath();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Reads give `def` when the key is missing or holds another kind of value.
    int GetInt(std::string_view key, int def) const;
    float GetFloat(std::string_view key, float def) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    bool HasKey(std::string_view key) const;

    // Writes replace the key's value and kind. They return false (and log) when SQLite refused the
    // write, e.g. the disk is full; the previous value then stays. Keys and strings may hold any
    // bytes, NUL included.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // True when the key is gone afterwards (also when it never existed).
    bool DeleteKey(std::string_view key);

    PrefsSource source() const { return source_; }
    // The database file; empty for in-memory stores.
    const std::filesystem::path& path() const { return path_; }
    // Background checkpoints completed so far; 0 for in-memory stores.
    uint64_t checkpoints() const;

private:
    PrefsStore(sqlite3* db, std::unique_ptr<PrefsStatements> stmts, std::filesystem::path path,
               PrefsSource source);
    // Binds `key` to the lookup statement and steps it; true when positioned on the key's row.
    bool Seek(std::string_view key) const;
    // Steps a bound write statement to completion and resets it; false when SQLite refused.
    bool Commit(sqlite3_stmt* st, std::string_view what);
    bool Check(int rc, std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::unique_ptr<PrefsStatements> stmts_;
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
    std::filesystem::path path_;
    PrefsSource source_;
    mutable bool failing_ = false;  // last SQLite call failed; logged once until one succeeds
};

}  // namespace rw
