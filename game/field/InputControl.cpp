/*
 * Turns keys, mouse, sticks, triggers and the d-pad into the fields that hold the player's
 * controls. Update first checks the player and the level's gate, then reads the devices, and last
 * lets the weapon wheel and the walking rule override what was read, so those steps must stay at
 * the end. Members ending in an underscore, such as zoomRaw_ and fireTrigger_, carry the previous
 * state from which new presses are told. Flute is a separate entry for the bird caller and drives
 * grenadeHold through a delayed release.
 */
#include "game/field/InputControl.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/field/FlockVoice.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/PrefKey.h"

namespace rw {

namespace {

constexpr float kTriggerThreshold = 0.1f;  // of a trigger's travel; exactly this does not fire

using Gate = UI_MangerGamePlay::Gate;

// Without a HUD (a bare rig) the controls are always live.
Gate LevelGate() {
    const UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    return hud ? hud->ControlsGate() : Gate::Open;
}

bool FireTriggerPulled() { return Input::GetAxisRaw("Xbox R Trigger") > kTriggerThreshold; }
bool ZoomTriggerPulled() { return Input::GetAxisRaw("Xbox L Trigger") > kTriggerThreshold; }
bool ZoomControlHeld() { return ZoomTriggerPulled() || Input::GetButton("Zoom"); }

}  // namespace

void InputControl::Start() { player_ = gameObject()->GetComponent<FpsPlayer>(); }

// The factors 0.125 and 8 cancel, leaving input times its own size, scaled to 60 frames a second.
// The sign survives: at a 1/60 s frame 0.5 gives 0.25 and -0.5 gives -0.25, so small tilts turn
// finely.
float InputControl::AccelerateInput(float input) const {
    return input * 0.125f * (std::fabs(input) * 8) * Time::smoothDeltaTime() * 60;
}

// Rescales what lies beyond the dead zone so that output grows from 0 at its edge instead of
// jumping. With a deadzone of 0.2, a tilt of 0.6 gives 0.5 and a full tilt of 1 still gives 1. The
// deadzone must stay below 1, or the division breaks down.
Vector2 InputControl::DeadZone(Vector2 v) const {
    float m = v.magnitude();
    if (m < deadzone) return {};
    return v.normalized() * ((m - deadzone) / (1 - deadzone));
}

void InputControl::readDpad(float axis, bool& posHold, bool& negHold, bool& posPress, bool& negPress, bool& posState,
                            bool& negState) {
    if (axis > 0) {
        posHold = true;
        negHold = false;
        negState = false;
        // Cleared too, so a flip straight from one side to the other never leaves a stale press.
        negPress = false;
        // The state still holds the last reading here, so it must be updated after this line. Axis
        // readings of 0, 1, 1, 0 give a press on the second only, while the hold lasts for both
        // middle ones.
        posPress = !posState;
        posState = true;
    } else if (axis < 0) {
        negHold = true;
        posHold = false;
        posState = false;
        posPress = false;
        negPress = !negState;
        negState = true;
    } else {
        posHold = negHold = posPress = negPress = posState = negState = false;
    }
}

void InputControl::Update() {
    FpsPlayer* p = player_.get();
    if (!p || p->isRestarting()) {
        fireHold = false;
        return;
    }
    if (const Gate gate = LevelGate(); gate != Gate::Open) {
        // Behind a panel nothing acts. A paused level keeps the scope as it was; a zoom press there
        // toggles nothing later.
        const bool zoomed = zoomHold;
        // ReleaseAll comes after zoomHold is saved, so that a paused level can put the scope back.
        ReleaseAll();
        wheel.Close();
        if (gate == Gate::Paused) zoomHold = zoomed;
        zoomRaw_ = ZoomControlHeld();
        // A trigger still held when play comes back is no new pull.
        fireTrigger_ = FireTriggerPulled();
        zoomTrigger_ = ZoomTriggerPulled();
        return;
    }

    leftHold = Input::GetButton("Left");
    rightHold = Input::GetButton("Right");
    forwardHold = Input::GetButton("Forward");
    backHold = Input::GetButton("Back");
    // Opposite keys held together cancel out to 0.
    moveXButton = leftHold && !rightHold ? -1.0f : (rightHold && !leftHold ? 1.0f : 0.0f);
    moveYButton = forwardHold && !backHold ? 1.0f : (backHold && !forwardHold ? -1.0f : 0.0f);

    moveInput = DeadZone({Input::GetAxis("Joystick Move X"), Input::GetAxis("Joystick Move Y")});
    lookInput = DeadZone(
        {AccelerateInput(Input::GetAxis("Joystick Look X")), AccelerateInput(Input::GetAxis("Joystick Look Y"))});
    // Keys and stick add up, so the sum is clamped: a key at 1 and a stick at 0.5 still give 1.
    moveX = Mathf::Clamp(moveXButton + moveInput.x, -1, 1);
    moveY = Mathf::Clamp(moveYButton + moveInput.y, -1, 1);
    lookX = Input::GetAxisRaw("Mouse X") + lookInput.x;
    lookY = Input::GetAxisRaw("Mouse Y") + lookInput.y;

    const bool fireTrigger = FireTriggerPulled();
    const bool zoomTrigger = ZoomTriggerPulled();
    fireHold = fireTrigger || Input::GetButton("Fire");
    const bool zoomRaw = ZoomControlHeld();
    // Toggling works on the combined zoom control, so pulling the trigger while the button is held
    // is no second toggle. Readings of up, down, down, up, down leave the latch off, on, on, on,
    // off. Outside toggle mode the latch is kept clear, so switching the mode on does not bring
    // back an old zoom.
    if (!zoomToggle) zoomLatched_ = false;
    else if (zoomRaw && !zoomRaw_)
        zoomLatched_ = !zoomLatched_;
    zoomRaw_ = zoomRaw;
    zoomHold = zoomToggle ? zoomLatched_ : zoomRaw;

    readDpad(Input::GetAxisRaw("Xbox Dpad X"), xboxDpadRightHold, xboxDpadLeftHold, xboxDpadRightPress,
             xboxDpadLeftPress, xbdpRstate, xbdpLstate);
    readDpad(Input::GetAxisRaw("Xbox Dpad Y"), xboxDpadUpHold, xboxDpadDownHold, xboxDpadUpPress, xboxDpadDownPress,
             xbdpUstate, xbdpDstate);

    mouseWheel = Input::GetAxis("Mouse Scroll Wheel");

    // A trigger pulled is a press too, so every weapon fires from it, not only the automatic one.
    firePress = Input::GetButtonDown("Fire") || (fireTrigger && !fireTrigger_);
    zoomPress = Input::GetButtonDown("Zoom") || (zoomTrigger && !zoomTrigger_);
    // Stored only after the presses above have compared against the previous pull; stored earlier,
    // no trigger pull would ever count as new.
    fireTrigger_ = fireTrigger;
    zoomTrigger_ = zoomTrigger;
    reloadPress = Input::GetButtonDown("Reload");
    fireModePress = Input::GetButtonDown("Fire Mode");
    jumpHold = Input::GetButton("Jump");
    jumpPress = Input::GetButtonDown("Jump");
    crouchHold = Input::GetButton("Crouch");
    proneHold = Input::GetButton("Prone");
    sprintHold = Input::GetButton("Sprint");
    leanLeftHold = Input::GetButton("Lean Left");
    leanRightHold = Input::GetButton("Lean Right");
    useHold = Input::GetButton("Use");
    usePress = Input::GetButtonDown("Use");
    usePressUp = Input::GetButtonUp("Use");
    toggleCameraHold = Input::GetButton("Toggle Camera");
    toggleCameraDown = Input::GetButtonDown("Toggle Camera");
    meleePress = Input::GetButtonDown("Melee Attack");
    flashlightPress = Input::GetButtonDown("Toggle Flashlight");
    holsterPress = Input::GetButtonDown("Holster Weapon");
    dropPress = Input::GetButtonDown("Drop Weapon");
    bulletTimePress = Input::GetButtonDown("Bullet Time");
    deadzonePress = Input::GetButtonDown("Toggle Deadzone Aiming");
    helpPress = Input::GetButtonDown("Help");
    menuPress = Input::GetButtonDown("Main Menu");
    pausePress = Input::GetButtonDown("Pause");
    selectNextPress = Input::GetButtonDown("Select Next Weapon");
    selectPrevPress = Input::GetButtonDown("Select Previous Weapon");
    selectGrenPress = Input::GetButtonDown("Select Next Grenade");
    bool* weap[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press, &selectWeap4Press,
                      &selectWeap5Press, &selectWeap6Press, &selectWeap7Press, &selectWeap8Press, &selectWeap9Press};
    static const char* const kWeapNames[10] = {
        "Select Weapon 0", "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4",
        "Select Weapon 5", "Select Weapon 6", "Select Weapon 7", "Select Weapon 8", "Select Weapon 9"};
    for (int i = 0; i < 10; ++i) *weap[i] = Input::GetButtonDown(kWeapNames[i]);
    const Vector2 wheelStick{Input::GetAxisRaw("Joystick Look X"), Input::GetAxisRaw("Joystick Look Y")};
    const Vector2 wheelMouse{Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y")};
    // Runs after the weapon buttons are read, since that loop would overwrite the wheel's choice.
    // A result of 0 selects nothing; 3 sets the press for weapon 3, and 10 wraps round to weapon
    // 0.
    if (const int slot = wheel.Update(Input::GetButton("Weapon Wheel"), wheelStick, wheelMouse))
        *weap[slot % 10] = true;
    // The wheel has already taken its own raw axes, so clearing the look here keeps the view still
    // while a slot is being picked.
    if (wheel.open()) {
        lookX = lookY = 0;
        lookInput = {};
    }

    const UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    // Only walking and sprinting are cleared; jump, crouch, prone and lean keep what was read.
    // Without a HUD walking is allowed.
    if (hud && !hud->WalkingAllowed()) {
        leftHold = rightHold = forwardHold = backHold = sprintHold = false;
        moveXButton = moveYButton = moveX = moveY = 0;
        moveInput = {};
    }
}

void InputControl::Flute(bool Val) {
    if (!Val) {
        // The release of a press the level ignored is ignored with it.
        if (std::exchange(fluteIgnored_, false)) return;
        // The hold outlasts the button: grenadeHold stays true for 3 seconds after the release.
        StartRoutine(fluiteFalse(3));
        return;
    }
    if (LevelGate() != Gate::Open) {
        fluteIgnored_ = true;
        return;
    }
    // Cancels the delayed release of an earlier press. Without this, a release at 0 s followed by
    // a new press at 2 s would drop grenadeHold at 3 s, with the button still down. It stops every
    // routine of this component, so one added here later would be cut off too.
    StopAllRoutines();
    grenadeHold = true;
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->LandAllOncePerPress();
        // Every press is heard: on the caller's source, which the pause panel pauses and the
        // level's end stops.
        if (AudioSource* caller = gm->CallingSource.get(); caller && caller->clip) {
            caller->PlayOneShot(caller->clip);
            FlockVoice::AnswerCaller();
        }
    }
    if (UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get()) hud->FluitBtnPress();
}

Routine InputControl::fluiteFalse(float delay) {
    co_await WaitForSeconds(delay);
    grenadeHold = false;
    // The stored flag, 0 when absent, limits the help text to the first release that runs its full
    // delay; a new press before then cancels this routine and leaves the flag unset.
    if (Prefs::GetInt(PrefKey::FluitHelpComming, 0) == 0) {
        Prefs::SetInt(PrefKey::FluitHelpComming, 1);
        UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
        if (hud && !hud->HelpingText.empty()) SetActive(hud->HelpingText[0], true);
    }
}

}  // namespace rw
