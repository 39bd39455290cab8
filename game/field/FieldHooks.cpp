#include "game/field/FieldHooks.h"

#include "engine/core/Log.h"
#include "game/field/BottleSpawner.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/Dog_DuckFinder.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/HitZones.h"
#include "game/field/Hit_Body.h"
#include "game/play/Crosshair.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/field/ZoomInOut.h"
#include "game/progress/GameMode.h"
#include "game/progress/Selection.h"
#include "kits/fps/FpsWeapon.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/field/Antlers.h"
#include "game/progress/HuntLog.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

namespace {

// What the rays of the shot under way struck (main thread; one shot at a time).
struct ShotTally {
    bool target = false;  // the quarry or glass
    bool other = false;
    ShotRecord record;  // for the journal: the first target struck, else the nearest thing
    float nearest = 0;  // metres to the nearest thing struck; 0: nothing yet
};

bool IsDeer(const GameObject& struck) {
    const auto* health = struck.GetComponent<DuckHealthDamge>();
    return health && health->kind == DuckHealthDamge::Kind::Deer;
}

// What a struck target is, for the journal: a bottle, a deer, or the bird by its name.
std::string Species(const GameObject& struck) {
    if (struck.CompareTag("Glass")) return "Bottle";
    if (IsDeer(struck)) return "Deer";
    return struck.name();
}

// Each kind's zones, over its body: a deer's capsule, a bird's sphere.
HitZone Zone(const RaycastHit& hit, const GameObject& struck) {
    const Vector3 local = struck.transform().InverseTransformPoint(hit.point);
    if (IsDeer(struck)) {
        const auto* body = struck.GetComponent<CapsuleCollider>();
        return body ? HitZones::Deer(local - body->center() + Vector3{0, body->height() / 2, 0}, body->radius(),
                                     body->height())
                    : HitZone::None;
    }
    if (auto* round = struck.GetComponent<SphereCollider>()) return HitZones::Bird(local, round->radius());
    return HitZone::None;
}
ShotTally tally;

// One reticle at a time: the deer scope in the deer hunt, the bird scope everywhere else. Both drawn
// at once put the bird ring over the deer cross-hairs.
void Scopes(bool up) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!hud) return;
    if (up) hud->PlayScopeSound();
    const bool deer = Selection::SelectedMode == GameMode::DeerHunting;
    SetActive(hud->SniperScope_Duck, up && !deer);
    SetActive(hud->sniperScope_deer, up && deer);
    if (auto* zoom = up ? hud->gameObject()->GetComponent<ZoomInOut>() : nullptr) zoom->ShowWeaponZoom();
}

}  // namespace

void FieldHooks::Install(PlayerWeapons& weapons) {
    weapons.onHit = &FieldHooks::OnWeaponHit;
    weapons.onShotEnd = &FieldHooks::OnShotEnd;
    weapons.onScopeIn = [](FpsWeapon&) { Scopes(true); };
    weapons.onScopeOut = [](FpsWeapon&) { Scopes(false); };
    for (auto& slot : weapons.slots)
        if (FpsWeapon* w = slot.weapon.get()) w->hitMask &= ~(1u << kFallenLayer);
    weapons.onScare = [] {
        if (GameManager* gm = GameManager::Instance.get()) gm->ScareAll();
    };
}

void FieldHooks::InstallLevelHooks() {
    GameManager::hooks.scareDeer = [](GameObject& deer) {
        if (auto* ai = deer.GetComponent<DeerCustomAi_Script>()) ai->Scare();
    };
    GameManager::hooks.spawnNextBottle = [] {
        BottleSpawner* spawner = BottleSpawner::Instance.get();
        if (!spawner) return false;
        spawner->spawnObject();
        return true;
    };
    GameManager::hooks.retrieverBirdsOut = [] {
        GameManager* gm = GameManager::Instance.get();
        GameObject* dog = gm ? gm->Dog.get() : nullptr;
        auto* finder = dog && dog->activeInHierarchy() ? dog->GetComponent<Dog_DuckFinder>() : nullptr;
        return finder ? finder->birdsOut() : 0;
    };
    GameManager::hooks.hurryRetriever = [] {
        GameManager* gm = GameManager::Instance.get();
        GameObject* dog = gm ? gm->Dog.get() : nullptr;
        if (auto* finder = dog ? dog->GetComponent<Dog_DuckFinder>() : nullptr) finder->Hurry();
    };
    DeerHuntingLevelScript::setInitDestination = [](GameObject& deer, Vector3 destination) {
        if (auto* ai = deer.GetComponent<DeerCustomAi_Script>()) ai->Init_Destination = destination;
    };
}

void FieldHooks::ClearLevelHooks() {
    GameManager::hooks.scareDeer = nullptr;
    GameManager::hooks.spawnNextBottle = nullptr;
    GameManager::hooks.retrieverBirdsOut = nullptr;
    GameManager::hooks.hurryRetriever = nullptr;
    DeerHuntingLevelScript::setInitDestination = nullptr;
}

void FieldHooks::OnWeaponHit(const RaycastHit& hit, FpsWeapon& weapon) {
    GameObject* struck = hit.gameObject.get();
    if (!struck) return;
    const bool quarry = struck->layer() == kQuarryLayer;
    const bool target = quarry || struck->CompareTag("Glass");
    // Whether the shot was a miss is told when it is over, from all its rays.
    if (target && !tally.target) {
        tally.record.hit = true;
        tally.record.distance = hit.distance;
        tally.record.species = Species(*struck);
        tally.record.zone = quarry ? Zone(hit, *struck) : HitZone::None;
        const Antlers* antlers = struck->GetComponent<Antlers>();
        tally.record.points = antlers ? antlers->points : 0;
    }
    if (tally.nearest <= 0 || hit.distance < tally.nearest) tally.nearest = hit.distance;
    (target ? tally.target : tally.other) = true;
    if (quarry) {
        auto* health = struck->GetComponent<DuckHealthDamge>();
        const bool standing = health && health->Current_Health > 0;
        damageQuarry(hit, weapon, *struck);
        if (standing && health->Current_Health <= 0) ++tally.record.taken;
    }
    // The hit marker, for an animal or a bottle as it was struck: the damage may have moved a fallen
    // one off the quarry layer.
    if (Crosshair* aim = Crosshair::Instance.get(); aim && target) aim->ShowHit();
}

void FieldHooks::damageQuarry(const RaycastHit& hit, FpsWeapon& weapon, GameObject& struck) {
    const float damage = weapon.HitDamage(hit.distance);
    GameManager* gm = GameManager::Instance.get();
    if (auto* body = struck.GetComponent<Hit_Body>()) {
        if (gm) {
            gm->Enemy = body->rootObject();
            gm->enemytemp = hit.point;
            gm->hitPoint = &struck;
        }
        body->AnimalDamage(hit, weapon);
        Log::Trace("BULLET HIT WITH ANIMAL BODY");
    }
    if (auto* health = struck.GetComponent<DuckHealthDamge>()) health->getHit(damage);
}

void FieldHooks::OnShotEnd(FpsWeapon& weapon) {
    ShotTally shot = tally;
    tally = {};
    // A melee swing is no shot fired.
    if (HuntLog::active() && !weapon.meleeActive()) {
        shot.record.weapon = weapon.name;
        if (!shot.record.hit) shot.record.distance = shot.nearest;
        HuntLog::Shot(shot.record);
    }
    if (!shot.other || shot.target) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->MissTarget();
}

}  // namespace rw
