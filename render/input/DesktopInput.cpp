/*
 * Turns SDL events into named device buttons, axes and deltas for Input, pointer events for
 * EventSystem, and focus moves for UiFocus. Handle sorts each event; a key or pad button is first
 * offered to navigate, and what that refuses goes to button. Whether play wants the look decides
 * the route: then nothing new navigates, and the mouse may aim instead of point. Each press is
 * remembered with its taker, so its release goes to the same place after a change of mode. Tick
 * must run regularly, as it moves the focus for the stick and repeats held directions.
 */
#include "render/input/DesktopInput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiFocus.h"

namespace rw {

namespace {
// One bit for each direction, so that the buttons a pad holds together fit in one int of dpad_.
constexpr int kDpadUp = 1, kDpadDown = 2, kDpadLeft = 4, kDpadRight = 8;
constexpr float kPadNoticed = 0.35f;                       // of a stick's or trigger's reach
constexpr float kStickNavigates = 0.6f;                    // of the left stick's reach, to move the focus
constexpr double kRepeatDelay = 0.4, kRepeatEvery = 0.12;  // seconds, a held direction

using Nav = UiFocus::Action;
}  // namespace

// The names are built once into a static map that never changes afterwards, so the returned view
// stays valid. A key outside the map gives an empty name, which button and navigate both ignore.
std::string_view DesktopInput::KeyName(SDL_Scancode key) {
    static const std::map<SDL_Scancode, std::string> names = [] {
        std::map<SDL_Scancode, std::string> m;
        for (int i = 0; i < 26; ++i)
            m[static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)] = std::string(1, static_cast<char>('A' + i));
        // SDL numbers the digit row 1..9 then 0.
        for (int i = 0; i < 9; ++i)
            m[static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i)] = std::string(1, static_cast<char>('1' + i));
        m[SDL_SCANCODE_0] = "0";
        // SDL numbers F1 to F12 in a row, so an offset from F1 is enough; i = 11 gives "F12".
        for (int i = 0; i < 12; ++i) m[static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)] = "F" + std::to_string(i + 1);
        const std::pair<SDL_Scancode, const char*> named[] = {{SDL_SCANCODE_UP, "Up"},
                                                              {SDL_SCANCODE_DOWN, "Down"},
                                                              {SDL_SCANCODE_LEFT, "Left"},
                                                              {SDL_SCANCODE_RIGHT, "Right"},
                                                              {SDL_SCANCODE_SPACE, "Space"},
                                                              {SDL_SCANCODE_LSHIFT, "Left Shift"},
                                                              {SDL_SCANCODE_RSHIFT, "Right Shift"},
                                                              {SDL_SCANCODE_LCTRL, "Left Ctrl"},
                                                              {SDL_SCANCODE_RCTRL, "Right Ctrl"},
                                                              {SDL_SCANCODE_LALT, "Left Alt"},
                                                              {SDL_SCANCODE_RALT, "Right Alt"},
                                                              {SDL_SCANCODE_ESCAPE, "Escape"},
                                                              {SDL_SCANCODE_TAB, "Tab"},
                                                              {SDL_SCANCODE_RETURN, "Return"},
                                                              {SDL_SCANCODE_KP_ENTER, "Keypad Enter"},
                                                              {SDL_SCANCODE_BACKSPACE, "Backspace"}};
        for (auto& [code, name] : named) m[code] = name;
        return m;
    }();
    auto it = names.find(key);
    return it == names.end() ? std::string_view() : std::string_view(it->second);
}

// These names must match the ones navigate and heldDirection look up, and keep the "Gamepad"
// prefix by which the removal of a pad finds what to release. An unlisted button gives an empty
// name, which is ignored.
std::string_view DesktopInput::PadButtonName(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "Gamepad A";
        case SDL_CONTROLLER_BUTTON_B: return "Gamepad B";
        case SDL_CONTROLLER_BUTTON_X: return "Gamepad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Gamepad Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Gamepad Back";
        case SDL_CONTROLLER_BUTTON_START: return "Gamepad Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Gamepad Left Stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Gamepad Right Stick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Gamepad Left Shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Gamepad Right Shoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Gamepad Dpad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Gamepad Dpad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Gamepad Dpad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Gamepad Dpad Right";
        default: return {};
    }
}

// Empty for an axis not listed here, which axis() then drops.
std::string_view DesktopInput::PadAxisName(SDL_GameControllerAxis a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "Gamepad Left Stick X";
        case SDL_CONTROLLER_AXIS_LEFTY: return "Gamepad Left Stick Y";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "Gamepad Right Stick X";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "Gamepad Right Stick Y";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "Gamepad Left Trigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "Gamepad Right Trigger";
        default: return {};
    }
}

// Scales SDL's 16-bit reading to -1..1. The range is lopsided: -32768 / 32767 falls just below -1,
// hence the clamp. A left stick pushed fully up reads -32768 and comes out as 1.
float DesktopInput::PadAxisValue(SDL_GameControllerAxis a, int raw) {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // SDL's sticks grow downwards; the game's grow upwards.
    if (a == SDL_CONTROLLER_AXIS_LEFTY || a == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    // Triggers have no negative side, so they are held to 0..1.
    if (a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) v = std::max(v, 0.0f);
    return v;
}

// Sizes are kept at 1 or more and a scale that is not positive becomes 1, so later conversions
// never work with a zero or negative screen.
void DesktopInput::SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint) {
    pixelW_ = std::max(pixelWidth, 1);
    pixelH_ = std::max(pixelHeight, 1);
    pointScale_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

// Passes on changes only: a second press of a held name, or a release of one not held, stops here.
// held_ is thus the exact list of what ReleaseAll has to let go.
void DesktopInput::button(const std::string& name, bool down) {
    if (name.empty()) return;
    if (down == held_.contains(name)) return;
    if (down) held_.insert(name);
    else
        held_.erase(name);
    Input::DeviceButton(name, down);
}

// axes_ keeps only the axes away from zero, so a missing entry means at rest. Input is told of the
// zero as well, or it would keep the last value.
void DesktopInput::axis(const std::string& name, float value) {
    if (name.empty()) return;
    if (value == 0) axes_.erase(name);
    else
        axes_[name] = value;
    Input::DeviceAxis(name, value);
}

// Hands over the motion gathered since the last call and clears it, so no movement is counted
// twice.
Vector2 DesktopInput::TakeLookMotion() {
    Vector2 m = lookMotion_;
    lookMotion_ = {};
    return m;
}

// Decides who owns a press until it ends. When takesPress is set and claims the point, the grip
// becomes Overlay and EventSystem hears neither this press nor its moves and release.
void DesktopInput::pointerDown(int id, Vector2 p, Grip& grip) {
    if (takesPress && takesPress(p)) {
        grip = Grip::Overlay;
        return;
    }
    grip = Grip::Pointer;
    EventSystem::PointerDown(id, p);
}

// Compares looking() before and after the change, as SetFocus and SetMouseAsFinger do, so the held
// mouse buttons are let go just once, at the moment the look ends.
void DesktopInput::SetLookWanted(bool wanted) {
    const bool before = looking();
    wanted_ = wanted;
    // Out of the level's play (a pause, a panel, the menu) the next look starts at once.
    if (!wanted_) armed_ = true;
    if (before && !looking()) stopLooking();
}

void DesktopInput::SetFocus(bool focused) {
    const bool before = looking();
    // Only a real loss of focus during play disarms the look; mouseButton then spends one click on
    // arming it again. Losing focus in a menu leaves it armed.
    if (!focused && focused_ && wanted_) armed_ = false;
    focused_ = focused;
    if (before && !looking()) stopLooking();
}

void DesktopInput::SetMouseAsFinger(bool asFinger) {
    const bool before = looking();
    asFinger_ = asFinger;
    if (before && !looking()) stopLooking();
}

// Returns true when the focus took the event, in which case the caller must not pass it to
// button(). Only presses taken here enter navHeld_, so a key pressed in play and released in a
// menu still gets its release through button().
bool DesktopInput::navigate(const std::string& name, bool down, bool repeat, bool shift) {
    if (!down) {
        // Its press went to the focus: so does its release, even if play began in between.
        return navHeld_.erase(name) > 0;
    }
    // A repeat counts only if its first press was taken here. A key held down since play therefore
    // does not start moving the focus when a menu opens.
    if (wanted_ || (repeat && !navHeld_.contains(name))) return false;
    static const std::map<std::string, Nav, std::less<>> kNav = {
        {"Up", Nav::Up},
        {"Down", Nav::Down},
        {"Left", Nav::Left},
        {"Right", Nav::Right},
        {"Tab", Nav::Next},
        {"Return", Nav::Submit},
        {"Keypad Enter", Nav::Submit},
        {"Escape", Nav::Back},
        {"Gamepad A", Nav::Submit},
        {"Gamepad B", Nav::Back},
        {"Gamepad Left Shoulder", Nav::PreviousTab},
        {"Gamepad Right Shoulder", Nav::NextTab},
        {"Gamepad Dpad Up", Nav::Up},
        {"Gamepad Dpad Down", Nav::Down},
        {"Gamepad Dpad Left", Nav::Left},
        {"Gamepad Dpad Right", Nav::Right},
    };
    auto it = kNav.find(name);
    if (it == kNav.end()) return false;
    // Typing into a field, Enter ends the edit (EventSystem::Submit), nothing more.
    if (it->second == Nav::Submit && InputField::focused()) return false;
    Nav a = it->second;
    if (a == Nav::Next && shift) a = Nav::Previous;
    queue(a);
    // Keys repeat as the keyboard does; a held d-pad direction repeats in Tick.
    if (name.rfind("Gamepad Dpad", 0) == 0) {
        // Records the direction as already queued, so Tick, finding the same one held, waits out
        // the delay instead of queuing it again. There is no clock here, so the time of the last
        // Tick stands in.
        repeatDirection_ = static_cast<int>(a);
        repeatAt_ = lastTick_ + kRepeatDelay;
    }
    // The caller skips button() for a press taken here, so the press is reported to Input
    // separately, once and not for its repeats.
    if (!repeat) Input::NoteDevicePress(name);
    navHeld_.insert(name);
    return true;
}

// takesNavigation, when set, gets the first say; an action it accepts never reaches UiFocus.
void DesktopInput::queue(Nav a) {
    if (takesNavigation && takesNavigation(a)) return;
    UiFocus::Queue(a);
}

// The direction held now as a Nav value, or -1 for none. The d-pad goes before the stick, and
// reads navHeld_, so a d-pad press that went to play does not count.
int DesktopInput::heldDirection() const {
    for (auto [name, a] : {std::pair{"Gamepad Dpad Up", Nav::Up}, std::pair{"Gamepad Dpad Down", Nav::Down},
                           std::pair{"Gamepad Dpad Left", Nav::Left}, std::pair{"Gamepad Dpad Right", Nav::Right}})
        if (navHeld_.contains(name)) return static_cast<int>(a);
    auto axisOf = [this](const char* name) {
        auto it = axes_.find(name);
        return it == axes_.end() ? 0.0f : it->second;
    };
    const float x = axisOf("Gamepad Left Stick X"), y = axisOf("Gamepad Left Stick Y");
    if (std::max(std::fabs(x), std::fabs(y)) < kStickNavigates) return -1;
    // The longer axis wins and a tie goes to the vertical: x = 0.8, y = 0.7 gives Right, while x =
    // 0.7, y = 0.7 gives Up.
    if (std::fabs(x) > std::fabs(y)) return static_cast<int>(x > 0 ? Nav::Right : Nav::Left);
    return static_cast<int>(y > 0 ? Nav::Up : Nav::Down);
}

// A new direction acts at once, then after the delay, then at the shorter interval. A stick pushed
// at 10.0 s queues at 10.0, then at the first ticks from about 10.4 and 10.52 on. The next time is
// counted from now, so a late tick queues one move and not a burst.
void DesktopInput::Tick(double now) {
    lastTick_ = now;
    const int dir = wanted_ ? -1 : heldDirection();
    if (dir < 0) {
        // Forgetting the direction lets the next push of the same one act at once.
        repeatDirection_ = -1;
        return;
    }
    if (dir != repeatDirection_) {
        repeatDirection_ = dir;
        queue(static_cast<Nav>(dir));
        repeatAt_ = now + kRepeatDelay;
    } else if (now >= repeatAt_) {
        queue(static_cast<Nav>(dir));
        repeatAt_ = now + kRepeatEvery;
    }
}

// Releases only what the look itself holds. A left press owned by the pointer or an overlay keeps
// its grip until the button comes up. Gathered motion is dropped so that it cannot turn the view
// later.
void DesktopInput::stopLooking() {
    // A pause or a panel in the middle of a shot: the buttons let go with the look.
    if (left_ == Grip::Device) {
        button("Mouse Left", false);
        left_ = Grip::None;
    }
    if (rightDown_) button("Mouse Right", false);
    rightDown_ = false;
    lookMotion_ = {};
}

void DesktopInput::mouseButton(const SDL_MouseButtonEvent& b, bool down) {
    if (b.which == SDL_TOUCH_MOUSEID) return;  // touches come as finger events too
    if (down) InputDevice::Note(asFinger_ ? InputDevice::Kind::Touch : InputDevice::Kind::Keyboard);
    const Vector2 p = pixels(static_cast<float>(b.x), static_cast<float>(b.y));
    // Coming back to the window: the click that brings the mouse back is not a shot.
    if (down && wanted_ && focused_ && !armed_ && !asFinger_) {
        // Whichever button was clicked, its release finds no grip and no rightDown_, and so does
        // nothing either.
        armed_ = true;
        return;
    }
    switch (b.button) {
        case SDL_BUTTON_LEFT:
            // The owner is chosen at the press and kept in left_; a further press while one is
            // held changes nothing.
            if (down && left_ == Grip::None) {
                if (looking()) {
                    left_ = Grip::Device;
                    button("Mouse Left", true);
                } else {
                    pointerDown(0, p, left_);
                }
            } else if (!down) {
                // The release follows the grip, not the current mode: a press begun on a panel
                // still ends as PointerUp if the look has started since.
                if (left_ == Grip::Device) button("Mouse Left", false);
                if (left_ == Grip::Pointer) EventSystem::PointerUp(0, p);
                left_ = Grip::None;
            }
            break;
        case SDL_BUTTON_RIGHT:
            // The right button acts only during the look, but its release is accepted at any time,
            // so it cannot stay held.
            if (down && looking() && !rightDown_) {
                rightDown_ = true;
                button("Mouse Right", true);
            } else if (!down && rightDown_) {
                rightDown_ = false;
                button("Mouse Right", false);
            }
            break;
        default: break;
    }
}

// Gives the small pointer id for an SDL finger. With ids 1 and 3 in use, a new finger gets 2.
// Without allocate, an unknown finger gives -1.
int DesktopInput::fingerId(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest free id above the mouse's 0, so ids stay small however SDL numbers fingers.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

// Offers the d-pad as two axes besides its four buttons. Opposite directions held together cancel
// to 0.
void DesktopInput::padDpad(SDL_JoystickID pad) {
    int m = dpad_[pad];
    auto dir = [](bool pos, bool neg) { return pos == neg ? 0.0f : pos ? 1.0f : -1.0f; };
    axis("Gamepad Dpad X", dir(m & kDpadRight, m & kDpadLeft));
    axis("Gamepad Dpad Y", dir(m & kDpadUp, m & kDpadDown));
}

void DesktopInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Scancode code = e.key.keysym.scancode;
            const std::string name(KeyName(code));
            const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            // Key repeats serve the focus alone; a held key must not press its button again.
            if (e.key.repeat) {
                navigate(name, down, true, shift);
                break;
            }
            if (down) InputDevice::Note(InputDevice::Kind::Keyboard);
            if (down && code == SDL_SCANCODE_BACKSPACE) EventSystem::Backspace();
            if (down && code == SDL_SCANCODE_RETURN) EventSystem::Submit();
            if (!navigate(name, down, false, shift)) button(name, down);
            break;
        }
        case SDL_TEXTINPUT: EventSystem::TypeText(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN: mouseButton(e.button, true); break;
        case SDL_MOUSEBUTTONUP: mouseButton(e.button, false); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (!asFinger_) InputDevice::Note(InputDevice::Kind::Keyboard);
            if (left_ == Grip::Pointer)
                EventSystem::PointerMove(0, pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            if (looking()) {
                const auto dx = static_cast<float>(e.motion.xrel), dy = static_cast<float>(e.motion.yrel);
                Input::DeviceDelta("Mouse X", dx);
                // SDL's y grows downwards, so the named axis is negated to grow upwards, while
                // lookMotion_ keeps SDL's sign.
                Input::DeviceDelta("Mouse Y", -dy);
                lookMotion_ += Vector2{dx, dy};
            }
            break;
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // With flipped scrolling SDL reports the opposite sign; turning it back gives one
            // meaning on every system.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            if (y != 0) Input::DeviceDelta("Mouse Wheel", y);
            // Pointing, the wheel scrolls the list under the pointer.
            if (y != 0 && !looking())
                EventSystem::Wheel(pixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already handled
            InputDevice::Note(InputDevice::Kind::Touch);
            // SDL gives finger positions as fractions of the window, so they are scaled to pixels:
            // x = 0.5 on a width of 1920 is 960.
            const Vector2 p{e.tfinger.x * static_cast<float>(pixelW_), e.tfinger.y * static_cast<float>(pixelH_)};
            // Only a touch going down may take an id. Moves and lifts of a finger forgotten by
            // ReleaseAll get -1 and are ignored.
            const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            Grip& grip = fingerGrip_[id];
            if (e.type == SDL_FINGERDOWN) {
                if (grip == Grip::None) pointerDown(id, p, grip);
            } else if (e.type == SDL_FINGERMOTION) {
                if (grip == Grip::Pointer) EventSystem::PointerMove(id, p);
            } else {
                if (grip == Grip::Pointer) EventSystem::PointerUp(id, p);
                // grip refers into this map, so it must not be used after the erase. Removing both
                // entries frees the id for the next finger.
                fingerGrip_.erase(id);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) InputDevice::Note(InputDevice::Kind::Gamepad);
            const auto b = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            const std::string name(PadButtonName(b));
            if (!navigate(name, down, false, false)) button(name, down);
            int bit = b == SDL_CONTROLLER_BUTTON_DPAD_UP      ? kDpadUp
                      : b == SDL_CONTROLLER_BUTTON_DPAD_DOWN  ? kDpadDown
                      : b == SDL_CONTROLLER_BUTTON_DPAD_LEFT  ? kDpadLeft
                      : b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? kDpadRight
                                                              : 0;
            // The axes follow the d-pad even when navigate took the button. The bits are kept per
            // pad, so releasing one direction leaves the others held.
            if (bit) {
                int& m = dpad_[e.cbutton.which];
                m = down ? (m | bit) : (m & ~bit);
                padDpad(e.cbutton.which);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto a = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            const float v = PadAxisValue(a, e.caxis.value);
            const std::string name(PadAxisName(a));
            if (a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // A trigger is a button to a screen waiting for one (a rebind).
                auto was = axes_.find(name);
                // Reports only the crossing of the halfway point: 0.4 to 0.6 counts, 0.6 to 0.7
                // does not. It must come before axis(), which overwrites the earlier value.
                if (v >= 0.5f && (was == axes_.end() || was->second < 0.5f)) Input::NoteDevicePress(name);
            }
            // A resting stick drifts; only a push that means something hands the screen to the pad.
            if (std::fabs(v) > kPadNoticed) InputDevice::Note(InputDevice::Kind::Gamepad);
            axis(name, v);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // A pulled pad leaves nothing held behind.
            std::vector<std::string> pad;
            // The names are copied first because button() and axis() erase from the very
            // containers being walked.
            for (const auto& name : held_)
                if (name.rfind("Gamepad", 0) == 0) pad.push_back(name);
            for (const auto& name : pad) button(name, false);
            std::vector<std::string> sticks;
            for (const auto& [name, v] : axes_)
                if (name.rfind("Gamepad", 0) == 0) sticks.push_back(name);
            for (const auto& name : sticks) axis(name, 0);
            dpad_.erase(e.cdevice.which);
            break;
        }
        default: break;
    }
}

// Lets go of all held input and forgets every grip. Buttons and axes go through button() and
// axis() so that Input hears of each release. The look's own settings, wanted_, armed_ and
// focused_, stay as they are.
void DesktopInput::ReleaseAll() {
    // Walks a copy, since button() removes each name from held_.
    for (const std::string& name : std::set<std::string>(held_)) button(name, false);
    std::vector<std::string> sticks;
    for (const auto& [name, v] : axes_) sticks.push_back(name);
    for (const auto& name : sticks) axis(name, 0);
    dpad_.clear();
    navHeld_.clear();
    repeatDirection_ = -1;
    // EventSystem drops its pointers before the finger ids are forgotten, as later lifts of those
    // fingers will no longer reach it.
    EventSystem::CancelAllPointers();
    fingers_.clear();
    fingerGrip_.clear();
    left_ = Grip::None;
    rightDown_ = false;
    lookMotion_ = {};
}

}  // namespace rw
