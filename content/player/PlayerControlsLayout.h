#pragma once
// The on-screen controls of the player, as interface objects on their own canvas: the movement
// stick (lower left), the look area (right half, drag to look), and the buttons fire, zoom, sprint,
// jump, reload, weapon switch and the bird caller (which also holds "Throw Grenade" and calls
// InputControl::Flute on press and release). On desktop the mouse drives them as a finger does;
// DesktopBindings maps keyboard, mouse and gamepad onto the same named controls.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputBindings.h"

namespace rw {

class InputControl;
class TouchButton;

class PlayerControlsLayout {
public:
    // A canvas object named "PlayerControls" under `parent` (or a root). `input` may be null (the
    // bird caller then only holds its control).
    static GameObject* Build(GameObject* parent, InputControl* input);
    // A cap over the button's top edge that names the key or pad button of `control` (a rebindable
    // control), while the on-screen controls show for a keyboard or a pad; hidden with touch. Build
    // gives every button but the caller one.
    static void AddKeyCap(TouchButton& button, const std::string& control);
    // The input bound to rebindable action `index` (GameSettings::Actions) on the keyboard or the pad.
    using BoundInput = std::function<std::string(size_t index, bool pad)>;
    // Look axis units per window point of mouse travel.
    static constexpr float kMouseLookScale = 0.0125f;
    // The rebindable controls (GameSettings::Actions) on `bound`'s inputs, or on their defaults when
    // it is empty; beside them the fixed ones: the arrows walk, Escape pauses, the mouse looks, its
    // wheel switches, its left button fires and its right button zooms, the pad's sticks walk and look.
    static InputBindings DesktopBindings(const BoundInput& bound = {});
};

}  // namespace rw
