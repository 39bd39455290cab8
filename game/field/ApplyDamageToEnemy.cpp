#include "game/field/ApplyDamageToEnemy.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/field/DuckHealthDamge.h"
#include "game/play/GameManager.h"

namespace rw {

void ApplyDamageToEnemy::OnTriggerEnter(Collider& other) {
    // Hidden by an earlier enter of the same step: the bullet has already struck.
    if (!isActiveAndEnabled()) return;
    if (!other.gameObject()->CompareTag("Flesh")) return;
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;

    GameObject* enemy = gm->Enemy.get();
    DuckHealthDamge* health = enemy ? enemy->GetComponentInChildren<DuckHealthDamge>() : nullptr;
    if (health) health->Current_Health = 0;
    else Log::Warning("ApplyDamageToEnemy: the struck animal has no DuckHealthDamge; nothing dies");

    if (GameObject* tmpl = particles.get()) {
        const Vector3 at = other.ClosestPoint(transform().position());
        // The negated forward's components read as Euler degrees: a turn of under a degree per axis.
        const Vector3 back = -transform().forward();
        GameObject* fx = GameObject::CreateFrom(*tmpl, at, Quaternion::Euler(back.x, back.y, back.z));
        GameObject::Destroy(fx, kParticlesLifetime);
    }
    if (health) health->deerDead();

    GameObject* bullet = gameObject()->parent() ? gameObject()->parent() : gameObject();
    bullet->SetActive(false);
}

}  // namespace rw
