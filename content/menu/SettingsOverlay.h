#pragma once
// The settings overlay's layout, the same in the menu and in the pause panel: a dimmed full-screen
// panel with a card of four tabs (controls, graphics, sound, accessibility), each setting a row
// named after its stored key, the bindings as buttons named "Rebind_BtnClick" + row, and at the
// bottom "ResetDefaults_BtnClick", the consent form's "ChangeConsent_BtnClick" and the host's close
// button. The host owns the two volume sliders' handlers (they store and apply the volumes).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace rw {

class SettingsPanel;
class Slider;

struct SettingsHost {
    std::string panelName;             // the overlay's own name ("SettingPannel")
    std::string musicName, soundName;  // the volume sliders' names
    std::function<void()> onMusic, onSound;
    std::string closeName;  // the close button's name, after the operation it calls
    std::function<void()> close;
    std::function<void()> afterReset;  // re-applies the volumes the host owns
};

struct SettingsOverlayParts {
    GameObject* panel = nullptr;  // inactive until opened
    GameObject* card = nullptr;   // the panel's card, which holds the tabs and their pages
    SettingsPanel* settings = nullptr;
    Slider* music = nullptr;
    Slider* sound = nullptr;
};

class SettingsOverlay {
public:
    // Under `parent` (a canvas or a panel stretched over one), laid out on the 1920x1080 reference.
    static SettingsOverlayParts Build(GameObject* parent, const SettingsHost& host);
};

}  // namespace rw
