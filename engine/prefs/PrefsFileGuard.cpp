#include "engine/prefs/PrefsFileGuard.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace rw {
namespace {

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

std::string Head(const fs::path& p, size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

uint32_t Native32(const std::string& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// The index header is written twice (at 0 and 48), each copy with a checksum of its first 40 bytes
// in the machine's byte order. A copy that disagrees with the other or with its checksum was torn or
// damaged: it then says nothing about the WAL, and SQLite rebuilds the index from the WAL anyway.
bool IndexIntact(const std::string& index) {
    constexpr uint32_t kVersion = 3007000;
    if (index.size() < 96 || Native32(index, 0) != kVersion || std::memcmp(index.data(), index.data() + 48, 48) != 0)
        return false;
    uint32_t s1 = 0, s2 = 0;
    for (size_t at = 0; at < 40; at += 8) {
        s1 += Native32(index, at) + s2;
        s2 += Native32(index, at + 4) + s1;
    }
    return s1 == Native32(index, 40) && s2 == Native32(index, 44);
}

// Whether the file with its WAL replays into a sound settings file, tried on copies so that neither
// is changed: SQLite rebuilds the index of the copy from its WAL as it would for the file itself.
bool ReplaysSound(const fs::path& path) {
    std::error_code ec;
    const fs::path trial = WithSuffix(path, (".walcheck." + std::to_string(getpid())).c_str());
    const auto cleanup = [&] {
        for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(trial, s), ec);
    };
    cleanup();
    fs::copy_file(path, trial, ec);
    if (!ec) fs::copy_file(WithSuffix(path, "-wal"), WithSuffix(trial, "-wal"), ec);
    bool sound = false;
    if (!ec) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(trial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sound = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW &&
                    std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
            sqlite3_finalize(st);
            sound = sound && sqlite3_exec(db, "SELECT key, kind, value FROM prefs LIMIT 1", nullptr, nullptr,
                                          nullptr) == SQLITE_OK;
        }
        sqlite3_close_v2(db);
        sound = sound && PrefsFileGuard::Foreign(trial).empty();
    }
    cleanup();
    return sound;
}

}  // namespace

std::string PrefsFileGuard::Uri(const fs::path& path, const char* query) {
    std::string out = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "?" + query;
}

PrefsFileGuard::PrefsFileGuard(const fs::path& path) : path_(path) {
    fd_ = open(WithSuffix(path, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;  // a folder we cannot write; the store will find out and say so
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        alone_ = true;
        return;
    }
    // Another start holds it exclusively for a few milliseconds at most; running stores share it.
    for (int tries = 0; tries < 200 && flock(fd_, LOCK_SH | LOCK_NB) != 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

PrefsFileGuard::~PrefsFileGuard() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

void PrefsFileGuard::Share() {
    if (fd_ >= 0 && alone_) flock(fd_, LOCK_SH);
    alone_ = false;
}

std::string PrefsFileGuard::CheckWal() {
    if (!alone_) return "";
    std::error_code ec;
    const fs::path wal = WithSuffix(path_, "-wal"), shm = WithSuffix(path_, "-shm");
    const bool hasWal = fs::is_regular_file(wal, ec), hasShm = fs::is_regular_file(shm, ec);
    if (!hasShm) return "";  // a clean close removes both; without the index nothing can be compared
    // The index header: isInit at 12, page size at 14, frames in the WAL at 16, its salts at 32;
    // after two copies of it, the frames already copied into the database at 96.
    const std::string index = Head(shm, 100);
    if (index.size() < 100 || index[12] == 0) return "";
    if (!IndexIntact(index)) {
        fs::remove(shm, ec);  // rebuilt from the WAL on open
        if (!hasWal || ReplaysSound(path_))
            return hasWal ? "its WAL index was damaged; it is rebuilt from the WAL" : "";
        const fs::path aside = WithSuffix(path_, "-wal.damaged");
        fs::rename(wal, aside, ec);
        return "its WAL index was damaged and its WAL does not replay into a sound settings file; kept it as " +
               aside.string() + " and left it unread";
    }
    const uint32_t frames = Native32(index, 16), backfilled = Native32(index, 96);
    uint16_t pageField;
    std::memcpy(&pageField, index.data() + 14, sizeof pageField);
    const uint64_t page = pageField == 1 ? 65536u : pageField;
    if (!hasWal) {
        fs::remove(shm, ec);  // describes a WAL that is gone
        if (frames <= backfilled) return "";
        return "its WAL was deleted: " + std::to_string(frames - backfilled) +
               " page writes not yet in the file are lost";
    }
    const std::string header = Head(wal, 32);
    if (frames > 0 && (header.size() < 32 || std::memcmp(header.data() + 16, index.data() + 32, 8) != 0)) {
        const fs::path aside = WithSuffix(path_, "-wal.foreign");
        fs::rename(wal, aside, ec);
        fs::remove(shm, ec);
        return "its WAL belongs to another database; kept it as " + aside.string() + " and left it unread";
    }
    const uint64_t size = fs::file_size(wal, ec);
    const uint64_t present = ec || size < 32 ? 0 : (size - 32) / (page + 24);
    if (std::max<uint64_t>(present, backfilled) < frames)
        return "its WAL was truncated to " + std::to_string(present) + " of " + std::to_string(frames) +
               " pages: the writes in the lost part are gone";
    return "";
}

std::string PrefsFileGuard::Foreign(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0) return "";
    // A file that never was a database (a player's notes passed as --prefs) beside nothing a store
    // of ours leaves: not damage to repair but someone else's file. With a backup, a lock or a WAL
    // beside it, it was ours and is recovered as damage.
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
    const std::string head = Head(path, sizeof kMagic);
    if (head != std::string(kMagic, sizeof kMagic)) {
        bool ours = false;
        for (const char* s : {".bak", ".bak.1", ".lock", "-wal"}) ours = ours || fs::exists(WithSuffix(path, s), ec);
        if (!ours) return "it is not an SQLite database and no store of ours was ever kept there";
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(Uri(path, "mode=ro&immutable=1").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                -1, &st, nullptr);
    std::string others;
    int count = 0;
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // Our file holds the "prefs" table and the game's "journal_" tables and their indexes.
        if (type && name && std::strcmp(type, "table") == 0 && std::strcmp(name, "prefs") == 0) continue;
        if (type && name && (std::strcmp(type, "table") == 0 || std::strcmp(type, "index") == 0) &&
            std::strncmp(name, "journal_", 8) == 0)
            continue;
        if (count++ < 3)
            others += (others.empty() ? "" : ", ") + std::string(type ? type : "?") + " " + (name ? name : "?");
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    if (count == 0) return "";
    return "it is another program's database (it holds " + others + (count > 3 ? ", ..." : "") + ")";
}

std::string PrefsFileGuard::WhyUnwritable(const fs::path& path) {
    std::error_code ec;
    const fs::path wal = fs::path(path.string() + "-wal");
    if (fs::is_directory(path, ec)) return "it is a folder";
    if (fs::is_directory(wal, ec)) return "its WAL path " + wal.string() + " is a folder";
    if (access(path.c_str(), W_OK) != 0 && errno != ENOENT)
        return std::string("the file cannot be written: ") + std::strerror(errno);
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (access(dir.c_str(), W_OK) != 0)
        return "its folder " + dir.string() + " cannot be written: " + std::strerror(errno);
    return "";
}

}  // namespace rw
