#include "kits/fps/FpsPlayer.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/fps/FpsLook.h"
#include "kits/fps/FpsWalker.h"

namespace rw {

void FpsPlayer::Teleport(Vector3 position) {
    transform().SetPosition(position);
    if (auto* walker = gameObject()->GetComponent<FpsWalker>()) walker->Stop();
    // Queries right after the jump must see the capsule where it now is.
    Physics::SyncTransforms();
    if (GameObject* cam = cameraObject.get())
        if (auto* look = cam->GetComponent<FpsLook>()) look->playerMovedTime = Time::time();
}

}  // namespace rw
