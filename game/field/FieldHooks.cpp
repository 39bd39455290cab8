#include "game/field/FieldHooks.h"

#include "engine/core/Log.h"
#include "game/field/BottleSpawner.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/Hit_Body.h"
#include "game/play/Crosshair.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

namespace {

// What the rays of the shot under way struck (main thread; one shot at a time).
struct ShotTally {
    bool target = false;  // the quarry or glass
    bool other = false;
};
ShotTally tally;

}  // namespace

void FieldHooks::Install(PlayerWeapons& weapons) {
    weapons.onHit = &FieldHooks::OnWeaponHit;
    weapons.onShotEnd = &FieldHooks::OnShotEnd;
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
    DeerHuntingLevelScript::setInitDestination = [](GameObject& deer, Vector3 destination) {
        if (auto* ai = deer.GetComponent<DeerCustomAi_Script>()) ai->Init_Destination = destination;
    };
}

void FieldHooks::ClearLevelHooks() {
    GameManager::hooks.scareDeer = nullptr;
    GameManager::hooks.spawnNextBottle = nullptr;
    DeerHuntingLevelScript::setInitDestination = nullptr;
}

void FieldHooks::OnWeaponHit(const RaycastHit& hit, FpsWeapon& weapon) {
    GameObject* struck = hit.gameObject.get();
    if (!struck) return;
    const bool quarry = struck->layer() == kQuarryLayer;
    const bool target = quarry || struck->CompareTag("Glass");
    // Whether the shot was a miss is told when it is over, from all its rays.
    (target ? tally.target : tally.other) = true;
    if (quarry) damageQuarry(hit, weapon, *struck);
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

void FieldHooks::OnShotEnd(FpsWeapon&) {
    const ShotTally shot = tally;
    tally = {};
    if (!shot.other || shot.target) return;
    if (GameManager* gm = GameManager::Instance.get()) gm->MissTarget();
}

}  // namespace rw
