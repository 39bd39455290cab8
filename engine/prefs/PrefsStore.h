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
// Recovery at open: the file is integrity-checked; a good file is copied to FILE.bak (through a
// temporary file of this process's own, so simultaneous starts cannot mix their copies), and again
// whenever BackUp() is called (after each level); the sound backup it replaces is kept as FILE.bak.1.
// A damaged, garbage or truncated file is moved aside to FILE.damaged (FILE.damaged.1, ... when
// taken), and the store is restored from FILE.bak, else FILE.bak.1, or starts fresh when both are
// missing or damaged. A WAL
// left deleted, truncated or foreign by a killed run is reported (see PrefsFileGuard.h). Another
// program's database is refused and left untouched: the store is then empty and in memory.
//
// Not saving: when the file cannot be written (read-only file or folder, full disk, a file-size
// limit, its -wal path taken) the store reads the file's settings into memory, so progress shows,
// and keeps new writes there for the run; saving() turns false and problem() says why. A write
// that fails mid-run the same way switches the store to memory with everything it held, and the
// write is kept there. A file-size limit is a full disk here: SIGXFSZ is ignored once a file
// store opens, so the write fails instead of killing the game. Each case logs exactly one line.
//
// Transactions: the writes between Begin() and the matching Commit() reach the file as one
// commit, so a run killed at any moment keeps all of them or none. Nested pairs join the outermost.
// A store closed with one open rolls it back. Reads inside one see its writes.
//
// Threads: one store is used from one thread (the main thread). Not copyable or movable.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rw {

class PrefsCheckpointer;
class PrefsFileGuard;
struct PrefsStatements;
struct PrefsWrite;

// Where the data of an opened store came from.
// What a present key holds, as the reads see it: a value the read of that kind returns, or one no
// read returns (a hand-edited row: an integer past 32 bits, a kind the store never writes).
enum class PrefsKind { Int, Float, String, Unreadable };

enum class PrefsSource {
    File,                // the file at the path, as found (or newly created)
    RestoredFromBackup,  // the file was damaged and moved aside; contents are FILE.bak's
    FreshAfterDamage,    // the file was damaged and moved aside; no usable backup, so empty
    MemoryFallback,      // nothing could be read from the location (or it is not ours); in memory
    ReadOnly,            // the file could not be written; its settings were read into memory
    Memory,              // asked for in memory (tests)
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
    // The kind of value `key` holds, in one read; nullopt when the key is missing.
    std::optional<PrefsKind> KindOf(std::string_view key) const;

    // Writes replace the key's value and kind and return true when it is kept: durably while
    // saving(), in memory for the run otherwise. False (and a log line) when SQLite refused it even
    // so (another instance held the file locked too long); the previous value then stays. Keys and
    // strings may hold any bytes, NUL included.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // True when the key is gone afterwards (also when it never existed).
    bool DeleteKey(std::string_view key);

    // See "Transactions" above. Commit() is true when the writes are kept (as for a single write).
    void Begin();
    bool Commit();
    bool inTransaction() const { return depth_ > 0; }

    PrefsSource source() const { return source_; }
    // False when settings stopped reaching a file (see "Not saving" above); true for Memory.
    bool saving() const { return problem_.empty(); }
    // Why settings are not being saved, for the player and the log; "" while saving().
    const std::string& problem() const { return problem_; }
    // The database file; empty for in-memory stores.
    const std::filesystem::path& path() const { return path_; }
    // A new backup generation of the file as it stands now; false (and a log line) when it cannot be
    // written, and when there is no file or a transaction is open.
    bool BackUp();
    // When the backup the settings were restored from was taken; only for RestoredFromBackup.
    std::optional<std::chrono::system_clock::time_point> restoredBackupTime() const { return backupTaken_; }

    // Background checkpoints completed so far; 0 for in-memory stores.
    uint64_t checkpoints() const;

    // The open connection, for the game's own tables kept beside the settings (their names start
    // "journal_"). It changes when the store moves to memory, so it is asked for at each use.
    sqlite3* connection() const { return db_; }

private:
    PrefsStore(sqlite3* db, std::unique_ptr<PrefsStatements> stmts, std::filesystem::path path, PrefsSource source);
    // Binds `key` to the lookup statement and steps it; true when positioned on the key's row.
    bool Seek(std::string_view key) const;
    // The kind of the row Seek positioned on.
    PrefsKind RowKind() const;
    // Binds and steps one write; on a lasting failure moves to memory and writes there.
    bool Write(const PrefsWrite& w);
    bool Check(int rc, std::string_view what) const;
    // Moves everything to an in-memory copy after a write the file refused; false when it cannot.
    bool SwitchToMemory(std::string_view why);
    // Writes of the open transaction again, on a connection that has lost them.
    bool Replay();
    bool Exec(const char* sql);

    struct Kept {
        std::string key, s;
        int kind = 0;
        bool erase = false, null = false;
        int64_t i = 0;
        double f = 0;
    };

    sqlite3* db_ = nullptr;
    std::unique_ptr<PrefsStatements> stmts_;
    std::unique_ptr<PrefsCheckpointer> checkpointer_;
    std::filesystem::path path_;
    PrefsSource source_;
    std::string problem_;
    std::unique_ptr<PrefsFileGuard> guard_;
    mutable bool failing_ = false;  // last SQLite call failed; logged once until one succeeds
    std::optional<std::chrono::system_clock::time_point> backupTaken_;
    int depth_ = 0;              // Begin() calls not yet committed
    bool open_ = false;          // a BEGIN is open on db_
    std::vector<Kept> pending_;  // the open transaction's writes, to replay if the file fails
};

}  // namespace rw
