#pragma once
// A key cap on a hint: the key or pad button the player's settings bind to a control ("Q" for the bird
// caller, "LB" with a pad in hand), shown while the keyboard or a pad is in use, where the on-screen
// button stands aside, and on each on-screen button while they show for a keyboard or a pad. With
// touch in use it hides and the button itself is the hint. On the cap's object, which carries its
// Image; `label` is the Text on it. A `caption` beside the cap, when there is one, reads `keyText`
// while the cap shows and `touchText` while it hides ("Get in" by the cap, "Tap here to get in").
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class KeyHint : public Component {
    RW_COMPONENT(KeyHint)

public:
    std::string control;  // a rebindable control (GameSettings::Actions), e.g. "Bird Caller"
    Handle<Text> label;
    Handle<Text> caption;  // optional
    std::string keyText, touchText;
    // On an on-screen button: shown only while the on-screen controls are drawn.
    bool withButton = false;

    // What the cap reads for `control` with `device` in use: "" with touch, or for a control the
    // device has no input for.
    static std::string Shown(std::string_view control, InputDevice::Kind device);

    void Update() override;

private:
    unsigned settingsSeen_ = 0;
    InputDevice::Kind deviceSeen_ = InputDevice::Kind::Touch;
    bool buttonsSeen_ = false;
    bool fresh_ = false;
};

}  // namespace rw
