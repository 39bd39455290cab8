/*
 * Update watches the settings version, the device and the on-screen controls, and on a change has
 * Shown turn the control's binding into the text that sets the label, the cap and the caption.
 */
#include "content/player/KeyHint.h"

#include "game/frontend/SettingsPanel.h"
#include "game/progress/GameSettings.h"

namespace rw {

std::string KeyHint::Shown(std::string_view control, InputDevice::Kind device) {
    if (device == InputDevice::Kind::Touch) return {};
    const auto actions = GameSettings::Actions();
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i].control == control) {
            const std::string input = GameSettings::Binding(i, device == InputDevice::Kind::Gamepad);
            return input.empty() ? std::string() : SettingsPanel::InputText(input);
        }
    return {};
}

void KeyHint::Update() {
    // The store is read again only when a setting or the device changed.
    const InputDevice::Kind device = InputDevice::last();
    const bool buttons = InputDevice::TouchControlsShown();
    // fresh_ forces the first pass, as the defaults could match the real state; a later change to
    // control or the texts alone is not noticed here.
    if (fresh_ && settingsSeen_ == GameSettings::version() && deviceSeen_ == device && buttonsSeen_ == buttons) return;
    fresh_ = true;
    settingsSeen_ = GameSettings::version();
    deviceSeen_ = device;
    buttonsSeen_ = buttons;
    const std::string shown = withButton && !buttons ? std::string() : Shown(control, device);
    if (Text* t = label.get()) t->text = shown;
    // Only the Image goes off, not the object, so Update can bring the cap back.
    if (auto* cap = gameObject()->GetComponent<Image>()) cap->SetEnabled(!shown.empty());
    if (Text* c = caption.get()) c->text = shown.empty() ? touchText : keyText;
}

}  // namespace rw
