/*
 * Wires a bottle's two endings as callbacks at Awake: reaching the path's end runs the listener
 * list through raise(), while breaking bypasses that list and reports to the GameManager.
 */
#include "game/field/AddDestroyEvent.h"

#include "game/field/BottleSpawner.h"
#include "game/play/GameManager.h"
#include "kits/fps/Breakable.h"
#include "kits/outline/Outline.h"
#include "kits/waypoints/WaypointMover.h"

namespace rw {

void AddDestroyEvent::Awake() {
    spawnOtherObject.push_back([this] { SpwanOtherObject(); });

    GameObject* bottle = gameObject();
    if (auto* mover = bottle->GetComponent<WaypointMover>()) {
        // The mover keeps the callback, so it captures a Handle and checks it, not a raw pointer
        // that could dangle.
        Handle<AddDestroyEvent> self(this);
        mover->AddPathEndListener([self] {
            if (AddDestroyEvent* e = self.get()) e->raise();
        });
    }
    if (auto* breakable = bottle->GetComponent<Breakable>()) {
        Handle<GameObject> self(bottle);
        breakable->onBreak.push_back([self] {
            GameObject* b = self.get();
            if (!b) return;
            // A stopped mover does not reach its path's end, which would send another bottle
            // besides the one the kill brings.
            if (auto* mover = b->GetComponent<WaypointMover>()) mover->SetEnabled(false);
            if (auto* outline = b->GetComponent<Outline>()) outline->SetEnabled(false);
            if (GameManager* gm = GameManager::Instance.get()) gm->EnemyKilled();
        });
    }
}

void AddDestroyEvent::raise() {
    auto listeners = spawnOtherObject;  // a listener removes this bottle
    for (auto& fn : listeners)
        if (fn) fn();
}

void AddDestroyEvent::SpwanOtherObject() {
    if (BottleSpawner* spawner = BottleSpawner::Instance.get()) spawner->spawnObject();
    GameObject::Destroy(gameObject());
}

}  // namespace rw
