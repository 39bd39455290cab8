/*
 * Poses the lens in the world on each enable, from the parent camera's position and the player's.
 */
#include "content/gameplay/KillCameraLens.h"

#include "game/play/GameManager.h"

namespace rw {

void KillCameraLens::OnEnable() {
    GameObject* camera = gameObject()->parent();
    GameManager* gm = GameManager::Instance.get();
    GameObject* player = gm ? gm->Player.get() : nullptr;
    if (!camera || !player) return;
    const Vector3 deer = camera->transform().position();
    Vector3 toShooter = player->transform().position() - deer;
    // Level distance only: a shooter on a hill would otherwise tilt the offset and change the
    // lens's height above the deer.
    toShooter.y = 0;
    if (toShooter.magnitude() < 0.01f) return;  // keeps the builder's placement
    const Vector3 from = deer + toShooter.normalized() * back + Vector3{0, up, 0};
    const Vector3 at = deer + Vector3{0, aimUp, 0};
    transform().SetPositionAndRotation(from, Quaternion::LookRotation(at - from));
}

}  // namespace rw
