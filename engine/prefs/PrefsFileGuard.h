#pragma once
// Private to engine/prefs. What the store checks about its file before SQLite touches it:
//  - which starts are alone: each open store holds a shared lock on FILE.lock; a start that gets it
//    exclusively knows no other instance is running, so the WAL it finds is no live writer's;
//  - the WAL left by a killed run: deleted (its -shm index is left without it), truncated (shorter
//    than the index says) or foreign (its salts are not the ones the index holds). SQLite would
//    silently drop the writes of the first two and replay another database's pages for the third.
//    An index whose header copies disagree or fail their checksum is damaged, not evidence: it is
//    removed and the WAL kept when a trial replay on copies gives a sound settings file;
//  - a foreign database: a sound SQLite file holding tables that are not ours, read through a
//    read-only, immutable connection, so neither the file nor its folder change.
#include <filesystem>
#include <string>

namespace rw {

class PrefsFileGuard {
public:
    // Takes the lock on FILE.lock: exclusive when free, else shared. Never blocks for long.
    explicit PrefsFileGuard(const std::filesystem::path& path);
    ~PrefsFileGuard();
    PrefsFileGuard(const PrefsFileGuard&) = delete;
    PrefsFileGuard& operator=(const PrefsFileGuard&) = delete;

    // True while no other store has the file open (this one holds the lock exclusively).
    bool alone() const { return alone_; }
    // Lets later starts in while this store stays open.
    void Share();

    // What is wrong with the WAL left beside the file, "" when nothing is. Only while alone().
    // A foreign WAL is moved to FILE-wal.foreign (and the -shm removed) so it is not replayed; one
    // that a damaged index came with and that does not replay soundly, to FILE-wal.damaged.
    std::string CheckWal();

    // "" for a file that is ours, new or missing; otherwise why it is another program's database,
    // or a file that is no database at all with nothing of a store beside it (a text file). A file
    // of ours that SQLite cannot read is not called foreign here: that is damage, found later.
    static std::string Foreign(const std::filesystem::path& path);

    // The reason the system gives for not letting us write at `path`, for the log and the player; ""
    // when permissions and file types do not explain it.
    static std::string WhyUnwritable(const std::filesystem::path& path);

    // SQLite's URI for `path` with `query` ("mode=ro"), '?', '#' and '%' in the path escaped.
    static std::string Uri(const std::filesystem::path& path, const char* query);

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool alone_ = false;
};

}  // namespace rw
