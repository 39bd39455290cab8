/*
 * Applies the current weapon's zoom to the camera and look script each frame, treating a missing
 * weapon as not zoomed.
 */
#include "kits/fps/FpsCameraControl.h"

#include "engine/core/Time.h"
#include "engine/visual/Camera.h"
#include "kits/fps/FpsLook.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

void FpsCameraControl::LateUpdate() {
    FpsWeapon* w = weapons ? weapons->currentWeapon() : nullptr;
    bool zoomed = w && w->isZoomed();
    if (auto* cam = gameObject()->GetComponent<Camera>()) cam->fieldOfView = zoomed ? w->zoomFov : normalFov;
    if (auto* look = gameObject()->GetComponent<FpsLook>()) {
        // Computed from the base sensitivity every frame, so zoom factors never accumulate.
        look->sensitivityAmt = look->sensitivity * (zoomed ? w->zoomSensitivity * look->zoomedScale : 1.0f);
        float settle = recoilRecovery * Time::deltaTime();
        // Stops at zero without crossing it; 6 degrees per second over 0.02 s removes 0.12.
        look->recoilX = Mathf::MoveTowards(look->recoilX, 0, settle);
        look->recoilY = Mathf::MoveTowards(look->recoilY, 0, settle);
    }
}

}  // namespace rw
