/*
 * Sums buttons and stick into the vehicle's throttle and steering each frame, and zeroes both when
 * disabled.
 */
#include "content/story/JetSkiControls.h"

#include "engine/input/Input.h"
#include "kits/vehicles/BikeController.h"

namespace rw {

namespace {

float held(const char* a, const char* b) { return Input::GetButton(a) || Input::GetButton(b) ? 1.0f : 0.0f; }

}  // namespace

void JetSkiControls::Update() {
    BikeController* bike = vehicle.get();
    if (!bike) return;
    // Opposite buttons cancel out, and the clamp stops button and stick adding up: 1 + 0.6 gives
    // 1.
    bike->throttleInput = Mathf::Clamp(
        held("Accelerate", "Forward") - held("Reverse", "Back") + Input::GetAxisRaw("Joystick Move Y"), -1, 1);
    bike->steerInput = Mathf::Clamp(
        held("Steer Right", "Right") - held("Steer Left", "Left") + Input::GetAxisRaw("Joystick Move X"), -1, 1);
}

void JetSkiControls::OnDisable() {
    if (BikeController* bike = vehicle.get()) {
        bike->throttleInput = 0;
        bike->steerInput = 0;
    }
}

// Points a cloned canvas at the vehicle the clone map gives for the old one.
void JetSkiControls::RemapReferences(const CloneMap& map) { vehicle = map.Remap(vehicle); }

}  // namespace rw
