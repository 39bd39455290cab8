#pragma once
// The player's input: reads the named controls once per frame into the kit's input fields (see
// FpsInput), shaping the sticks with a radial dead zone, and carries the bird caller (Flute).
// The weapon wheel (WeaponWheel) picks a slot by the pad.
// The level has the last word (UI_MangerGamePlay::ControlsGate): behind the pause or a result panel
// every field reads as let go, and where the level hides the walking stick nothing walks.
// Lives on the player object, next to the kit's FpsPlayer.
#include "engine/core/Math.h"
#include "game/field/WeaponWheel.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsPlayer.h"

namespace rw {

class InputControl : public FpsInput {
    RW_COMPONENT(InputControl)

public:
    // Bird caller on (true) or off after a 3-second tail (false); a new press within the tail keeps
    // it on. A press lands the birds (the level controller's LandAllOncePerPress), sounds the level's
    // caller clip, which every live bird answers, and tells the HUD (FluitBtnPress); the first tail's
    // end shows the HUD's first HelpingText. Without a level controller or a HUD those parts are
    // skipped. A press while the level takes no input (paused, a result panel up) does nothing.
    void Flute(bool Val);

    // Zoom by press (on until the next press) instead of by hold; a player setting.
    bool zoomToggle = false;
    // The weapon wheel: while it is open the right stick and the mouse point at a slot instead of
    // turning the view, and letting go of it selects that slot as its number key does.
    WeaponWheel wheel;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override { player_ = map.Remap(player_); }

    Vector2 moveInputValue() const { return moveInput; }
    Vector2 lookInputValue() const { return lookInput; }

private:
    Routine fluiteFalse(float delay);
    // input x 0.125 x (|input| x 8) x smoothed frame time x 60: squares the stick for fine aim.
    float AccelerateInput(float input) const;
    Vector2 DeadZone(Vector2 v) const;
    void readDpad(float axis, bool& posHold, bool& negHold, bool& posPress, bool& negPress, bool& posState,
                  bool& negState);

    Vector2 moveInput, lookInput;
    bool zoomRaw_ = false, zoomLatched_ = false;
    bool fireTrigger_ = false, zoomTrigger_ = false;  // the pad's triggers past their threshold last frame
    bool fluteIgnored_ = false;                       // the caller's last press came while the level took no input
    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;
    Handle<FpsPlayer> player_;
};

}  // namespace rw
