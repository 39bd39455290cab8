/*
 * Takes hits on a quarry animal and carries it from full health to death. getHit lowers the health
 * and, at zero or below, hands over to the death for the animal's kind. A bird dies in one call
 * that turns it into a falling physics body, whose landing comes back through OnCollisionEnter. A
 * deer goes through normalDead or, as the level's last target, through Detected, which sets the
 * stage, waits, then sends the bullet. isDead closes the bird's path to later hits, slowMotionShot
 * the deer's staged one.
 */
#include "game/field/DuckHealthDamge.h"

#include "game/field/FieldHooks.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Wiring.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/field/DeadDuck.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/flock/FlockMember.h"
#include "kits/tween/Tween.h"

namespace rw {

void DuckHealthDamge::Awake() {
    // The kind is read here, so it must be set before Awake runs for a deer to be checked.
    if (kind == Kind::Deer)
        Wiring::Require(*this, gameObject()->GetComponent<DeerCustomAi_Script>() != nullptr,
                        "a DeerCustomAi_Script beside it to die as a deer");
}

// A Current_Health assigned before this runs is overwritten, so a builder sets MaxHealth instead.
void DuckHealthDamge::Start() { Current_Health = MaxHealth; }

void DuckHealthDamge::playDeadSound() {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(DeadSound);
}

void DuckHealthDamge::getHit(float Damage) {
    Current_Health -= Damage;
    // With 100 health and hits of 60, the first leaves 40 and returns; the second leaves -20 and
    // kills.
    if (Current_Health > 0 || isDead) return;
    switch (kind) {
        case Kind::Bird: birdKilled(); break;
        case Kind::Deer: deerKilled(); break;
    }
}

void DuckHealthDamge::deerKilled() {
    GameManager* gm = GameManager::Instance.get();
    // The other pellets of the same shot strike the frozen deer too; its slow-motion shot starts once.
    if (slowMotionShot) return;
    // With a Target of 5 this holds at a counter of 4. Without a manager the deer dies the
    // ordinary way.
    if (gm && gm->EnemiesKilledCounter == gm->CurrentLevel.Target - 1) {
        slowMotionShot = true;
        StartRoutine(Detected());
        return;
    }
    normalDead();
}

void DuckHealthDamge::birdKilled() {
    if (auto* clips = gameObject()->GetComponentInChildren<Animation>()) clips->Play("falling");
    playDeadSound();
    if (GameManager* gm = GameManager::Instance.get()) gm->EnemyKilled();
    if (auto* member = gameObject()->GetComponent<FlockMember>()) GameObject::Destroy(member);
    // From here getHit ignores further damage, a contact with water may splash, and FlockVoice
    // gives no answer.
    isDead = true;
    gameObject()->SetLayer(FieldHooks::kFallenLayer);
    gameObject()->AddComponent<Rigidbody>();
    gameObject()->AddComponent<DeadDuck>();
}

void DuckHealthDamge::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject.get();
    if (!other || !(other->CompareTag("Water") || other->CompareTag("Ground"))) return;
    if (isDead && !splashed_ && other->CompareTag("Water") && SplashSound)
        if (auto* source = gameObject()->GetComponent<AudioSource>()) {
            source->PlayOneShot(SplashSound);
            splashed_ = true;
        }
    if (auto* clips = gameObject()->GetComponentInChildren<Animation>()) clips->Play("FallingToHitTheFloor");
}

void DuckHealthDamge::normalDead() {
    auto* deer = gameObject()->GetComponent<DeerCustomAi_Script>();
    if (!deer) return;
    playDeadSound();
    gameObject()->SetLayer(FieldHooks::kFallenLayer);
    deer->RoutineDead();
}

void DuckHealthDamge::deerDead() {
    auto* deer = gameObject()->GetComponent<DeerCustomAi_Script>();
    if (!deer) return;
    playDeadSound();
    gameObject()->SetLayer(FieldHooks::kFallenLayer);
    deer->dead();
}

// For a target with a Hit_Body, FieldHooks::damageQuarry stores Enemy, enemytemp and hitPoint in
// the manager before it calls getHit, so the killing shot's values are in place when this routine
// starts.
Routine DuckHealthDamge::Detected() {
    Handle<GameManager> gmHandle = GameManager::Instance;
    GameManager* gm = gmHandle.get();
    if (!gm) co_return;
    if (auto* deer = gameObject()->GetComponent<DeerCustomAi_Script>()) deer->aimed();
    if (GameObject* timeline = gm->timeline.get()) {
        if (GameObject* weaponRoot = gm->PlayerWeaponRoot.get())
            timeline->transform().SetPositionAndRotation(weaponRoot->transform().position(),
                                                         weaponRoot->transform().rotation());
        timeline->SetActive(true);
    }
    SetActive(gm->PlayerRoot, false);
    if (GameObject* enemy = gm->Enemy.get())
        if (auto* agent = enemy->GetComponent<NavMeshAgent>()) agent->Stop();
    if (UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get()) {
        SetActive(hud->deerHunting_PlayerCanvas, false);
        SetActive(hud->GeneralCanvas, false);
    }

    co_await WaitForSeconds(kSlowMotionLead);

    // The manager may be destroyed during the wait, so the pointer is fetched again from the
    // handle, not reused.
    gm = gmHandle.get();
    if (!gm) co_return;
    Log::Trace("Slow Motion Start");
    Current_Health = 1;
    if (GameObject* part = gm->hitPoint.get())
        if (auto* body = part->GetComponent<CapsuleCollider>()) {
            // A capsule of radius 0.5 and height 2 becomes one of 1 and 4.
            body->SetRadius(body->radius() * kBodyGrowth);
            body->SetHeight(body->height() * kBodyGrowth);
        }
    if (GameObject* bullet = gm->EffectBullet.get()) {
        if (GameObject* spawn = gm->BulletSpawnPoint.get())
            bullet->transform().SetPosition(spawn->transform().position());
        // The bullet has to be in position first, because LookAt turns it from where it stands.
        bullet->transform().LookAt(gm->enemytemp);
        // The target is a world point given as the local one, as the set piece is built: the
        // bullet is a root object.
        Tween::MoveLocal(bullet, gm->enemytemp, kBulletFlight);
    }
    SetActive(gm->timeline, false);
    SetActive(gm->EffectBullet, true);
}

}  // namespace rw
