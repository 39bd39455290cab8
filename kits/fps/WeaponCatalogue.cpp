/*
 * Turns the JSON weapon list into WeaponStats records, refusing a bad file instead of repairing
 * it. Both public entry points parse their text and pass the root to ReadAll, which reads the
 * entries in file order through Read. Read checks the field names first, then takes each value
 * through a small range checker that reports a failure on the JSON value concerned. Nothing is
 * kept between calls.
 */
#include "kits/fps/WeaponCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/Json.h"

namespace rw {
namespace {

// openLo and openHi turn a bound from inclusive to exclusive. For fireRate (0 to 60, openLo) 0 is
// refused and 60 accepted; for zoomFov both 0 and 180 are refused.
float Ranged(const Json& item, const char* field, float lo, float hi, bool openLo = false, bool openHi = false) {
    const Json& v = item[field];
    float f = v.asFloat();
    if (f < lo || f > hi || (openLo && f == lo) || (openHi && f == hi))
        v.fail("must be in " + std::string(openLo ? "(" : "[") + std::to_string(lo) + ", " + std::to_string(hi) +
               (openHi ? ")" : "]"));
    return f;
}

// Pellets per shot: each is a ray cast and a hit message, all in one frame.
constexpr int kMaxProjectiles = 64;
// The tightest turkey chokes put about 90% in the circle; more is no shotgun.
constexpr float kMaxChoke = 90;

// Both bounds are allowed values: projectiles takes 1 and 64, and refuses 0 and 65.
int Between(const Json& item, const char* field, int lo, int hi) {
    const Json& v = item[field];
    int i = v.asInt();
    if (i < lo || i > hi) v.fail("must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return i;
}

int AtLeast(const Json& item, const char* field, int lo) {
    const Json& v = item[field];
    int i = v.asInt();
    if (i < lo) v.fail("must be at least " + std::to_string(lo));
    return i;
}

// A misspelt field would otherwise leave its default in force without a word.
void OnlyFields(const Json& item, std::initializer_list<std::string_view> known) {
    // Looks at names only, and case counts; a known field with a bad value is left to the range
    // checks in Read.
    for (const auto& [key, value] : item.members())
        if (std::find(known.begin(), known.end(), key) == known.end()) value.fail("unknown field \"" + key + "\"");
}

WeaponStats Read(const Json& item, int expectedIndex) {
    if (!item.isObject()) item.fail("must be an object");
    OnlyFields(item, {"index",           "name",     "damage", "meleeDamage",     "fireRate",
                      "projectiles",     "spread",   "choke",  "halfDamageRange", "range",
                      "effectiveRange",  "magazine", "ammo",   "reloadTime",      "zoomFov",
                      "zoomSensitivity", "sniper",   "recoil", "automatic",       "screen"});
    WeaponStats s;
    s.index = item["index"].asInt();
    // The index must equal the entry's position, so the third entry must say 2. Code that looks up
    // a weapon by index can then use the vector position directly.
    if (s.index != expectedIndex)
        item["index"].fail("must be " + std::to_string(expectedIndex) + " (weapons in order)");
    s.name = item["name"].asString();
    s.damage = AtLeast(item, "damage", 0);
    s.meleeDamage = Ranged(item, "meleeDamage", 0, 1e6f);
    s.fireRate = Ranged(item, "fireRate", 0, 60, true);
    s.projectiles = Between(item, "projectiles", 1, kMaxProjectiles);
    s.spread = Ranged(item, "spread", 0, 45);
    s.choke = Ranged(item, "choke", 0, kMaxChoke);
    // One field for one thing: with a choke the pattern is the choke's, not a cone.
    if (s.choke > 0 && s.spread > 0) item["spread"].fail("must be 0 when a choke sets the pattern");
    s.halfDamageRange = Ranged(item, "halfDamageRange", 0, 100000, true);
    s.range = Ranged(item, "range", 0, 100000, true);
    // The upper bound is the range read just above, so these two lines must keep their order. With
    // range 300, an effectiveRange of 300 passes and 301 is refused.
    s.effectiveRange = Ranged(item, "effectiveRange", 0, s.range, true);
    s.magazine = AtLeast(item, "magazine", 1);
    s.ammo = AtLeast(item, "ammo", 0);
    s.reloadTime = Ranged(item, "reloadTime", 0, 60);
    s.zoomFov = Ranged(item, "zoomFov", 0, 180, true, true);
    s.zoomSensitivity = Ranged(item, "zoomSensitivity", 0, 1, true);
    s.sniper = item["sniper"].asBool();
    s.recoil = Ranged(item, "recoil", 0, 90);
    s.automatic = item["automatic"].asBool();
    const Json& screen = item["screen"];
    if (!screen.isObject()) screen.fail("must be an object");
    // The outer name check sees only "screen" itself, so the nested object needs its own list.
    OnlyFields(screen, {"Damage", "FireRate", "range", "Accuracy"});
    s.screenDamage = Ranged(screen, "Damage", 0, 1);
    s.screenFireRate = Ranged(screen, "FireRate", 0, 1);
    s.screenRange = Ranged(screen, "range", 0, 1);
    s.screenAccuracy = Ranged(screen, "Accuracy", 0, 1);
    return s;
}

std::vector<WeaponStats> ReadAll(const Json& root) {
    if (!root.isObject()) root.fail("must be an object");
    const Json& list = root["weapons"];
    if (!list.isArray()) list.fail("must be an array");
    // With this check a returned vector has at least one weapon, and element i has index i.
    if (list.size() == 0) list.fail("must list at least one weapon");
    std::vector<WeaponStats> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(Read(list[i], static_cast<int>(i)));
    // Has to follow the loop, because before it the weapon records have not been read.
    root.refuseUnread();
    return out;
}

}  // namespace

std::vector<WeaponStats> WeaponCatalogue::Load(const std::string& path) { return ReadAll(Json::ParseFile(path)); }

std::vector<WeaponStats> WeaponCatalogue::Parse(const std::string& text, const std::string& fileName) {
    return ReadAll(Json::Parse(text, fileName));
}

}  // namespace rw
