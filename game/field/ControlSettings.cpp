/*
 * Copies the stored settings into the look, the camera control and the player's InputControl, at
 * Start and again when the SettingsWatch reports a change.
 */
#include "game/field/ControlSettings.h"

#include "game/field/InputControl.h"
#include "game/field/SmoothMouseLook.h"
#include "game/progress/GameSettings.h"
#include "kits/fps/FpsCameraControl.h"

namespace rw {

void ControlSettings::Start() {
    // Read before apply() overwrites it, so scaling never compounds: a base of 4 at factor 0.5
    // gives 2 on every call.
    if (auto* look = gameObject()->GetComponent<SmoothMouseLook>()) baseSensitivity_ = look->sensitivity;
    settings_.Changed();
    apply();
}

void ControlSettings::Update() {
    if (settings_.Changed()) apply();
}

void ControlSettings::apply() {
    using GS = GameSettings;
    auto* control = gameObject()->GetComponent<FpsCameraControl>();
    if (auto* look = gameObject()->GetComponent<SmoothMouseLook>(); look && baseSensitivity_ >= 0) {
        look->sensitivity = baseSensitivity_ * GS::Float(GS::LookSensitivity);
        look->zoomedScale = GS::Float(GS::ZoomLookSensitivity);
        look->invertVerticalLook = GS::Flag(GS::InvertLook);
        // The camera control rescales it for zoom after the weapons run; until then, unzoomed.
        look->sensitivityAmt = look->sensitivity;
    }
    // The player is reached through the camera control, so without one the input settings are
    // skipped too; the look is already done.
    if (!control) return;
    control->normalFov = GS::Float(GS::FieldOfView);
    GameObject* player = control->playerObj.get();
    if (auto* input = player ? player->GetComponent<InputControl>() : nullptr) {
        input->deadzone = GS::Float(GS::StickDeadZone);
        input->zoomToggle = GS::Flag(GS::ZoomToggle);
    }
}

}  // namespace rw
