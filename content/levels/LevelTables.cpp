/*
 * Turns level-table JSON into LevelRecords, stopping at the first value that breaks a rule. Load
 * and Parse both end in read, which collects the named skies first because levels refer to them by
 * name, then passes each entry of a mode's array to readLevel. That function hands the optional
 * blocks to their own readers and leaves the rules that span several blocks for its end, when the
 * record is filled. Afterwards read looks for unknown mode keys and unread fields, so a new field
 * has to be fetched from the Json before that point.
 */
#include "content/levels/LevelTables.h"

#include <cassert>

#include <map>

#include "content/env/EnvironmentData.h"
#include "engine/core/Json.h"

namespace rw {

namespace {

// A marker without "rotation" keeps the default rotation of LevelMarker; "position" has no such
// fallback.
LevelMarker readMarker(const Json& j) {
    LevelMarker m;
    m.position = j["position"].asVector3();
    if (const Json* r = j.find("rotation")) m.rotation = r->asVector3();
    return m;
}

// Counts are bounded by what a level can show and simulate at frame rate; past that a value is a
// typing slip, and taking it would hang the level's start or run the memory out.
constexpr int kMaxFlockBirds = 500, kMaxDeerKinds = 64, kMaxTarget = 10000;

// An empty array passes here and gives an empty list. Each caller sets its own minimum: two points
// for a bottle path, one per start for deer.
std::vector<Vector3> readPoints(const Json& j) {
    if (!j.isArray()) j.fail("expected an array of [x, y, z] points");
    std::vector<Vector3> out;
    for (const Json& p : j.items()) out.push_back(p.asVector3());
    return out;
}

// The bird limit holds for each flock, not for their sum, and spawnOnStart counts as true when
// left out.
LevelBirds readBirds(const Json& j) {
    LevelBirds b;
    b.spawnOnStart = j.getBool("spawnOnStart", true);
    const Json& flocks = j["flocks"];
    if (!flocks.isArray() || flocks.size() == 0) flocks.fail("needs at least one flock");
    for (const Json& f : flocks.items()) {
        LevelFlock flock;
        flock.position = f["position"].asVector3();
        flock.count = f["count"].asIntIn(1, kMaxFlockBirds);
        flock.area = f["area"].asVector3();
        // Written as a negated "all above 0", so a NaN, for which every comparison is false, is
        // refused as well.
        if (!(flock.area.x > 0 && flock.area.y > 0 && flock.area.z > 0))
            f["area"].fail("every half-extent must be above 0");
        // Without "speed" the flock keeps the 5 to 9 of LevelFlock. Equal ends such as [6, 6]
        // pass; [9, 5] is refused because 5 is below 9.
        if (const Json* s = f.find("speed")) {
            if (!s->isArray() || s->size() != 2) s->fail("must be [slowest, fastest] in metres per second");
            flock.minSpeed = (*s)[0].asFloatAbove(0);
            flock.maxSpeed = (*s)[1].asFloatAbove(0);
            if (flock.maxSpeed < flock.minSpeed) s->fail("the fastest speed is below the slowest");
        }
        b.flocks.push_back(flock);
    }
    if (const Json* spots = j.find("landingSpots")) b.landingSpots = readPoints(*spots);
    return b;
}

// A path that is too short fails on its own element, so the error points at that path and not at
// the whole list.
LevelBottles readBottles(const Json& j) {
    LevelBottles b;
    if (const Json* s = j.find("speed")) b.speed = s->asFloatAbove(0);
    const Json& paths = j["paths"];
    if (!paths.isArray() || paths.size() == 0) paths.fail("needs at least one path");
    for (const Json& p : paths.items()) {
        std::vector<Vector3> points = readPoints(p);
        if (points.size() < 2) p.fail("a path needs at least 2 points");
        b.paths.push_back(std::move(points));
    }
    return b;
}

// Eating points may outnumber starts but not fall short: 3 starts with 4 points pass, 3 starts
// with 2 fail.
LevelDeer readDeer(const Json& j) {
    LevelDeer d;
    d.player = readMarker(j["player"]);
    const Json& starts = j["starts"];
    if (!starts.isArray() || starts.size() == 0) starts.fail("needs at least one deer start");
    for (const Json& s : starts.items()) d.starts.push_back(readMarker(s));
    const Json& eating = j["eatingPoints"];
    d.eatingPoints = readPoints(eating);
    if (d.eatingPoints.size() < d.starts.size())
        eating.fail("has " + std::to_string(d.eatingPoints.size()) + " drinking places for " +
                    std::to_string(d.starts.size()) + " deer starts");
    if (const Json* k = j.find("kinds")) d.kinds = k->asIntIn(1, kMaxDeerKinds);
    return d;
}

using Skies = std::map<std::string, SkyMaterial>;

// A table without "skies" gives an empty map; a level that then names a sky fails in readLevel.
Skies readSkies(const Json& root) {
    Skies skies;
    if (const Json* s = root.find("skies")) {
        if (!s->isObject()) s->fail("expected an object of named skies");
        for (const auto& [name, sky] : s->members()) {
            SkyMaterial m;
            m.name = name;
            EnvironmentData::ReadSky(sky, m);
            skies[name] = m;
        }
    }
    return skies;
}

LevelRecord readLevel(const Json& j, int mode, size_t index, const Skies& skies) {
    LevelRecord r;
    const Json& level = j["level"];
    // The number in the record must equal its zero-based place in the array, so the third entry
    // has to say 2. Inserting or moving a level means renumbering those after it.
    if (level.asInt() != static_cast<int>(index))
        level.fail("is " + std::to_string(level.asInt()) + " but the record is number " + std::to_string(index) +
                   " of its table");
    r.target = j["target"].asIntIn(1, kMaxTarget);
    r.objective = j["objective"].asString();
    if (r.objective.empty()) j["objective"].fail("must not be empty");
    r.player = readMarker(j["player"]);
    // Father and dog have no "has" flag: when left out they stay default markers, and the record
    // does not show the difference.
    if (const Json* f = j.find("father")) r.father = readMarker(*f);
    if (const Json* d = j.find("dog")) r.dog = readMarker(*d);
    if (const Json* b = j.find("birds")) r.hasBirds = true, r.birds = readBirds(*b);
    if (const Json* b = j.find("bottles")) r.hasBottles = true, r.bottles = readBottles(*b);
    if (const Json* b = j.find("boat")) r.hasBoat = true, r.boat = readMarker(*b);
    if (const Json* d = j.find("deer")) r.hasDeer = true, r.deer = readDeer(*d);
    // The sky is copied into the record, since the map of skies lives only as long as the call to
    // read.
    if (const Json* s = j.find("sky")) {
        auto it = skies.find(s->asString());
        if (it == skies.end()) s->fail("names no sky of \"skies\"");
        r.sky = it->second;
    }

    // Gives nullopt only for an absent field; an unknown name fails instead of passing for "no cut
    // scene".
    auto slot = [&j](const char* field) -> std::optional<CutSceneSlot::Value> {
        const Json* s = j.find(field);
        if (!s) return std::nullopt;
        std::optional<CutSceneSlot::Value> named = CutSceneSlot::Named(s->asString());
        if (!named)
            s->fail("must be a cut-scene slot: TutorialOpening, TutorialEnd, BoatArrival, DuckLevelEnd or CarArrival");
        return named;
    };
    r.openingCutScene = slot("openingCutScene");
    r.closingCutScene = slot("closingCutScene");
    r.drive = j.getBool("drive", false);
    r.walkingStick = j.getBool("walkingStick", false);
    // The field's presence alone is refused in other modes, even with the value false.
    if (const Json* n = j.find("noCaller")) {
        if (mode != GameMode::DuckHunting) n->fail("is only for Duck Hunting levels");
        r.noCaller = n->asBool();
    }
    // A given par must be above 0, so the default 0 can stand for a level without one.
    if (const Json* par = j.find("parSeconds")) r.parSeconds = par->asFloatAbove(0, 3600);

    // Runs after the blocks are read because it tests their flags. Tutorial levels reach the
    // default case and need no particular block.
    switch (mode) {
        case GameMode::DuckHunting:
            if (!r.hasBirds && !r.hasBottles) j.fail("a Duck Hunting level needs \"birds\" or \"bottles\"");
            break;
        case GameMode::BirdsHunting:
            if (!r.hasBirds) j.fail("a Birds Hunting level needs \"birds\"");
            if (!r.hasBoat) j.fail("a Birds Hunting level needs \"boat\"");
            // Its flocks come within a shot only by landing: with nowhere to land it cannot be won.
            if (r.birds.landingSpots.empty())
                (j["birds"].has("landingSpots") ? j["birds"]["landingSpots"] : j["birds"])
                    .fail("a Birds Hunting level needs at least one landing spot");
            break;
        case GameMode::DeerHunting:
            if (!r.hasDeer) j.fail("a Deer Hunting level needs \"deer\"");
            break;
        default: break;
    }
    // Birds that fall stay down: a level won only by birds needs as many as its target.
    if (r.hasBirds && !r.hasBottles && !r.hasDeer) {
        // Flocks of 3 and 4 birds hold 7, so a target of 8 is refused and 7 passes. Levels that
        // also have bottles or deer skip the sum, as birds are not their only targets.
        int birds = 0;
        for (const LevelFlock& f : r.birds.flocks) birds += f.count;
        if (birds < r.target)
            j["target"].fail("is " + std::to_string(r.target) + " but the level's flocks hold " +
                             std::to_string(birds) + " birds");
    }
    return r;
}

}  // namespace

// The keys stand in the order of the mode numbers, which also index tables_. A new mode needs its
// key here, or its entry would be a null pointer.
const char* LevelTables::ModeKey(int mode) {
    static const char* const kKeys[kModes] = {"tutorial", "duckHunting", "birdsHunting", "deerHunting"};
    assert(mode >= 0 && mode < kModes && "modes are 0-3");
    return kKeys[mode];
}

LevelTables LevelTables::Load(const std::string& path) { return read(Json::ParseFile(path)); }

LevelTables LevelTables::Parse(const std::string& text, const std::string& fileName) {
    return read(Json::Parse(text, fileName));
}

LevelTables LevelTables::read(const Json& root) {
    LevelTables t;
    const Skies skies = readSkies(root);
    const Json& modes = root["modes"];
    for (int m = 0; m < kModes; ++m) {
        const Json* table = modes.find(ModeKey(m));
        // A mode left out of the file is no error: its table stays empty and has gives false for
        // it.
        if (!table) continue;
        if (!table->isArray()) table->fail("expected an array of levels");
        for (size_t i = 0; i < table->size(); ++i) t.tables_[m].push_back(readLevel((*table)[i], m, i, skies));
    }
    // The loop above looks up known keys only, so a misspelt one such as "duckhunting" would just
    // leave its mode empty. This pass reports it.
    for (const auto& [key, value] : modes.members()) {
        bool known = false;
        for (int m = 0; m < kModes; ++m) known = known || key == ModeKey(m);
        if (!known) value.fail("is not a mode (tutorial, duckHunting, birdsHunting, deerHunting)");
    }
    // Stays last: fields fetched after this call would still count as unread.
    root.refuseUnread();
    return t;
}

// The reference points into this object and must not outlive it. The range is checked by assert
// alone, which is gone when NDEBUG is defined.
const std::vector<LevelRecord>& LevelTables::levels(int mode) const {
    assert(mode >= 0 && mode < kModes && "modes are 0-3");
    return tables_[mode];
}

// Takes any pair of numbers and answers false outside the tables, so it can guard a call to
// levels. The mode is tested before it indexes tables_.
bool LevelTables::has(int mode, int level) const {
    return mode >= 0 && mode < kModes && level >= 0 && static_cast<size_t>(level) < tables_[mode].size();
}

}  // namespace rw
