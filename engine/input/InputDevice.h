#pragma once
// Which kind of device the player used last: the on-screen controls show for a finger and step aside
// for a keyboard, a mouse or a pad, and hints name the key or the pad button. The window notes every
// press or stroke it hands on; tests note directly. Main thread only.
namespace rw {

class InputDevice {
public:
    InputDevice() = delete;
    enum class Kind {
        Touch,     // a finger, or the mouse played as a finger
        Keyboard,  // keys and the mouse (looking, or pointing in menus)
        Gamepad,
    };
    // Starts as Touch, as on a phone; the desktop window notes Keyboard as it opens.
    static Kind last() { return last_; }
    static void Note(Kind kind) { last_ = kind; }
    // The on-screen controls are drawn: while touch is the device in use, or always when the player's
    // settings ask for them. Hidden, they still take a finger (which shows them again).
    static bool TouchControlsShown() { return alwaysShown_ || last_ == Kind::Touch; }
    static void SetTouchControlsAlwaysShown(bool always) { alwaysShown_ = always; }
    static void Reset() {
        last_ = Kind::Touch;
        alwaysShown_ = false;
    }

private:
    static inline Kind last_ = Kind::Touch;
    static inline bool alwaysShown_ = false;
};

}  // namespace rw
