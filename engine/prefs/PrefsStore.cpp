#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBackup.h"
#include "engine/prefs/PrefsCheckpointer.h"
#include "engine/prefs/PrefsFileGuard.h"
#include "engine/prefs/PrefsWalBound.h"

namespace fs = std::filesystem;

namespace rw {

// One write: a put of one of the three kinds, or a delete.
struct PrefsWrite {
    std::string_view key;
    int kind = 0;
    bool erase = false;
    bool null = false;
    int64_t i = 0;
    double f = 0;
    std::string_view s;
};

// Statements live as long as the connection; the store finalizes them before closing it.
struct PrefsStatements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;

    ~PrefsStatements() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        sqlite3_finalize(del);
    }
};

namespace {

// The value column has no declared type, so SQLite keeps what is bound; the kind column says
// which of our three kinds it is (a NaN float is stored by SQLite as NULL).
constexpr int kInt = 0, kFloat = 1, kString = 2;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID";
constexpr int kBusyMs = PrefsWalBound::kBusyMs;

enum class Health { Good, Damaged, Unwritable };

struct Attempt {
    Health health = Health::Good;
    std::string reason;
    sqlite3* db = nullptr;
    std::unique_ptr<PrefsStatements> stmts;
};

void Close(sqlite3*& db) {
    sqlite3_close_v2(db);
    db = nullptr;
}

// Damage is what we may move aside; anything else (locked, no permission, I/O) leaves the file
// alone, because a healthy file must never be shelved for a passing condition.
Health Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return Health::Damaged;
        default: return Health::Unwritable;
    }
}

Attempt Fail(Attempt& a, int rc, const char* what) {
    a.health = Classify(rc);
    a.reason = std::string(what) + ": " + (a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc));
    // "disk I/O error" hides the system's reason, e.g. "File too large" at a file-size limit.
    if (a.db && sqlite3_system_errno(a.db) != 0)
        a.reason += std::string(": ") + std::strerror(sqlite3_system_errno(a.db));
    a.stmts.reset();
    Close(a.db);
    return std::move(a);
}

bool Prepare(sqlite3* db, PrefsStatements& s) {
    return sqlite3_prepare_v3(db, "SELECT kind, value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.get,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &s.put, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.del, nullptr) ==
               SQLITE_OK;
}

// Schema and statements on an open connection; shared by file and memory stores.
Attempt Finish(Attempt a) {
    int rc = sqlite3_exec(a.db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(a, rc, "create table");
    a.stmts = std::make_unique<PrefsStatements>();
    if (!Prepare(a.db, *a.stmts)) {
        // A database that is sound but not shaped like ours (some other file passed as --prefs).
        a.health = Health::Damaged;
        a.reason = std::string("not a settings file: ") + sqlite3_errmsg(a.db);
        a.stmts.reset();
        Close(a.db);
    }
    return a;
}

Attempt TryOpen(const fs::path& path, bool alone) {
    Attempt a;
    int rc = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(a, rc, "open");
    sqlite3_busy_timeout(a.db, kBusyMs);
    if (sqlite3_db_readonly(a.db, "main") == 1) {
        Close(a.db);
        const std::string why = PrefsFileGuard::WhyUnwritable(path);
        return {Health::Unwritable, "open: " + (why.empty() ? "the file cannot be written" : why), nullptr, nullptr};
    }
    std::string mode = PrefsBackup::QueryText(a.db, "PRAGMA journal_mode=WAL", &rc);
    if (rc != SQLITE_OK) {
        Attempt failed = Fail(a, rc, "journal mode");
        const std::string why = failed.health == Health::Unwritable ? PrefsFileGuard::WhyUnwritable(path) : "";
        if (!why.empty()) failed.reason += " (" + why + ")";
        return failed;
    }
    if (mode != "wal") {
        Close(a.db);
        return {Health::Unwritable, "the file system refused WAL mode", nullptr, nullptr};
    }
    rc = sqlite3_exec(a.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(a.db, ("PRAGMA journal_size_limit=" + std::to_string(PrefsWalBound::kWalBytes)).c_str(),
                          nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_wal_autocheckpoint(a.db, 0);
    if (rc != SQLITE_OK) return Fail(a, rc, "settings");
    sqlite3_wal_hook(a.db, PrefsWalBound::Hook, nullptr);
    std::string check = PrefsBackup::QueryText(a.db, "PRAGMA integrity_check(1)", &rc);
    if (rc != SQLITE_OK) return Fail(a, rc, "integrity check");
    if (check != "ok") {
        Close(a.db);
        // SQLite's report spans lines ("*** in database main ***\nPage 3: ..."); a log entry must not.
        const std::string banner = "*** in database main ***\n";
        if (check.starts_with(banner)) check.erase(0, banner.size());
        std::replace(check.begin(), check.end(), '\n', ' ');
        return {Health::Damaged, "integrity check: " + check, nullptr, nullptr};
    }
    // What killed runs left in the WAL goes into the file now and the WAL to nothing, so runs that
    // never reach a checkpoint cannot pile their WALs up. Only with no other instance reading it.
    if (alone) sqlite3_wal_checkpoint_v2(a.db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return Finish(std::move(a));
}

// Everything `src` holds, copied into a new in-memory store; no connection when that fails.
Attempt CopyToMemory(sqlite3* src) {
    Attempt m;
    int rc = sqlite3_open_v2(":memory:", &m.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(m.db, "main", src, "main");
        if (b) {
            sqlite3_backup_step(b, -1);
            rc = sqlite3_backup_finish(b);
        } else {
            rc = sqlite3_errcode(m.db);
        }
    }
    if (rc != SQLITE_OK) {
        Close(m.db);
        return m;
    }
    m = Finish(std::move(m));
    return m;
}

// The settings of a file we may not write, read without changing it: a plain read-only connection
// (which reads the WAL too), else an immutable one (for a folder where no -shm can be made).
Attempt ReadIntoMemory(const fs::path& path) {
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        sqlite3* src = nullptr;
        int rc = sqlite3_open_v2(PrefsFileGuard::Uri(path, query).c_str(), &src,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        std::string check = rc == SQLITE_OK ? PrefsBackup::QueryText(src, "PRAGMA integrity_check(1)", &rc) : "";
        if (rc == SQLITE_OK && check == "ok")
            rc = sqlite3_exec(src, "SELECT key, kind, value FROM prefs", nullptr, nullptr, nullptr);
        Attempt m;
        if (rc == SQLITE_OK && check == "ok") m = CopyToMemory(src);
        Close(src);
        if (m.db) return m;
    }
    return {};
}

// A failure that the next write would meet again: the file cannot take writes any more.
bool Lasting(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

// A file-size limit sends SIGXFSZ on the write that crosses it, which kills the game with no word;
// ignored, the write fails with EFBIG and is handled as a full disk.
void IgnoreFileSizeSignal() {
    struct sigaction now {};
    if (sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) signal(SIGXFSZ, SIG_IGN);
}

void Bind(sqlite3_stmt* st, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step that reads it. A null pointer would bind NULL, not "".
    sqlite3_bind_text64(st, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    Attempt a;
    int rc = sqlite3_open_v2(":memory:", &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) a = Finish(std::move(a));
    if (!a.db) {
        // Only out of memory gets here, and then nothing else will run either.
        Log::Error("prefs: cannot create an in-memory store: " + std::string(sqlite3_errstr(rc)));
        std::abort();
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(a.db, std::move(a.stmts), {}, PrefsSource::Memory));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& path) {
    const std::string where = path.empty() ? std::string("(no location)") : path.string();
    // The file's settings are read when they can be, so the player's progress still shows.
    auto notSaving = [&](const std::string& why, bool readFile) {
        Attempt m = readFile ? ReadIntoMemory(path) : Attempt{};
        const bool read = m.db != nullptr;
        Log::Warning("prefs: cannot keep settings at " + where + " (" + why + "); " +
                     (read ? "its settings were read, and changes are" : "they are") +
                     " kept in memory for this run only");
        std::unique_ptr<PrefsStore> store;
        if (read) store.reset(new PrefsStore(m.db, std::move(m.stmts), {}, PrefsSource::ReadOnly));
        else
            store = OpenInMemory(), store->source_ = PrefsSource::MemoryFallback;
        store->problem_ = why;
        return store;
    };
    if (path.empty()) return notSaving("no location: HOME is not set", false);

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return notSaving("cannot create folder " + path.parent_path().string() + ": " + ec.message(), false);
    // Before anything is written beside it: another program's database is not ours to change.
    if (std::string foreign = PrefsFileGuard::Foreign(path); !foreign.empty())
        return notSaving("not a settings file: " + foreign + "; it is left untouched", false);
    IgnoreFileSizeSignal();

    auto guard = std::make_unique<PrefsFileGuard>(path);
    if (std::string wal = guard->CheckWal(); !wal.empty()) Log::Warning("prefs: " + path.string() + ": " + wal);

    const fs::path bak = PrefsBackup::WithSuffix(path, ".bak");
    Attempt a;
    // An empty file is what SQLite takes for a new database; next to a backup it is a truncation.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec &&
        (fs::exists(bak, ec) || fs::exists(PrefsBackup::WithSuffix(bak, ".1"), ec)) &&
        !fs::exists(PrefsBackup::WithSuffix(path, "-wal"), ec))
        a = {Health::Damaged, "the file is empty", nullptr, nullptr};
    else
        a = TryOpen(path, guard->alone());

    PrefsSource source = PrefsSource::File;
    std::optional<std::chrono::system_clock::time_point> taken;
    if (a.health == Health::Damaged) {
        fs::path aside;
        std::string why;
        if (!PrefsBackup::MoveAside(path, &aside, &why)) return notSaving(a.reason + "; " + why, false);
        // The newer generation first; the older one when the newer is missing or damaged too.
        fs::path from = bak;
        bool restored = PrefsBackup::Restore(bak, path, &why);
        if (!restored) {
            std::string older;
            from = PrefsBackup::WithSuffix(bak, ".1");
            restored = PrefsBackup::Restore(from, path, &older);
            if (!restored && fs::exists(from, ec)) why += "; " + older;
        }
        if (restored) {
            const auto written = fs::last_write_time(from, ec);
            if (!ec) taken = std::chrono::file_clock::to_sys(written);
        }
        std::string damage = a.reason;
        a = TryOpen(path, guard->alone());
        if (a.health != Health::Good) return notSaving(damage + "; reopening failed: " + a.reason, restored);
        source = restored ? PrefsSource::RestoredFromBackup : PrefsSource::FreshAfterDamage;
        Log::Warning(
            "prefs: " + path.string() + " was damaged (" + damage + "); kept it as " + aside.string() +
            (restored ? " and restored the settings from " + from.string() : " and started fresh, because " + why));
    } else if (a.health == Health::Unwritable) {
        // SQLite's own words ("unable to open database file") do not say what stood in the way.
        const std::string why = a.reason.find(" (") == std::string::npos ? PrefsFileGuard::WhyUnwritable(path) : "";
        if (!why.empty() && a.reason.find(why) == std::string::npos) a.reason += " (" + why + ")";
        return notSaving(a.reason, fs::is_regular_file(path, ec));
    }

    std::string why;
    if (!PrefsBackup::Write(a.db, bak, &why)) Log::Warning("prefs: cannot write backup " + bak.string() + ": " + why);
    auto store = std::unique_ptr<PrefsStore>(new PrefsStore(a.db, std::move(a.stmts), path, source));
    store->backupTaken_ = taken;
    store->checkpointer_ = std::make_unique<PrefsCheckpointer>(path);
    guard->Share();
    store->guard_ = std::move(guard);
    return store;
}

fs::path PrefsStore::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "reedwater" / "prefs.db";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "reedwater" / "prefs.db";
    return {};
}

PrefsStore::PrefsStore(sqlite3* db, std::unique_ptr<PrefsStatements> stmts, fs::path path, PrefsSource source)
    : db_(db), stmts_(std::move(stmts)), path_(std::move(path)), source_(source) {}

PrefsStore::~PrefsStore() {
    // The checkpoint connection goes first, so closing ours (the last) folds the WAL in.
    checkpointer_.reset();
    stmts_.reset();
    sqlite3_close_v2(db_);
    guard_.reset();  // after the close, so the next start that finds itself alone finds a closed file
}

bool PrefsStore::BackUp() {
    if (path_.empty() || !saving() || depth_ > 0) return false;
    const fs::path bak = PrefsBackup::WithSuffix(path_, ".bak");
    std::string why;
    if (PrefsBackup::Write(db_, bak, &why)) return true;
    Log::Warning("prefs: cannot write backup " + bak.string() + ": " + why);
    return false;
}

uint64_t PrefsStore::checkpoints() const { return checkpointer_ ? checkpointer_->checkpoints() : 0; }

bool PrefsStore::Check(int rc, std::string_view what) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) {
        failing_ = false;
        return true;
    }
    if (!failing_)
        Log::Error("prefs: " + std::string(what) + " failed: " + sqlite3_errmsg(db_) +
                   (path_.empty() ? std::string() : " (" + path_.string() + ")"));
    failing_ = true;
    return false;
}

bool PrefsStore::Seek(std::string_view key) const {
    sqlite3_stmt* st = stmts_->get;
    sqlite3_reset(st);
    Bind(st, 1, key);
    int rc = sqlite3_step(st);
    Check(rc, "read");
    return rc == SQLITE_ROW;
}

bool PrefsStore::Write(const PrefsWrite& w) {
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* st = w.erase ? stmts_->del : stmts_->put;
        Bind(st, 1, w.key);
        if (!w.erase) {
            sqlite3_bind_int(st, 2, w.kind);
            if (w.null) sqlite3_bind_null(st, 3);
            else if (w.kind == kInt)
                sqlite3_bind_int64(st, 3, w.i);
            else if (w.kind == kFloat)
                sqlite3_bind_double(st, 3, w.f);
            else
                Bind(st, 3, w.s);
        }
        const int rc = sqlite3_step(st);
        std::string error = sqlite3_errmsg(db_);
        // SQLite's "disk I/O error" hides the system's reason, e.g. "File too large" at a size limit.
        if (const int sys = sqlite3_system_errno(db_); rc != SQLITE_DONE && sys != 0)
            error += std::string(": ") + std::strerror(sys);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc == SQLITE_DONE) {
            failing_ = false;
            if (open_) pending_.push_back({std::string(w.key), std::string(w.s), w.kind, w.erase, w.null, w.i, w.f});
            else if (checkpointer_)
                checkpointer_->NoteWrite();
            return true;
        }
        if (attempt == 0 && saving() && Lasting(rc) && SwitchToMemory(error)) continue;
        return Check(rc, w.erase ? "delete" : "write");
    }
}

bool PrefsStore::SwitchToMemory(std::string_view why) {
    // The copy takes what the file holds; an open transaction is replayed on top of it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    open_ = false;
    Attempt m = CopyToMemory(db_);
    if (!m.db) {
        if (depth_ > 0 && (open_ = Exec("BEGIN IMMEDIATE"))) Replay();
        return false;
    }
    // The file keeps every write it took; only what follows lives in memory.
    checkpointer_.reset();
    stmts_.reset();
    sqlite3_close_v2(db_);
    db_ = m.db;
    stmts_ = std::move(m.stmts);
    problem_ = "writing failed: " + std::string(why);
    if (const std::string more = PrefsFileGuard::WhyUnwritable(path_); !more.empty()) problem_ += " (" + more + ")";
    Log::Error("prefs: cannot keep settings at " + path_.string() + " (" + problem_ +
               "); they are kept in memory for the rest of this run");
    path_.clear();
    if (depth_ > 0 && (open_ = Exec("BEGIN"))) Replay();
    return true;
}

bool PrefsStore::Exec(const char* sql) { return Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql); }

bool PrefsStore::Replay() {
    std::vector<Kept> kept = std::move(pending_);
    pending_.clear();
    bool ok = true;
    for (const Kept& k : kept) {
        PrefsWrite w;
        w.key = k.key;
        w.kind = k.kind;
        w.erase = k.erase;
        w.null = k.null;
        w.i = k.i;
        w.f = k.f;
        w.s = k.s;
        ok = Write(w) && ok;
    }
    return ok;
}

void PrefsStore::Begin() {
    if (depth_++ > 0) return;
    pending_.clear();
    // IMMEDIATE takes the write lock now, under the busy timeout, so no write inside can meet
    // another instance's commit half-way.
    if (Exec("BEGIN IMMEDIATE")) {
        open_ = true;
        return;
    }
    // Without one the writes still go, each on its own, as they did before transactions.
    const int rc = sqlite3_errcode(db_);
    if (saving() && Lasting(rc)) SwitchToMemory(sqlite3_errmsg(db_));
}

bool PrefsStore::Commit() {
    if (depth_ == 0) return false;
    if (--depth_ > 0) return true;
    if (!open_) return true;
    for (int attempt = 0;; ++attempt) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            open_ = false;
            pending_.clear();
            failing_ = false;
            if (checkpointer_) checkpointer_->NoteWrite();
            return true;
        }
        std::string error = sqlite3_errmsg(db_);
        if (const int sys = sqlite3_system_errno(db_); sys != 0) error += std::string(": ") + std::strerror(sys);
        if (attempt == 0 && saving() && Lasting(rc)) {
            // Reopened in memory with the writes replayed there, then committed on the next pass.
            ++depth_;
            const bool moved = SwitchToMemory(error);
            --depth_;
            if (moved && open_) continue;
        }
        Check(rc, "commit");
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        open_ = false;
        pending_.clear();
        return false;
    }
}

PrefsKind PrefsStore::RowKind() const {
    sqlite3_stmt* st = stmts_->get;
    const int type = sqlite3_column_type(st, 1);
    switch (sqlite3_column_int(st, 0)) {
        case kInt: {
            if (type != SQLITE_INTEGER) return PrefsKind::Unreadable;
            // Only a hand-edited file holds more than 32 bits; treat it as a value of another kind.
            const sqlite3_int64 v = sqlite3_column_int64(st, 1);
            return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? PrefsKind::Int
                                                                                                : PrefsKind::Unreadable;
        }
        // NULL is how SQLite keeps a NaN: the float read returns it as one.
        case kFloat: return type == SQLITE_FLOAT || type == SQLITE_NULL ? PrefsKind::Float : PrefsKind::Unreadable;
        case kString: return type == SQLITE_TEXT ? PrefsKind::String : PrefsKind::Unreadable;
        default: return PrefsKind::Unreadable;
    }
}

std::optional<PrefsKind> PrefsStore::KindOf(std::string_view key) const {
    std::optional<PrefsKind> kind;
    if (Seek(key)) kind = RowKind();
    sqlite3_reset(stmts_->get);
    return kind;
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    int out = def;
    if (Seek(key) && RowKind() == PrefsKind::Int) out = static_cast<int>(sqlite3_column_int64(stmts_->get, 1));
    sqlite3_reset(stmts_->get);
    return out;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    float out = def;
    if (Seek(key) && RowKind() == PrefsKind::Float)
        out = sqlite3_column_type(stmts_->get, 1) == SQLITE_NULL
                  ? std::numeric_limits<float>::quiet_NaN()
                  : static_cast<float>(sqlite3_column_double(stmts_->get, 1));
    sqlite3_reset(stmts_->get);
    return out;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    std::string out(def);
    if (Seek(key) && RowKind() == PrefsKind::String) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmts_->get, 1));
        out.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmts_->get, 1)));
    }
    sqlite3_reset(stmts_->get);
    return out;
}

bool PrefsStore::HasKey(std::string_view key) const {
    bool found = Seek(key);
    sqlite3_reset(stmts_->get);
    return found;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    PrefsWrite w;
    w.key = key;
    w.kind = kInt;
    w.i = value;
    return Write(w);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    PrefsWrite w;
    w.key = key;
    w.kind = kFloat;
    w.null = std::isnan(value);
    w.f = value;
    return Write(w);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    PrefsWrite w;
    w.key = key;
    w.kind = kString;
    w.s = value;
    return Write(w);
}

bool PrefsStore::DeleteKey(std::string_view key) {
    PrefsWrite w;
    w.key = key;
    w.erase = true;
    return Write(w);
}

}  // namespace rw
