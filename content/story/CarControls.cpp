/*
 * Folds buttons, stick and triggers into one gas, one brake and one steering value per frame and
 * writes them into the car's input fields.
 */
#include "content/story/CarControls.h"

#include <algorithm>

#include "content/story/RoadKeeper.h"
#include "engine/input/Input.h"
#include "kits/vehicles/CarController.h"

namespace rw {

namespace {

float held(const char* a, const char* b) { return Input::GetButton(a) || Input::GetButton(b) ? 1.0f : 0.0f; }

}  // namespace

void CarControls::Update() {
    CarController* car = vehicle.get();
    if (!car) return;
    const float stick = Input::GetAxisRaw("Joystick Move Y");
    // The strongest source counts, not the sum. With nothing else pressed, a stick at -0.5 gives
    // no gas and, negated below, 0.5 brake.
    car->throttleInput = Mathf::Clamp(
        std::max({held("Accelerate", "Forward"), stick, Input::GetAxisRaw("Xbox R Trigger")}), 0, 1);
    car->brakeInput = Mathf::Clamp(std::max({held("Brake", "Back"), -stick, Input::GetAxisRaw("Xbox L Trigger")}), 0,
                                   1);
    // Opposite buttons cancel out: 1 - 1 is 0. Right plus a stick at 0.5 makes 1.5, clamped to 1.
    const float steer = Mathf::Clamp(
        held("Steer Right", "Right") - held("Steer Left", "Left") + Input::GetAxisRaw("Joystick Move X"), -1, 1);
    const RoadKeeper* road = keeper.get();
    car->steerInput = road ? road->Steer(steer) : steer;
}

void CarControls::OnDisable() {
    if (CarController* car = vehicle.get()) {
        car->throttleInput = 0;
        car->brakeInput = 0;
        car->steerInput = 0;
    }
}

void CarControls::RemapReferences(const CloneMap& map) {
    vehicle = map.Remap(vehicle);
    keeper = map.Remap(keeper);
}

}  // namespace rw
