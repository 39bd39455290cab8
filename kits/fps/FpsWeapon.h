#pragma once
// A gun in the player's weapon set. Each shot casts `projectileCount` rays from the view's centre,
// spread evenly over a cone of `spread` degrees, or, for a choked barrel, in the round pattern the
// choke throws, densest at its centre; before each ray (and before each melee attack) the set's scare
// hook runs, and each ray that strikes a collider runs the set's hit hook with the hit and this
// weapon, before the kit's own damage to breakable objects and its impact effect. A ray that
// strikes nothing runs no hook. After the last ray of a shot (or a melee attack's ray) the set's
// shot-end hook runs. Zooming narrows the camera to `zoomFov`; a sniper weapon also hides
// its model and calls the scope hooks (the scope-out hook once per zoom-out).
// Lives on a child of the PlayerWeapons object; only the weapon in hand is active.
// A projectile's damage halves every `halfDamageRange` metres it flies; melee damage does not fall.
// Units: metres, degrees, seconds of game time.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {

class PlayerWeapons;

class FpsWeapon : public Component {
    RW_COMPONENT(FpsWeapon)

public:
    enum class FireStatus { Fired, NotReady, Reloading, Empty };
    struct FireResult {
        FireStatus status = FireStatus::NotReady;
        int rays = 0;  // rays cast
        int hits = 0;  // rays that struck a collider
    };

    int weaponNumber = 0;          // the slot it sits in; set by the weapon set
    int catalogueIndex = -1;       // its catalogue record, -1 when built by hand
    std::string name;              // its catalogue name; "" when built by hand
    int damage = 100;              // per ray that strikes, at the muzzle
    float meleeDamage = 50;        // while a melee attack is active
    float fireRate = 0.5f;         // seconds between shots, > 0
    int projectileCount = 1;       // rays per shot, >= 1
    float spread = 0;              // degrees, cone half-angle
    float choke = 0;               // percent in a 76 cm circle at 36.6 m; 0: the even cone
    float halfDamageRange = 0;     // metres; 0: the damage does not fall with distance
    float range = 300;             // metres
    int bulletsPerMag = 5;         // >= 1
    int bulletsLeft = 5;           // in the magazine
    int ammo = 20;                 // spare rounds
    float reloadTime = 1.5f;       // seconds of game time, >= 0
    float zoomFov = 30;            // degrees, > 0
    float zoomSensitivity = 0.5f;  // factor on the look sensitivity while zoomed, (0, 1]
    bool sniper = false;
    float recoil = 1;  // degrees of pitch per shot
    bool automatic = false;
    float meleeRange = 2.2f;  // metres
    float meleeTime = 0.5f;   // seconds a melee attack stays active
    // Layers the rays strike (the player's own layer is left out by the rig) and the layers on which
    // the kit itself damages breakable objects.
    uint32_t hitMask = 0xFFFFFFFFu;
    uint32_t damageLayers = (1u << 0) | (1u << 1);
    Handle<GameObject> model;         // the visible gun, hidden while a sniper scope is up
    Handle<GameObject> impactEffect;  // template spawned where a ray strikes; may be null
    AudioClipPtr fireSound;
    AudioClipPtr reloadSound;  // as a reload starts
    AudioClipPtr emptySound;   // the trigger pulled on an empty magazine

    void ApplyStats(const WeaponStats& stats);

    // One shot now, if the weapon is drawn, not reloading, has a round and its fire rate allows it.
    // An empty magazine starts a reload when spare rounds are left.
    FireResult Fire();
    // An off-hand melee attack: one short ray at `meleeDamage`. False while one is active.
    bool Melee();
    bool meleeActive() const;
    // The damage the hit hook should apply for a hit made now, `distance` metres from the muzzle.
    float HitDamage(float distance = 0) const;
    // A projectile's `damage` after `distance` metres, halving every `halfDamageRange` metres (0: never).
    static float DamageAt(float damage, float halfDamageRange, float distance);
    // The spread of a choke's pattern: the standard deviation, in degrees along each axis, of a
    // round normal pattern that puts `chokePercent` of its pellets in a 76 cm circle at 36.6 m.
    static float PatternSigma(float chokePercent);
    // Starts a reload; false when full, out of spare rounds or already reloading.
    bool Reload();
    bool isReloading() const { return reloading_; }
    // Time::time() the last reload started, -1 before the first: the view's arms follow it.
    float reloadStartedAt() const { return reloadStartedAt_; }
    // Time::time() of the last shot fired, -1 before the first: the view's flash and kick follow it.
    float lastShotAt() const { return lastShotAt_; }
    // True once drawn (the draw takes the set's draw time after the weapon becomes active).
    bool isReady() const;
    // A pull now would fire: ready, not reloading, past the fire rate's pause, a round in the magazine.
    bool canFireNow() const;

    void ZoomIn();
    // Any number of calls; only the first after a zoom-in shows the model and calls the scope-out hook.
    void ZoomOut();
    bool isZoomed() const { return zoomed_; }

    PlayerWeapons* weaponSet() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override {
        model = map.Remap(model);
        impactEffect = map.Remap(impactEffect);
    }

private:
    friend class PlayerWeapons;
    Routine reloadRoutine();
    bool castRay(Vector3 origin, Vector3 direction, float distance, RaycastHit& hit) const;
    void strike(const RaycastHit& hit);
    Vector3 spreadDirection(Quaternion view) const;
    void play(const AudioClipPtr& clip);

    bool reloading_ = false;
    bool zoomed_ = false;
    bool scopeOutPending_ = false;
    float readyAt_ = 0;
    float nextShotAt_ = 0;
    float lastShotAt_ = -1;
    float reloadStartedAt_ = -1;
    float meleeUntil_ = -1;
};

}  // namespace rw
