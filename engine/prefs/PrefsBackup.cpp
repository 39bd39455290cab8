#include "engine/prefs/PrefsBackup.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

namespace fs = std::filesystem;

namespace rw {

namespace {

void Close(sqlite3*& db) {
    sqlite3_close_v2(db);
    db = nullptr;
}

}  // namespace

std::string PrefsBackup::QueryText(sqlite3* db, const char* sql, int* rc) {
    sqlite3_stmt* st = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out;
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(st);
        if (*rc == SQLITE_ROW) {
            auto* t = sqlite3_column_text(st, 0);
            if (t) out.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 0));
            *rc = SQLITE_OK;
        } else if (*rc == SQLITE_DONE) {
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return out;
}

fs::path PrefsBackup::WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool PrefsBackup::MoveAside(const fs::path& path, fs::path* aside, std::string* why) {
    std::error_code ec;
    *aside = WithSuffix(path, ".damaged");
    for (int n = 1; fs::exists(*aside, ec) || fs::exists(WithSuffix(*aside, "-wal"), ec); ++n)
        *aside = WithSuffix(path, ".damaged." + std::to_string(n));
    fs::rename(path, *aside, ec);
    if (ec) {
        *why = "cannot move it aside: " + ec.message();
        return false;
    }
    if (fs::exists(WithSuffix(path, "-wal"), ec)) fs::rename(WithSuffix(path, "-wal"), WithSuffix(*aside, "-wal"), ec);
    fs::remove(WithSuffix(path, "-shm"), ec);  // derived from the WAL; rebuilt on open
    return true;
}

bool PrefsBackup::Sound(const fs::path& bak) {
    std::error_code ec;
    if (!fs::is_regular_file(bak, ec)) return false;
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(bak.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::string check = rc == SQLITE_OK ? QueryText(src, "PRAGMA integrity_check(1)", &rc) : "";
    const bool sound = rc == SQLITE_OK && check == "ok" &&
                       sqlite3_exec(src, "SELECT key, kind, value FROM prefs LIMIT 1", nullptr, nullptr, nullptr) ==
                           SQLITE_OK;
    Close(src);
    return sound;
}

bool PrefsBackup::Restore(const fs::path& bak, const fs::path& path, std::string* why) {
    std::error_code ec;
    if (!fs::exists(bak, ec)) {
        *why = "there is no backup";
        return false;
    }
    if (!Sound(bak)) {
        *why = "the backup " + bak.string() + " is damaged too";
        return false;
    }
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(bak.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3* dst = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (b) {
            sqlite3_backup_step(b, -1);
            rc = sqlite3_backup_finish(b);
        } else {
            rc = sqlite3_errcode(dst);
        }
    }
    if (rc != SQLITE_OK) *why = std::string("copying the backup failed: ") + sqlite3_errstr(rc);
    Close(src);
    Close(dst);
    return rc == SQLITE_OK;
}

bool PrefsBackup::Write(sqlite3* db, const fs::path& bak, std::string* why) {
    // Named for this process: starts at the same moment each write their own copy, and the renames
    // leave one of those whole copies as the backup.
    static std::atomic<int> serial{0};
    fs::path tmp = WithSuffix(bak, ".tmp." + std::to_string(getpid()) + "." + std::to_string(serial++));
    std::error_code ec;
    fs::remove(tmp, ec);
    fs::remove(WithSuffix(tmp, "-journal"), ec);
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // No syncs: a level's end must not wait on the disk (they cost ~10 ms there). A kill keeps the
    // written copy; a power cut may spoil the newest generation, and the restore then takes the
    // older one, which is what two generations are for.
    if (rc == SQLITE_OK) rc = sqlite3_exec(dst, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", db, "main");
        if (b) {
            sqlite3_backup_step(b, -1);
            rc = sqlite3_backup_finish(b);
        } else {
            rc = sqlite3_errcode(dst);
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) *why = dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc);
    Close(dst);
    if (rc == SQLITE_OK) {
        if (Sound(bak)) fs::rename(bak, WithSuffix(bak, ".1"), ec);
        ec.clear();  // an older generation that cannot move is only overwritten by the next one
        fs::rename(tmp, bak, ec);
        if (ec) *why = ec.message();
    }
    if (rc != SQLITE_OK || ec) fs::remove(tmp, ec);
    return rc == SQLITE_OK && !ec;
}

}  // namespace rw
