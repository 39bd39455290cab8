/*
 * Picks a target once per search and hands its position to the agent; there is no per-frame
 * update, so a bird that moves afterwards isn't followed until FindNearestDuck runs again. The
 * four contact callbacks are independent of the search and all end in `water`, which turns them
 * into animator triggers.
 */
#include "game/field/Dog_DuckFinder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/field/DeadDuck.h"

namespace rw {

void Dog_DuckFinder::FindNearestDuck() {
    temp.clear();
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (DeadDuck* d : root->GetComponentsInChildren<DeadDuck>()) temp.emplace_back(d);
    // Leaving here keeps the previous newTarget, distance and agent destination; only temp has
    // been emptied.
    if (temp.empty()) {
        Log::Trace("Dog_DuckFinder: no dead bird to fetch");
        return;
    }
    const Vector3 here = transform().position();
    newTarget = temp.front()->gameObject();
    distance = Vector3::Distance(temp.front()->transform().position(), here);
    for (const Handle<DeadDuck>& d : temp) {
        const float dist = Vector3::Distance(d->transform().position(), here);
        // The first bird seeds the search, and the strict comparison keeps the earlier one on a
        // tie: with birds at 12, 7 and 7 m, distance goes from 12 to 7 and the third changes
        // nothing.
        if (dist < distance) {
            distance = dist;
            newTarget = d->gameObject();
        }
    }
    if (auto* agent = gameObject()->GetComponent<NavMeshAgent>())
        agent->SetDestination(newTarget->transform().position());
}

// Accepts null, as a collision's object handle may be empty, and ignores whatever isn't tagged
// "Water".
void Dog_DuckFinder::water(const GameObject* other, bool entering) {
    if (!other || !other->CompareTag("Water")) return;
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger(entering ? "Swim" : "Dry");
}

void Dog_DuckFinder::OnCollisionEnter(const Collision& c) { water(c.gameObject.get(), true); }
void Dog_DuckFinder::OnCollisionExit(const Collision& c) { water(c.gameObject.get(), false); }
void Dog_DuckFinder::OnTriggerEnter(Collider& other) { water(other.gameObject(), true); }
void Dog_DuckFinder::OnTriggerExit(Collider& other) { water(other.gameObject(), false); }

}  // namespace rw
