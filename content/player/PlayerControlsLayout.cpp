#include "content/player/PlayerControlsLayout.h"

#include <limits>
#include <string>
#include <string_view>

#include "content/player/CallerKeys.h"
#include "content/player/KeyHint.h"
#include "engine/core/DeferActivation.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/InputControl.h"
#include "game/progress/GameSettings.h"

namespace rw {
namespace {

RectTransform* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::CreateElement(name, parent, anchor, position, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = {1, 1, 1, 0.35f};
    return rt;
}

// Anchored to the lower right corner, so x in `position` is negative and counts leftwards.
TouchButton* Button(const std::string& name, const std::string& control, GameObject* parent, Vector2 position,
                    float size = 150) {
    RectTransform* rt = Element(name, parent, {1, 0}, position, {size, size});
    auto* b = rt->gameObject()->AddComponent<TouchButton>();
    b->buttonName = control;
    return b;
}

// The analog axis the input script reads for a trigger bound to fire or zoom; null for any other pair.
const char* TriggerAxis(std::string_view control, std::string_view input) {
    if (input != "Gamepad Right Trigger" && input != "Gamepad Left Trigger") return nullptr;
    return control == "Fire" ? "Xbox R Trigger" : control == "Zoom" ? "Xbox L Trigger" : nullptr;
}

}  // namespace

GameObject* PlayerControlsLayout::Build(GameObject* parent, InputControl* input) {
    DeferActivation defer;
    GameObject* root = GameObject::Create("PlayerControls", parent);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 5;

    // Drawn first, so the buttons over it take their touches.
    RectTransform* look = Element("LookArea", root, {0.5f, 0}, {0, 0}, {960, 1080});
    look->pivot = {0, 0};
    look->gameObject()->GetComponent<Image>()->color = Color::clear();
    look->gameObject()->AddComponent<TouchPad>();

    RectTransform* stick = Element("MoveStick", root, {0, 0}, {260, 260}, {320, 320});
    auto* joystick = stick->gameObject()->AddComponent<TouchJoystick>();
    RectTransform* knob = Element("Knob", stick->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    knob->gameObject()->GetComponent<Image>()->raycastTarget = false;
    joystick->knob = knob;
    // The stick is already analog; easing it again would blur the dead zone.
    for (const char* axis : {"Joystick Move X", "Joystick Move Y"})
        Input::SetAxisRate(axis, std::numeric_limits<float>::infinity());

    AddKeyCap(*Button("Fire", "Fire", root, {-200, 260}, 200), "Fire");
    AddKeyCap(*Button("Zoom", "Zoom", root, {-420, 200}), "Zoom");
    AddKeyCap(*Button("Reload", "Reload", root, {-200, 500}), "Reload");
    AddKeyCap(*Button("Jump", "Jump", root, {-420, 420}), "Jump");
    AddKeyCap(*Button("Sprint", "Sprint", root, {-640, 160}), "Sprint");
    // Clear of the pause button under a banner.
    AddKeyCap(*Button("SwitchWeapon", "Select Next Weapon", root, {-420, 640}), "Select Next Weapon");
    // The caller's cap comes from whoever builds its first-call hint, which must be its first child.
    TouchButton* caller = Button("BirdCaller", "Throw Grenade", root, {-640, 380});
    if (input) {
        Handle<InputControl> target(input);
        caller->onDown.AddListener([target] {
            if (InputControl* i = target.get()) i->Flute(true);
        });
        caller->onUp.AddListener([target] {
            if (InputControl* i = target.get()) i->Flute(false);
        });
    }
    caller->gameObject()->AddComponent<CallerKeys>();
    return root;
}

void PlayerControlsLayout::AddKeyCap(TouchButton& button, const std::string& control) {
    RectTransform* rt = RectTransform::CreateElement("KeyCap", button.gameObject(), {0.5f, 1}, {0, 26}, {150, 44});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = {0.1f, 0.12f, 0.1f, 0.85f};
    image->sprite = "panel";
    image->raycastTarget = false;
    auto* hint = rt->gameObject()->AddComponent<KeyHint>();
    hint->control = control;
    hint->withButton = true;
    RectTransform* text = RectTransform::CreateElement("Key", rt->gameObject(), {0.5f, 0.5f}, {0, 0}, {140, 44});
    Text* label = text->gameObject()->AddComponent<Text>();
    label->fontSize = 26;
    label->localize = false;  // a key's name, already in the language shown
    hint->label = label;
}

InputBindings PlayerControlsLayout::DesktopBindings(const BoundInput& bound) {
    InputBindings b;
    // The controls a player may rebind, on the inputs chosen for them (or their defaults).
    const auto actions = GameSettings::Actions();
    for (size_t i = 0; i < actions.size(); ++i)
        for (bool pad : {false, true}) {
            const std::string input = bound ? bound(i, pad) : std::string(pad ? actions[i].pad : actions[i].key);
            if (input.empty()) continue;
            // A trigger on Fire or Zoom is read as the trigger it is: the input script fires from a
            // tenth of its travel.
            if (const char* axis = TriggerAxis(actions[i].control, input)) {
                b.AddAxis(input, axis, 1);
                continue;
            }
            b.AddButton(input, std::string(actions[i].control));
            // The caller's key also holds the level controller's own landing control.
            if (actions[i].control == CallerKeys::kControl) b.AddButton(input, "Throw Grenade");
        }
    const char* const moves[][2] = {{"Up", "Forward"}, {"Down", "Back"}, {"Left", "Left"}, {"Right", "Right"}};
    for (auto& m : moves) b.AddButton(m[0], m[1]);
    // With the look's base sensitivity of 4, 0.05 degrees a point: as fine as desktop shooters turn,
    // so a few points of travel stay inside the half degree that drops a sitting duck at 27 m.
    b.AddAxis("Mouse X", "Mouse X", kMouseLookScale);
    b.AddAxis("Mouse Y", "Mouse Y", kMouseLookScale);
    b.AddAxis("Mouse Wheel", "Mouse Scroll Wheel", 1);
    const char* const buttons[][2] = {{"Mouse Left", "Fire"}, {"Mouse Right", "Zoom"}, {"Escape", "Pause"}};
    for (auto& p : buttons) b.AddButton(p[0], p[1]);
    const char* const axes[][2] = {{"Gamepad Left Stick X", "Joystick Move X"},
                                   {"Gamepad Left Stick Y", "Joystick Move Y"},
                                   {"Gamepad Right Stick X", "Joystick Look X"},
                                   {"Gamepad Right Stick Y", "Joystick Look Y"},
                                   {"Gamepad Dpad X", "Xbox Dpad X"},
                                   {"Gamepad Dpad Y", "Xbox Dpad Y"}};
    for (auto& a : axes) b.AddAxis(a[0], a[1], 1);
    return b;
}

}  // namespace rw
