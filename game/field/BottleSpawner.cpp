/*
 * Keeps one current spawner in Instance and sends bottles copied from random templates. Start
 * schedules the first; later ones come from outside calls to spawnObject.
 */
#include "game/field/BottleSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kits/waypoints/WaypointMover.h"

namespace rw {

void BottleSpawner::Awake() {
    if (BottleSpawner* older = Instance.get(); older && older != this) GameObject::Destroy(older);
    Instance = this;
}

void BottleSpawner::Start() {
    Schedule("spawnObject", kFirstBottleDelay, [this] { spawnObject(); });
}

void BottleSpawner::OnDestroy() {
    // An older spawner may be destroyed after a newer one has taken over, and must not clear the
    // newer one's Instance.
    if (Instance.get() == this) Instance.reset();
}

void BottleSpawner::spawnObject() {
    if (SpawningObject.empty()) {
        Log::Error("BottleSpawner: no bottle templates on " + gameObject()->path());
        return;
    }
    GameObject* tmpl = SpawningObject[Random::Range(0, static_cast<int>(SpawningObject.size()))].get();
    if (!tmpl) {
        Log::Error("BottleSpawner: a bottle template of " + gameObject()->path() + " is gone");
        return;
    }
    GameObject* bottle = GameObject::CreateFrom(*tmpl, tmpl->transform().position(), tmpl->transform().rotation());
    temp = bottle;
    auto* mover = bottle->GetComponent<WaypointMover>();
    // A bottle without a mover still counts as spawned and simply stays at the template's pose.
    if (!mover) return;
    // With no paths listed, the mover's path is left as it is.
    if (!path.empty()) mover->SetPath(path[Random::Range(0, static_cast<int>(path.size()))]);
    mover->SetEnabled(true);
    mover->StartMoving();
    mover->speed = Speed;
}

}  // namespace rw
