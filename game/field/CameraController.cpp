/*
 * Closes part of the remaining gap each frame and stays put while `player` is empty.
 */
#include "game/field/CameraController.h"

#include "engine/core/Time.h"

namespace rw {

void CameraController::Update() {
    GameObject* p = player.get();
    if (!p) return;
    Vector3 target = p->transform().position();
    Vector3 cam = transform().position();
    // With the defaults a 1 m gap gives 1 / 2 * 10 = 5 m/s, so the speed fades as the gap closes.
    movementX = (target.x + offsetX - cam.x) / maximumDistance;
    movementZ = (target.z + offsetZ - cam.z) / maximumDistance;
    float dt = Time::deltaTime();
    transform().Translate({movementX * playerVelocity * dt, 0, movementZ * playerVelocity * dt}, Space::World);
}

}  // namespace rw
