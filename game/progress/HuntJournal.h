#pragma once
// The hunting journal: every shot of every hunt (a level played to its end, won or lost), kept in
// tables of their own in the settings store's database, beside the settings and never in them.
//
// Bounded: the last kKeptHunts hunts keep their shots; an older hunt is deleted with its shots once
// its numbers are in the totals (per mode and species) and the level records (per mode and level),
// which are updated as each hunt is written, so nothing the journal shows is ever lost to the bound.
// Each hunt is written in one transaction: a run killed half-way keeps all of it or none.
//
// A journal table that is not as this build writes it (a damaged or hand-edited one) is moved aside
// as journal_damaged_* and the journal starts over; the settings are never touched.
// Main thread, on the installed store's connection.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rw {

class PrefsStore;

// Where on the animal a shot struck. Deer: head, neck, heart and lungs, body, legs; birds: body, wing.
enum class HitZone : int { None = 0, Head = 1, Neck = 2, HeartLungs = 3, Body = 4, Legs = 5, Wing = 6 };
const char* HitZoneName(HitZone zone);  // "head", "neck", "heart-lungs", "body", "legs", "wing", ""
// As the player reads it (a source text to translate): "Head", ..., "Heart and lungs"; "" for none.
const char* HitZoneCaption(HitZone zone);

struct ShotRecord {
    std::string weapon;   // the weapon's catalogue name
    float distance = 0;   // metres to what the shot struck; 0 when it struck nothing
    bool hit = false;     // it struck the quarry or a bottle
    std::string species;  // what it struck: "Deer", "Duck", a bird's name, "Bottle"; "" for a miss
    HitZone zone = HitZone::None;
    int taken = 0;   // animals that died of it (a shotgun's pellets may drop two)
    int points = 0;  // the struck buck's antler points; 0 for a doe, a bird or a miss (kept with a trophy only)
};

struct HuntRecord {
    int mode = 0;   // GameMode, 0..3
    int level = 0;  // 0-based in the mode's table
    bool completed = false;
    float seconds = 0;  // from the level's start to its end, game time
    int64_t at = 0;     // when it ended, seconds since 1970 (UTC)
    std::vector<ShotRecord> shots;
};

// Stars for a hunt: none for a failed one; three for a clean completion (no miss, or within the
// level's par time when it sets one, > 0); two when at least half the shots hit; else one.
int HuntStars(const HuntRecord& hunt, float parSeconds);

struct SpeciesTotals {
    int mode = 0;         // GameMode, 0..3
    std::string species;  // "" holds the shots that struck nothing of the quarry
    int64_t taken = 0, shots = 0, hits = 0;
    float longest = 0;  // metres, the longest shot that hit
};

struct LevelBest {
    int mode = 0, level = 0;  // GameMode 0..3; 0-based level
    float bestSeconds = 0;    // the fastest completion; 0: none yet
    int stars = 0;            // the best stars, 0..3
};

struct HuntSummary {
    int64_t id = 0;           // the journal's row, > 0 once written
    int mode = 0, level = 0;  // GameMode 0..3; 0-based level
    bool completed = false;
    float seconds = 0;                              // from the level's start to its end, game time
    int64_t at = 0;                                 // when it ended, seconds since 1970 (UTC)
    int shots = 0, hits = 0, taken = 0, stars = 0;  // counts, >= 0; stars 0..3
};

// The best of a species the player has taken: the one with the most antler points (a buck over a
// doe), then the longest shot that dropped one (the earlier of two equal ones). Kept apart from the
// hunts, so the bound on them never loses a trophy.
struct Trophy {
    std::string species;  // as the shots name it: "Deer", "Duck", "Bird", ...
    float distance = 0;   // metres
    std::string weapon;
    HitZone zone = HitZone::None;
    int mode = 0, level = 0;  // GameMode 0..3; 0-based level
    int64_t at = 0;           // when its hunt ended, seconds since 1970 (UTC)
    int points = 0;           // a buck's antler points, >= 0
};

// What a written hunt changed in the level's records.
struct HuntOutcome {
    bool written = false;
    int stars = 0;           // 0..3
    bool newRecord = false;  // more stars or a faster completion than the level's record before it
    bool cleanShot = false;  // an animal fell to a shot in the heart and lungs
};

class HuntJournal {
public:
    static constexpr int kKeptHunts = 500;

    // Creates the tables where missing and moves aside ones not shaped as expected. False when the
    // connection refuses even a fresh journal (the journal then stays empty for the run).
    static bool Open(PrefsStore& store);
    // Writes one hunt, its totals and its level record, in one transaction.
    static HuntOutcome Record(PrefsStore& store, const HuntRecord& hunt, float parSeconds);

    static std::vector<SpeciesTotals> Totals(PrefsStore& store);
    static std::vector<LevelBest> Levels(PrefsStore& store);
    static std::optional<LevelBest> Level(PrefsStore& store, int mode, int level);
    // The newest hunts first.
    static std::vector<HuntSummary> Recent(PrefsStore& store, int count);
    // The shots of a kept hunt, in the order fired; empty once the hunt has been summarised.
    static std::vector<ShotRecord> Shots(PrefsStore& store, int64_t huntId);
    static int64_t KeptHunts(PrefsStore& store);
    // One per species taken, by species name; bottles are no trophy.
    static std::vector<Trophy> Trophies(PrefsStore& store);
};

}  // namespace rw
