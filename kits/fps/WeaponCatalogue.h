#pragma once
// The weapon catalogue as the data file describes it: one record per weapon index, with what the
// weapon does in the hand and what the weapon screen shows about it. Loaded once at start-up.
#include <string>
#include <vector>

namespace rw {

struct WeaponStats {
    int index = 0;  // 0-based weapon index; its slot in the weapon set is index + 1
    std::string name;
    int damage = 0;         // per projectile that strikes at the muzzle, >= 0
    float meleeDamage = 0;  // off-hand melee attack, >= 0
    float fireRate = 0.5f;  // seconds of game time between shots, > 0
    int projectiles = 1;    // rays per shot, >= 1 (shotguns fire several)
    float spread = 0;       // cone half-angle of each ray, degrees, 0..45; 0 when choked
    // A shotgun's choke as a hunter states it: percent of the pellets inside a 76 cm circle at 36.6 m
    // (30 inches at 40 yards), [0, 95]. 0: no choke, the rays fill the spread cone evenly.
    float choke = 0;
    float halfDamageRange = 100;  // metres over which a projectile's damage halves, > 0
    float effectiveRange = 50;    // metres, (0, range]: a landed duck falls to two aimed shots
    float range = 300;            // metres, > 0
    int magazine = 1;             // rounds per magazine, >= 1
    int ammo = 0;                 // spare rounds carried at start, >= 0
    float reloadTime = 1;         // seconds of game time, >= 0
    float zoomFov = 30;           // field of view while zoomed, degrees, (0, 180)
    float zoomSensitivity = 1;    // look sensitivity factor while zoomed, (0, 1]
    bool sniper = false;          // zooming hides the model and shows the scope
    float recoil = 1;             // pitch kick per shot, degrees, >= 0
    bool automatic = false;       // fires while held, not once per press
    // The weapon screen's bars, each 0..1 (its prices are the economy's).
    float screenDamage = 0, screenFireRate = 0, screenRange = 0, screenAccuracy = 0;
};

class WeaponCatalogue {
public:
    // Reads a catalogue file: {"weapons": [ {...}, ... ]}, every field of WeaponStats present and no
    // other, indices 0, 1, 2 ... in order. Throws rw::DataError naming file, line and field on anything else.
    static std::vector<WeaponStats> Load(const std::string& path);
    static std::vector<WeaponStats> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace rw
