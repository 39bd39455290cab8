#pragma once
// Private to engine/prefs. The store's files beside FILE: the two backup generations FILE.bak and
// FILE.bak.1 it restores from, and FILE.damaged[.N], where a file SQLite cannot read is moved.
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace rw {

class PrefsBackup {
public:
    // `p` with `suffix` appended to its file name ("-wal", ".bak").
    static std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix);

    // Moves the damaged file (and its WAL, which belongs with it) to the first free FILE.damaged[.N].
    static bool MoveAside(const std::filesystem::path& path, std::filesystem::path* aside, std::string* why);

    // Whether `bak` is a sound settings file of ours.
    static bool Sound(const std::filesystem::path& bak);

    // Copies the sound backup `bak` into a new file at `path`. False with `why` when there is none.
    static bool Restore(const std::filesystem::path& bak, const std::filesystem::path& path, std::string* why);

    // Snapshot of a sound store to FILE.bak, through a temporary file so that a crash during the copy
    // leaves the previous backup whole. The backup is a plain rollback-journal file: one file, no WAL.
    // The sound backup it replaces becomes FILE.bak.1, the older generation.
    static bool Write(sqlite3* db, const std::filesystem::path& bak, std::string* why);

    // First column of the first row of `sql` as text ("" when no row); *rc gets SQLite's status.
    static std::string QueryText(sqlite3* db, const char* sql, int* rc);
};

}  // namespace rw
