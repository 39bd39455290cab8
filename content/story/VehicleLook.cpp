/*
 * Once a frame, turns mouse and stick axes into degrees of yaw and pitch for the follow camera.
 */
#include "content/story/VehicleLook.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/progress/GameSettings.h"
#include "kits/vehicles/FollowCamera.h"

namespace rw {

void VehicleLook::Update() {
    FollowCamera* cam = camera.get();
    if (!cam) return;
    const float dt = Time::deltaTime();
    // Mouse travel is already a per-frame amount, so only the stick's rate is scaled by dt: 0.5
    // held for 0.02 s turns 1.2 degrees.
    const float yaw = Input::GetAxisRaw("Mouse X") * kMouseDegrees +
                      Input::GetAxisRaw("Joystick Look X") * kStickDegreesPerSecond * dt;
    float pitch = Input::GetAxisRaw("Mouse Y") * kMouseDegrees +
                  Input::GetAxisRaw("Joystick Look Y") * kStickDegreesPerSecond * dt;
    if (GameSettings::Flag(GameSettings::InvertLook)) pitch = -pitch;
    cam->Look(yaw, pitch);
}

void VehicleLook::RemapReferences(const CloneMap& map) { camera = map.Remap(camera); }

}  // namespace rw
