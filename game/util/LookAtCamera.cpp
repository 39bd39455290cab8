/*
 * Aims the object through `LookCam`, called from either Start or Update.
 */
#include "game/util/LookAtCamera.h"

namespace rw {

void LookAtCamera::LookCam() {
    if (lookAtCamera) transform().LookAt(lookAtCamera->transform().position(), Vector3::up());
}

void LookAtCamera::Start() {
    // Comes before the one-time aim below, which does nothing without a camera.
    if (!lookAtCamera) lookAtCamera = Camera::main();
    if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::Update() {
    if (!lookOnlyOnAwake) LookCam();
}

}  // namespace rw
