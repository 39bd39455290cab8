/*
 * Runs one gun from trigger to impact. Update reads the weapon set's input and may call Reload,
 * the zoom methods, Melee and Fire, in that order; a shot or melee attack goes through castRay to
 * strike, which runs the hit hook and then applies damage. Drawing, the pause between shots and
 * the melee window are time stamps compared with Time::time(), while a reload is a coroutine
 * guarded by reloading_. Hooks, view and input come from the PlayerWeapons parent; without one,
 * Fire and Melee aim from the weapon's own transform and Update does nothing.
 */
#include "kits/fps/FpsWeapon.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/fps/Breakable.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsLook.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

// The magazine comes out full, so applying stats in mid-play also refills it; timers and a running
// reload are left alone.
void FpsWeapon::ApplyStats(const WeaponStats& s) {
    catalogueIndex = s.index;
    name = s.name;
    damage = s.damage;
    meleeDamage = s.meleeDamage;
    fireRate = s.fireRate;
    projectileCount = s.projectiles;
    spread = s.spread;
    choke = s.choke;
    halfDamageRange = s.halfDamageRange;
    range = s.range;
    bulletsPerMag = s.magazine;
    bulletsLeft = s.magazine;
    ammo = s.ammo;
    reloadTime = s.reloadTime;
    zoomFov = s.zoomFov;
    zoomSensitivity = s.zoomSensitivity;
    sniper = s.sniper;
    recoil = s.recoil;
    automatic = s.automatic;
}

PlayerWeapons* FpsWeapon::weaponSet() const { return gameObject()->GetComponentInParent<PlayerWeapons>(); }

bool FpsWeapon::isReady() const { return isActiveAndEnabled() && Time::time() >= readyAt_; }

// Repeats the conditions Fire checks, without spending a round or starting a reload; a change to
// one belongs in both.
bool FpsWeapon::canFireNow() const {
    return isReady() && !reloading_ && Time::time() >= nextShotAt_ && bulletsLeft > 0;
}

bool FpsWeapon::meleeActive() const { return Time::time() < meleeUntil_; }

// The melee window decides, not the ray that struck, so Melee has to open the window before it
// strikes.
float FpsWeapon::HitDamage(float distance) const {
    return meleeActive() ? meleeDamage : DamageAt(static_cast<float>(damage), halfDamageRange, distance);
}

// At 100 damage halving every 50 m, a hit at 100 m gives 100 * 2^-2 = 25.
float FpsWeapon::DamageAt(float damage, float halfDamageRange, float distance) {
    if (halfDamageRange <= 0 || distance <= 0) return damage;
    return damage * std::exp2(-distance / halfDamageRange);
}

float FpsWeapon::PatternSigma(float chokePercent) {
    // The hunter's test circle: 30 inches across at 40 yards.
    const float circle = std::atan2(0.381f, 36.576f) * kRad2Deg;
    // 0 percent would divide by zero and 100 would take the log of zero. At 70 percent the root
    // below is about 1.55, so the circle's 0.597 degrees give a sigma near 0.385.
    const float inside = std::clamp(chokePercent / 100, 0.01f, 0.99f);
    // A round normal pattern puts 1 - exp(-r^2 / 2 sigma^2) of its pellets within r.
    return circle / std::sqrt(-2 * std::log(1 - inside));
}

FpsWeapon::FireResult FpsWeapon::Fire() {
    FireResult r;
    if (!isReady()) return r;
    if (reloading_) {
        r.status = FireStatus::Reloading;
        return r;
    }
    float now = Time::time();
    // Inside the pause between shots the status stays NotReady, the same as for a weapon not yet
    // drawn.
    if (now < nextShotAt_) return r;
    if (bulletsLeft <= 0) {
        // The click says why nothing fired; held fire clicks at the fire rate, not every frame.
        play(emptySound);
        nextShotAt_ = now + fireRate;
        Reload();
        r.status = FireStatus::Empty;
        return r;
    }
    // The round and the pause are booked before the hooks run, so a hook already sees the magazine
    // without this round.
    --bulletsLeft;
    nextShotAt_ = now + fireRate;
    lastShotAt_ = now;
    r.status = FireStatus::Fired;
    play(fireSound);

    PlayerWeapons* set = weaponSet();
    GameObject* viewObject = set ? set->view.get() : nullptr;
    const Transform& view = viewObject ? viewObject->transform() : transform();
    // Taken once per shot: a hook that moves the view cannot shift the pellets still to come.
    Vector3 origin = view.position();
    Quaternion aim = view.rotation();
    for (int i = 0; i < std::max(1, projectileCount); ++i) {
        // The scare comes first so that birds startled by this very shot are already leaving.
        if (set && set->onScare) set->onScare();
        RaycastHit hit;
        ++r.rays;
        if (castRay(origin, spreadDirection(aim), range, hit)) {
            ++r.hits;
            strike(hit);
        }
    }
    if (set && set->onShotEnd) set->onShotEnd(*this);
    if (FpsLook* look = viewObject ? viewObject->GetComponent<FpsLook>() : nullptr) {
        // Added to what is still pending, after the last ray, so it does not bend this shot.
        // Recoil 2 adds 2 degrees up and between -0.5 and 0.5 sideways.
        look->recoilY += recoil;
        look->recoilX += Random::Range(-recoil * 0.25f, recoil * 0.25f);
    }
    // Comes last because Reload zooms out and raises reloading_; the shot-end hook above runs
    // before either.
    if (bulletsLeft == 0) Reload();
    return r;
}

// Does not look at reloading_, so an attack can be made during a reload without stopping it.
bool FpsWeapon::Melee() {
    if (!isReady() || meleeActive()) return false;
    meleeUntil_ = Time::time() + meleeTime;
    PlayerWeapons* set = weaponSet();
    GameObject* viewObject = set ? set->view.get() : nullptr;
    const Transform& view = viewObject ? viewObject->transform() : transform();
    if (set && set->onScare) set->onScare();
    RaycastHit hit;
    if (castRay(view.position(), view.forward(), meleeRange, hit)) strike(hit);
    if (set && set->onShotEnd) set->onShotEnd(*this);
    return true;
}

void FpsWeapon::play(const AudioClipPtr& clip) {
    if (auto* src = gameObject()->GetComponent<AudioSource>(); src && clip) src->PlayOneShot(clip);
}

bool FpsWeapon::castRay(Vector3 origin, Vector3 direction, float distance, RaycastHit& hit) const {
    return Physics::Raycast(origin, direction, distance, hitMask, hit);
}

void FpsWeapon::strike(const RaycastHit& hit) {
    if (PlayerWeapons* set = weaponSet(); set && set->onHit) set->onHit(hit, *this);
    GameObject* struck = hit.gameObject.get();
    if (!struck) return;
    // The layer tested is that of the struck object itself, while the Breakable may sit on a
    // parent.
    if (damageLayers & (1u << struck->layer()))
        if (auto* breakable = struck->GetComponentInParent<Breakable>())
            breakable->ApplyDamage(HitDamage(hit.distance));
    if (GameObject* fx = impactEffect.get()) {
        GameObject* spawned = GameObject::CreateFrom(*fx, hit.point, Quaternion::LookRotation(hit.normal));
        GameObject::Destroy(spawned, 2);
    }
}

// A choke takes precedence over `spread`, and with neither the ray goes straight ahead. In the
// even cone a spread of 4 and a draw of 0.25 give 4 * 0.5 = 2 degrees: a quarter of the pellets
// fall in the inner quarter of the area.
Vector3 FpsWeapon::spreadDirection(Quaternion view) const {
    if (choke > 0) {
        // Box-Muller: two normal angles from two even draws; the 1 - value keeps the log finite.
        const float sigma = PatternSigma(choke) * kDeg2Rad;
        const float r = sigma * std::sqrt(-2 * std::log(std::max(1 - Random::value(), 1e-6f)));
        const float t = Random::Range(0.0f, 360.0f) * kDeg2Rad;
        // The tangent places the pellet on a plane one unit ahead, which makes the vector longer
        // than 1, so it is normalized; the sine and cosine form further down has unit length
        // already.
        Vector3 local{std::tan(r) * std::cos(t), std::tan(r) * std::sin(t), 1};
        return view * local.normalized();
    }
    if (spread <= 0) return view * Vector3::forward();
    // Uniform over the cone's disc, so pellets do not bunch at the centre.
    float a = spread * std::sqrt(Random::value()) * kDeg2Rad;
    float t = Random::Range(0.0f, 360.0f) * kDeg2Rad;
    Vector3 local{std::sin(a) * std::cos(t), std::sin(a) * std::sin(t), std::cos(a)};
    return view * local;
}

bool FpsWeapon::Reload() {
    if (reloading_ || bulletsLeft >= bulletsPerMag || ammo <= 0 || !isActiveAndEnabled()) return false;
    ZoomOut();
    // Raised here and not in the routine, so a second call before the wait ends is refused.
    reloading_ = true;
    reloadStartedAt_ = Time::time();
    play(reloadSound);
    StartRoutine(reloadRoutine());
    return true;
}

// Rounds move only after the wait, so a reload cut short costs nothing. With 2 of 5 in the
// magazine and 2 spare, take is min(3, 2) = 2, leaving 4 loaded and none spare.
Routine FpsWeapon::reloadRoutine() {
    co_await WaitForSeconds(reloadTime);
    int take = std::min(bulletsPerMag - bulletsLeft, ammo);
    bulletsLeft += take;
    ammo -= take;
    reloading_ = false;
}

void FpsWeapon::ZoomIn() {
    if (zoomed_) return;
    zoomed_ = true;
    if (!sniper) return;
    if (GameObject* m = model.get()) m->SetActive(false);
    // Kept apart from zoomed_: it records that the model is hidden and the scope is up, which
    // ZoomOut must undo once.
    scopeOutPending_ = true;
    if (PlayerWeapons* set = weaponSet(); set && set->onScopeIn) set->onScopeIn(*this);
}

void FpsWeapon::ZoomOut() {
    zoomed_ = false;
    if (!scopeOutPending_) return;
    // Cleared before the hook runs, so a hook that calls ZoomOut itself stops at the check above.
    scopeOutPending_ = false;
    if (GameObject* m = model.get()) m->SetActive(true);
    if (PlayerWeapons* set = weaponSet(); set && set->onScopeOut) set->onScopeOut(*this);
}

// Each activation starts the draw time afresh; a weapon outside a set is ready at once.
void FpsWeapon::OnEnable() {
    PlayerWeapons* set = weaponSet();
    readyAt_ = Time::time() + (set ? set->drawTime : 0);
}

// Putting the weapon away drops the zoom and abandons a reload. reloading_ must be cleared here,
// since the stopped routine no longer will and Fire would stay blocked.
void FpsWeapon::OnDisable() {
    ZoomOut();
    if (reloading_) StopAllRoutines();
    reloading_ = false;
}

void FpsWeapon::Update() {
    PlayerWeapons* set = weaponSet();
    FpsInput* in = set ? set->input.get() : nullptr;
    if (!in) return;
    if (FpsPlayer* p = set->player.get(); p && p->isRestarting()) return;
    if (in->reloadPress) Reload();
    // Worked out after the reload key, so a reload begun this frame already keeps the zoom down.
    bool wantZoom = in->zoomHold && isReady() && !reloading_;
    if (wantZoom && !zoomed_) ZoomIn();
    else if (!wantZoom && zoomed_)
        ZoomOut();
    if (in->meleePress) Melee();
    if (automatic ? in->fireHold : in->firePress) Fire();
}

}  // namespace rw
