#pragma once
// render/input, the public face: the desktop's keyboard, mouse, wheel, touch and gamepads turned into
// the game's input. Keys, mouse buttons, wheel, motion and gamepad go to Input's device table (the
// bindings decide which named controls they drive); the mouse and fingers go to the interface as
// pointers, so the on-screen controls work with the mouse as a finger.
//
// The mouse has two uses:
//   look     while the game wants it (a level in play) and the mouse is not played as a finger: the
//            window captures it (relative mode), motion turns the view ("Mouse X", "Mouse Y", window
//            points; right and up positive), the buttons are "Mouse Left" and "Mouse Right". After the
//            window lost its focus, the first click only takes the mouse back.
//   pointer  otherwise: the left button is pointer 0 on the interface (menus, panels, and the
//            on-screen controls when the mouse is played as a finger).
// The wheel is "Mouse Wheel" either way. Every press and stroke notes its kind of device
// (InputDevice): keys and the mouse the keyboard, the mouse as a finger and fingers touch, the pad
// its buttons and sticks pushed past a third of their reach.
// Out of play (menus, dialogs, the pause and result panels) the arrows, Tab (Shift+Tab back), Enter and
// Escape, and the pad's d-pad and left stick, A, B and shoulders move and press the interface's focus
// (UiFocus) instead of driving their controls; a held direction repeats. In play they drive their
// controls: Escape is "Pause", A "Jump".
// Pointer positions are drawable pixels from the top-left. Main thread only; needs no display.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <SDL_events.h>

#include "engine/core/Math.h"
#include "engine/ui/UiFocus.h"

namespace rw {

class DesktopInput {
public:
    // The window's drawable size in pixels (> 0) and drawable pixels per window point (> 0).
    void SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint);
    // One event from the window's queue. Events this class has no use for are ignored.
    void Handle(const SDL_Event& e);
    // Lifts every key, button, stick and pointer held and lets go of the mouse (focus went away).
    void ReleaseAll();
    // The window's keyboard focus. Lost in the middle of a level, the mouse stays free after the focus
    // comes back until the player clicks into the window.
    void SetFocus(bool focused);

    // Repeats a held navigation direction (pad or stick); the window calls it once a frame with its
    // clock, real seconds.
    void Tick(double nowSeconds);

    // Whether the game wants the mouse to look now (a level in play); the app says so every frame.
    // Out of play the keys and pad buttons of the interface navigate it.
    void SetLookWanted(bool wanted);
    // The mouse played as a finger (a setting): it never looks, and its presses count as touch.
    void SetMouseAsFinger(bool asFinger);
    // Relative mouse motion is wanted (the window hides and holds the cursor).
    bool looking() const { return wanted_ && armed_ && focused_ && !asFinger_; }
    // Mouse motion since the last call while looking, window points (free-camera views).
    Vector2 TakeLookMotion();

    // Asked first for every pointer press: true when something over the interface took it (the ad
    // network's full-screen layer). That pointer's moves and release are then held back too.
    std::function<bool(Vector2 pixels)> takesPress;
    // Asked first for every move or press of the interface's focus from keys or the pad: true when
    // something over the interface took it (the ad network's full-screen layer).
    std::function<bool(UiFocus::Action action)> takesNavigation;

    // The device table's name of a key ("W", "Left Shift", "Space", "7"); empty for keys it does not
    // name. Positions, not letters: WASD stays where it is on any layout.
    static std::string_view KeyName(SDL_Scancode key);
    // "Gamepad A", "Gamepad Left Shoulder", ...; empty for buttons it does not name. The d-pad also
    // feeds the axes "Gamepad Dpad X" and "Gamepad Dpad Y" (-1, 0, 1; up positive).
    static std::string_view PadButtonName(SDL_GameControllerButton button);
    // "Gamepad Left Stick X", ..., "Gamepad Right Trigger"; sticks -1..1 with up positive, triggers 0..1.
    static std::string_view PadAxisName(SDL_GameControllerAxis axis);
    static float PadAxisValue(SDL_GameControllerAxis axis, int raw);

private:
    enum class Grip { None, Pointer, Device, Overlay };
    Vector2 pixels(float x, float y) const { return {x * pointScale_, y * pointScale_}; }
    void button(const std::string& name, bool down);
    void axis(const std::string& name, float value);
    void mouseButton(const SDL_MouseButtonEvent& b, bool down);
    void pointerDown(int id, Vector2 p, Grip& grip);
    void padDpad(SDL_JoystickID pad);
    int fingerId(SDL_FingerID finger, bool allocate);

    float pointScale_ = 1;
    int pixelW_ = 1920, pixelH_ = 1080;
    void stopLooking();
    // True when the key or pad button went to the interface's focus instead of the bindings.
    bool navigate(const std::string& name, bool down, bool repeat, bool shift);
    int heldDirection() const;
    void queue(UiFocus::Action action);
    std::set<std::string> navHeld_;       // inputs whose press went to the focus; their release goes too
    int repeatDirection_ = -1;            // UiFocus::Action of the held direction, -1 none
    double repeatAt_ = 0, lastTick_ = 0;  // real seconds
    bool wanted_ = false, armed_ = true, focused_ = true, asFinger_ = false;
    bool rightDown_ = false;  // "Mouse Right" held
    Grip left_ = Grip::None;
    Vector2 lookMotion_;
    std::set<std::string> held_;                      // device buttons down now
    std::map<std::string, float, std::less<>> axes_;  // device axes away from 0
    std::map<SDL_JoystickID, int> dpad_;              // bit mask of d-pad directions per pad
    std::map<SDL_FingerID, int> fingers_;             // SDL finger -> pointer id (>= 1)
    std::map<int, Grip> fingerGrip_;
};

}  // namespace rw
