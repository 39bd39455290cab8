/*
 * Turns finished hunts into rows of five SQLite tables and reads them back, keeping no state of
 * its own between calls. Shape, reached through Open, first makes the tables fit what the reads
 * expect. Record calls Open itself, then writes the hunt, its shots, totals, trophies and level
 * record under one savepoint and prunes old hunts. The readers do not call Open; they go through
 * Stmt, which carries a failed prepare along as a null handle, so they come back empty.
 */
#include "game/progress/HuntJournal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace rw {

namespace {

struct Table {
    const char* name;
    const char* columns;  // as created, and as checked at open
};

// Shape walks this array and kProbes with one index, so both keep the same order and length.
// Trophies come last because creating that table fills it from hunts and shots, already checked by
// then.
constexpr Table kTables[] = {
    {"journal_hunts",
     "id INTEGER PRIMARY KEY, mode INTEGER NOT NULL, level INTEGER NOT NULL, completed INTEGER NOT NULL, "
     "seconds REAL NOT NULL, at INTEGER NOT NULL, shots INTEGER NOT NULL, hits INTEGER NOT NULL, "
     "taken INTEGER NOT NULL, stars INTEGER NOT NULL"},
    {"journal_shots",
     "hunt INTEGER NOT NULL, n INTEGER NOT NULL, weapon TEXT NOT NULL, distance REAL NOT NULL, hit INTEGER NOT NULL, "
     "species TEXT NOT NULL, zone INTEGER NOT NULL, taken INTEGER NOT NULL, PRIMARY KEY(hunt, n)"},
    {"journal_totals",
     "mode INTEGER NOT NULL, species TEXT NOT NULL, taken INTEGER NOT NULL, shots INTEGER NOT NULL, "
     "hits INTEGER NOT NULL, longest REAL NOT NULL, PRIMARY KEY(mode, species)"},
    {"journal_levels",
     "mode INTEGER NOT NULL, level INTEGER NOT NULL, best_seconds REAL NOT NULL, stars INTEGER NOT NULL, "
     "PRIMARY KEY(mode, level)"},
    {"journal_trophies",
     "species TEXT PRIMARY KEY, distance REAL NOT NULL, weapon TEXT NOT NULL, zone INTEGER NOT NULL, "
     "mode INTEGER NOT NULL, level INTEGER NOT NULL, at INTEGER NOT NULL, points INTEGER NOT NULL DEFAULT 0"},
};

// Each table's columns as the reads use them: a table that cannot answer this is not ours any more.
constexpr const char* kProbes[] = {
    "SELECT id, mode, level, completed, seconds, at, shots, hits, taken, stars FROM journal_hunts LIMIT 0",
    "SELECT hunt, n, weapon, distance, hit, species, zone, taken FROM journal_shots LIMIT 0",
    "SELECT mode, species, taken, shots, hits, longest FROM journal_totals LIMIT 0",
    "SELECT mode, level, best_seconds, stars FROM journal_levels LIMIT 0",
    "SELECT species, distance, weapon, zone, mode, level, at, points FROM journal_trophies LIMIT 0",
};

// A shot that took an animal becomes its species' trophy when the animal carried more points, or as
// many and the shot was longer.
constexpr const char* kTrophyUpsert =
    "INSERT INTO journal_trophies(species, distance, weapon, zone, mode, level, at, points) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT(species) DO UPDATE SET distance = excluded.distance, "
    "weapon = excluded.weapon, zone = excluded.zone, mode = excluded.mode, level = excluded.level, at = excluded.at, "
    "points = excluded.points WHERE excluded.points > journal_trophies.points OR "
    "(excluded.points = journal_trophies.points AND excluded.distance > journal_trophies.distance)";

// The same conditions stand in the WHERE clause of TrophiesFromKeptShots; change both together, or
// rebuilt trophies differ from recorded ones.
bool TrophySpecies(const ShotRecord& s) { return s.hit && s.taken > 0 && !s.species.empty() && s.species != "Bottle"; }

// A prepared statement that finalizes itself.
class Stmt {
public:
    // With a null connection the handle stays null and rc_ keeps SQLITE_ERROR, so ok, Row and Done
    // are false and the binds do nothing.
    Stmt(sqlite3* db, const char* sql) {
        if (db) rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool ok() const { return st_ && rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return st_; }
    Stmt& Int(int i, int64_t v) {
        if (st_) sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    Stmt& Real(int i, double v) {
        if (st_) sqlite3_bind_double(st_, i, v);
        return *this;
    }
    Stmt& Text(int i, std::string_view v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be passed. A
        // null pointer would bind NULL, which the NOT NULL columns refuse.
        if (st_) sqlite3_bind_text64(st_, i, v.data() ? v.data() : "", v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return *this;
    }
    bool Row() { return st_ && sqlite3_step(st_) == SQLITE_ROW; }
    // True only when the statement ran to its end, so a broken constraint or a failed prepare
    // comes back as false.
    bool Done() { return st_ && sqlite3_step(st_) == SQLITE_DONE; }
    int64_t ColInt(int c) const { return sqlite3_column_int64(st_, c); }
    double ColReal(int c) const { return sqlite3_column_double(st_, c); }
    std::string ColText(int c) const {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change the length. NULL becomes an empty string.
        const auto* t = sqlite3_column_text(st_, c);
        return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st_, c)) : std::string();
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const std::string& sql) {
    return db && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Exists(sqlite3* db, const char* name) {
    Stmt st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    return st.Text(1, name).Row();
}

// A name for a table moved aside that no earlier move took.
std::string AsideName(sqlite3* db, const char* name) {
    // Skips the shared prefix, so the name passed must begin with it: journal_hunts gives
    // journal_damaged_hunts, then journal_damaged_hunts_1 if that is taken.
    const std::string base = std::string("journal_damaged_") + (name + std::strlen("journal_"));
    std::string aside = base;
    for (int n = 1; Exists(db, aside.c_str()); ++n) aside = base + "_" + std::to_string(n);
    return aside;
}

// Every column of the stored rows holds the kind it is declared with; a hand edit or a foreign
// write that put text in a number would be read as 0 and quietly spoil the totals.
bool RowsSound(sqlite3* db, const char* name) {
    // Each query looks for one offending row, so finding none means the table passes. SQLite's
    // declared types do not bind the stored values, hence typeof. journal_shots has no query and
    // passes at once.
    const std::string t = name;
    std::string sql;
    if (t == "journal_hunts")
        sql =
            "SELECT 1 FROM journal_hunts WHERE typeof(mode) != 'integer' OR typeof(level) != 'integer' OR "
            "typeof(seconds) NOT IN ('real', 'integer') OR typeof(shots) != 'integer' OR typeof(stars) != 'integer' "
            "LIMIT 1";
    else if (t == "journal_totals")
        sql =
            "SELECT 1 FROM journal_totals WHERE typeof(taken) != 'integer' OR typeof(shots) != 'integer' OR "
            "typeof(hits) != 'integer' OR typeof(longest) NOT IN ('real', 'integer') OR hits > shots OR hits < 0 "
            "LIMIT 1";
    else if (t == "journal_levels")
        sql =
            "SELECT 1 FROM journal_levels WHERE typeof(best_seconds) NOT IN ('real', 'integer') OR "
            "typeof(stars) != 'integer' OR stars < 0 OR stars > 3 LIMIT 1";
    else if (t == "journal_trophies")
        sql =
            "SELECT 1 FROM journal_trophies WHERE typeof(distance) NOT IN ('real', 'integer') OR "
            "typeof(zone) != 'integer' OR typeof(at) != 'integer' OR typeof(points) != 'integer' OR distance < 0 OR "
            "points < 0 LIMIT 1";
    else
        return true;
    Stmt st(db, sql.c_str());
    return st.ok() && !st.Row();
}

// A journal written before trophies were kept: its kept hunts give them (the oldest, summarised
// ones are gone).
bool TrophiesFromKeptShots(sqlite3* db) {
    if (!Exists(db, "journal_shots") || !Exists(db, "journal_hunts")) return true;
    // With a lone max() SQLite takes the other bare columns from the row holding the maximum: of
    // Deer at 80 and 120 metres, the second shot's weapon, zone and hunt are kept. Points default
    // to 0 here, so a later animal with points replaces the row.
    return Exec(db,
                "INSERT OR IGNORE INTO journal_trophies(species, distance, weapon, zone, mode, level, at) "
                "SELECT s.species, max(s.distance), s.weapon, s.zone, h.mode, h.level, h.at FROM journal_shots s "
                "JOIN journal_hunts h ON h.id = s.hunt WHERE s.hit != 0 AND s.taken > 0 AND s.species != '' AND "
                "s.species != 'Bottle' AND typeof(s.distance) IN ('real', 'integer') GROUP BY s.species");
}

// The table has to exist before trophies are filled in. A replacement for one moved aside is
// filled the same way.
bool Create(sqlite3* db, const Table& t) {
    if (!Exec(db, std::string("CREATE TABLE ") + t.name + "(" + t.columns + ")")) return false;
    return std::strcmp(t.name, "journal_trophies") != 0 || TrophiesFromKeptShots(db);
}

// Tables that pass are left as they are, so this can run repeatedly. The points column is added
// ahead of the loop, because the probe names it and an older table would otherwise be moved aside.
bool Shape(sqlite3* db) {
    bool fine = true;
    // Trophies kept before the antler points were: they keep their rows, with no points.
    if (Exists(db, "journal_trophies") && !Stmt(db, "SELECT points FROM journal_trophies LIMIT 0").ok() &&
        Stmt(db, "SELECT species, distance FROM journal_trophies LIMIT 0").ok())
        fine = Exec(db, "ALTER TABLE journal_trophies ADD COLUMN points INTEGER NOT NULL DEFAULT 0");
    for (size_t i = 0; i < std::size(kTables); ++i) {
        const Table& t = kTables[i];
        if (!Exists(db, t.name)) {
            // Create stands left of && so that a table is still made after an earlier one failed.
            fine = Create(db, t) && fine;
            continue;
        }
        // Preparing is enough to test the shape, since SQLite resolves column names then; the
        // probe is never stepped. RowsSound comes second because its queries need those columns.
        Stmt probe(db, kProbes[i]);
        if (probe.ok() && RowsSound(db, t.name)) continue;
        const std::string aside = AsideName(db, t.name);
        Log::Warning(std::string("journal: table ") + t.name + " is not as expected; moved aside as " + aside +
                     " and started over");
        fine = Exec(db, std::string("ALTER TABLE ") + t.name + " RENAME TO " + aside) && Create(db, t) && fine;
    }
    return fine;
}

// Wing is the highest zone: 6 becomes Wing, 7 or -1 becomes None. The tables hold the enum's
// numbers, so renumbering it would change the meaning of stored rows.
HitZone ZoneOf(int64_t stored) {
    return stored >= 0 && stored <= static_cast<int>(HitZone::Wing) ? static_cast<HitZone>(stored) : HitZone::None;
}

int Misses(const HuntRecord& hunt) {
    return static_cast<int>(
        std::count_if(hunt.shots.begin(), hunt.shots.end(), [](const ShotRecord& s) { return !s.hit; }));
}

}  // namespace

const char* HitZoneName(HitZone zone) {
    switch (zone) {
        case HitZone::Head: return "head";
        case HitZone::Neck: return "neck";
        case HitZone::HeartLungs: return "heart-lungs";
        case HitZone::Body: return "body";
        case HitZone::Legs: return "legs";
        case HitZone::Wing: return "wing";
        case HitZone::None: break;
    }
    return "";
}

const char* HitZoneCaption(HitZone zone) {
    switch (zone) {
        case HitZone::Head: return "Head";
        case HitZone::Neck: return "Neck";
        case HitZone::HeartLungs: return "Heart and lungs";
        case HitZone::Body: return "Body";
        case HitZone::Legs: return "Legs";
        case HitZone::Wing: return "Wing";
        case HitZone::None: break;
    }
    return "";
}

// A completed hunt without a shot has no misses and earns three. With the par missed, five shots
// with two misses give 3 hits against 2, so two stars; three misses give one.
int HuntStars(const HuntRecord& hunt, float parSeconds) {
    if (!hunt.completed) return 0;
    const int misses = Misses(hunt);
    const bool inPar = parSeconds > 0 && hunt.seconds <= parSeconds;
    if (misses == 0 || inPar) return 3;
    const int hits = static_cast<int>(hunt.shots.size()) - misses;
    return hits >= misses ? 2 : 1;
}

bool HuntJournal::Open(PrefsStore& store) {
    sqlite3* db = store.connection();
    if (!db) return false;
    return Shape(db);
}

HuntOutcome HuntJournal::Record(PrefsStore& store, const HuntRecord& hunt, float parSeconds) {
    HuntOutcome out;
    sqlite3* db = store.connection();
    // Checked before each hunt, so a table lost or spoilt during the run is replaced first. On
    // failure the outcome is all defaults, stars included.
    if (!db || !Open(store)) return out;
    out.stars = HuntStars(hunt, parSeconds);
    for (const ShotRecord& s : hunt.shots)
        out.cleanShot = out.cleanShot || (s.taken > 0 && s.zone == HitZone::HeartLungs);
    // A savepoint: its own transaction, or a part of the store's when one is open.
    if (!Exec(db, "SAVEPOINT journal_hunt")) return out;
    // Read before the upsert below, which would otherwise make the hunt compete with its own
    // result.
    const std::optional<LevelBest> before = Level(store, hunt.mode, hunt.level);
    int hits = 0, taken = 0;
    for (const ShotRecord& s : hunt.shots) {
        hits += s.hit;
        taken += s.taken;
    }
    // Past every hunt the shots name too: a hunts table started over must not give their ids again.
    int64_t id = 1;
    // An empty table's max is NULL, and max of two values is NULL if either is, hence the coalesce
    // calls. With no hunts but shots up to hunt 41, the new id is 42.
    if (Stmt next(db,
                  "SELECT max(coalesce((SELECT max(id) FROM journal_hunts), 0), "
                  "coalesce((SELECT max(hunt) FROM journal_shots), 0)) + 1");
        next.Row())
        id = next.ColInt(0);
    bool ok = Stmt(db,
                   "INSERT INTO journal_hunts(id, mode, level, completed, seconds, at, shots, hits, taken, stars) "
                   "VALUES(?10, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                  .Int(10, id)
                  .Int(1, hunt.mode)
                  .Int(2, hunt.level)
                  .Int(3, hunt.completed)
                  .Real(4, hunt.seconds)
                  .Int(5, hunt.at)
                  .Int(6, static_cast<int64_t>(hunt.shots.size()))
                  .Int(7, hits)
                  .Int(8, taken)
                  .Int(9, out.stars)
                  .Done();
    {
        Stmt shot(db,
                  "INSERT INTO journal_shots(hunt, n, weapon, distance, hit, species, zone, taken) "
                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // A row with 3 shots, 2 hits and longest 70 becomes 4, 3 and 90 after a hit at 90 metres.
        // Hits grow by at most one per shot, so they stay within shots, as RowsSound demands.
        Stmt total(db,
                   "INSERT INTO journal_totals(mode, species, taken, shots, hits, longest) "
                   "VALUES(?1, ?2, ?3, 1, ?4, ?5) ON CONFLICT(mode, species) DO UPDATE SET "
                   "taken = taken + excluded.taken, shots = shots + 1, hits = hits + excluded.hits, "
                   "longest = max(longest, excluded.longest)");
        // Against a stored 8 points at 50 metres, 8 points at 60 replaces the trophy and 6 points
        // at 200 does not. A refused update still ends in SQLITE_DONE, so it does not fail the
        // hunt.
        Stmt trophy(db, kTrophyUpsert);
        ok = ok && shot.ok() && total.ok() && trophy.ok();
        for (size_t n = 0; ok && n < hunt.shots.size(); ++n) {
            const ShotRecord& s = hunt.shots[n];
            ok = shot.Int(1, id)
                     .Int(2, static_cast<int64_t>(n))
                     .Text(3, s.weapon)
                     .Real(4, s.distance)
                     .Int(5, s.hit)
                     .Text(6, s.hit ? s.species : "")
                     .Int(7, static_cast<int>(s.zone))
                     .Int(8, s.taken)
                     .Done();
            // Without the reset SQLite refuses new binds on a statement that has run. Stmt does
            // not look at bind results, so the old values would stay in place.
            sqlite3_reset(shot.get());
            // Misses are gathered under the mode's empty species, with distance 0 so that they
            // never raise the longest shot.
            ok = ok && total.Int(1, hunt.mode)
                           .Text(2, s.hit ? s.species : "")
                           .Int(3, s.taken)
                           .Int(4, s.hit)
                           .Real(5, s.hit ? s.distance : 0)
                           .Done();
            sqlite3_reset(total.get());
            if (ok && TrophySpecies(s)) {
                ok = trophy.Text(1, s.species)
                         .Real(2, s.distance)
                         .Text(3, s.weapon)
                         .Int(4, static_cast<int>(s.zone))
                         .Int(5, hunt.mode)
                         .Int(6, hunt.level)
                         .Int(7, hunt.at)
                         .Int(8, s.points)
                         .Done();
                sqlite3_reset(trophy.get());
            }
        }
    }
    // A failed hunt leaves the level's record untouched, though its shots still count in the
    // totals and trophies.
    if (hunt.completed) {
        // The stars and the time are each the best so far, not necessarily of one hunt.
        ok = ok && Stmt(db,
                        "INSERT INTO journal_levels(mode, level, best_seconds, stars) VALUES(?1, ?2, ?3, ?4) "
                        "ON CONFLICT(mode, level) DO UPDATE SET stars = max(stars, excluded.stars), "
                        "best_seconds = CASE WHEN best_seconds <= 0 THEN excluded.best_seconds "
                        "ELSE min(best_seconds, excluded.best_seconds) END")
                       .Int(1, hunt.mode)
                       .Int(2, hunt.level)
                       .Real(3, hunt.seconds)
                       .Int(4, out.stars)
                       .Done();
        // Either gain is enough: after 2 stars in 60 seconds, 1 star in 55 is a record and the row
        // becomes 2 stars, 55 seconds. An equal time is none.
        out.newRecord = !before || out.stars > before->stars ||
                        (before->bestSeconds > 0 && hunt.seconds < before->bestSeconds);
    }
    // The oldest hunts go with their shots; their numbers are in the totals and records already.
    ok = ok && Stmt(db, "DELETE FROM journal_shots WHERE hunt <= ?1").Int(1, id - kKeptHunts).Done();
    // Hunt 501 removes ids up to 1 and leaves 2 to 501, at most 500 hunts; up to id 500 the bound
    // is 0 or below and nothing matches.
    ok = ok && Stmt(db, "DELETE FROM journal_hunts WHERE id <= ?1").Int(1, id - kKeptHunts).Done();
    // Inside a transaction of the store, the release only merges the hunt into it, and the rows
    // last once that transaction commits.
    if (ok && Exec(db, "RELEASE journal_hunt")) {
        out.written = true;
        return out;
    }
    // The message is read before the rollback, whose own result would replace it.
    Log::Warning(std::string("journal: hunt not written: ") + sqlite3_errmsg(db));
    // ROLLBACK TO undoes the writes but keeps the savepoint open; without the RELEASE after it,
    // the transaction would go on.
    Exec(db, "ROLLBACK TO journal_hunt");
    Exec(db, "RELEASE journal_hunt");
    // Nothing was stored, so no record stands; stars and cleanShot still describe the hunt.
    out.newRecord = false;
    return out;
}

// The braces fill SpeciesTotals by position, so the SELECT order, column numbers and field order
// change together. The other list readers work likewise.
std::vector<SpeciesTotals> HuntJournal::Totals(PrefsStore& store) {
    std::vector<SpeciesTotals> out;
    Stmt st(store.connection(),
            "SELECT mode, species, taken, shots, hits, longest FROM journal_totals ORDER BY mode, species");
    while (st.Row())
        out.push_back({static_cast<int>(st.ColInt(0)), st.ColText(1), st.ColInt(2), st.ColInt(3), st.ColInt(4),
                       static_cast<float>(st.ColReal(5))});
    return out;
}

std::vector<LevelBest> HuntJournal::Levels(PrefsStore& store) {
    std::vector<LevelBest> out;
    Stmt st(store.connection(), "SELECT mode, level, best_seconds, stars FROM journal_levels ORDER BY mode, level");
    while (st.Row())
        out.push_back({static_cast<int>(st.ColInt(0)), static_cast<int>(st.ColInt(1)),
                       static_cast<float>(st.ColReal(2)), static_cast<int>(st.ColInt(3))});
    return out;
}

std::optional<LevelBest> HuntJournal::Level(PrefsStore& store, int mode, int level) {
    Stmt st(store.connection(), "SELECT best_seconds, stars FROM journal_levels WHERE mode = ?1 AND level = ?2");
    if (!st.Int(1, mode).Int(2, level).Row()) return std::nullopt;
    return LevelBest{mode, level, static_cast<float>(st.ColReal(0)), static_cast<int>(st.ColInt(1))};
}

// Ids grow with each hunt, so ordering by id gives the newest first without relying on the clock.
// SQLite takes a negative count as no limit.
std::vector<HuntSummary> HuntJournal::Recent(PrefsStore& store, int count) {
    std::vector<HuntSummary> out;
    Stmt st(store.connection(),
            "SELECT id, mode, level, completed, seconds, at, shots, hits, taken, stars FROM journal_hunts "
            "ORDER BY id DESC LIMIT ?1");
    st.Int(1, count);
    while (st.Row())
        out.push_back({st.ColInt(0), static_cast<int>(st.ColInt(1)), static_cast<int>(st.ColInt(2)), st.ColInt(3) != 0,
                       static_cast<float>(st.ColReal(4)), st.ColInt(5), static_cast<int>(st.ColInt(6)),
                       static_cast<int>(st.ColInt(7)), static_cast<int>(st.ColInt(8)), static_cast<int>(st.ColInt(9))});
    return out;
}

std::vector<Trophy> HuntJournal::Trophies(PrefsStore& store) {
    std::vector<Trophy> out;
    Stmt st(store.connection(),
            "SELECT species, distance, weapon, zone, mode, level, at, points FROM journal_trophies ORDER BY species");
    while (st.Row())
        out.push_back({st.ColText(0), static_cast<float>(st.ColReal(1)), st.ColText(2), ZoneOf(st.ColInt(3)),
                       static_cast<int>(st.ColInt(4)), static_cast<int>(st.ColInt(5)), st.ColInt(6),
                       static_cast<int>(st.ColInt(7))});
    return out;
}

// Points are not kept per shot, so that field stays 0 in the records returned, even where the
// trophy has them.
std::vector<ShotRecord> HuntJournal::Shots(PrefsStore& store, int64_t huntId) {
    std::vector<ShotRecord> out;
    Stmt st(store.connection(),
            "SELECT weapon, distance, hit, species, zone, taken FROM journal_shots WHERE hunt = ?1 ORDER BY n");
    st.Int(1, huntId);
    while (st.Row())
        out.push_back({st.ColText(0), static_cast<float>(st.ColReal(1)), st.ColInt(2) != 0, st.ColText(3),
                       ZoneOf(st.ColInt(4)), static_cast<int>(st.ColInt(5))});
    return out;
}

int64_t HuntJournal::KeptHunts(PrefsStore& store) {
    Stmt st(store.connection(), "SELECT count(*) FROM journal_hunts");
    return st.Row() ? st.ColInt(0) : 0;
}

}  // namespace rw
