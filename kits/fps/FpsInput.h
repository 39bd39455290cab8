#pragma once
// One frame of player input as the kit's player, walker, weapons and camera read it. The game's own
// input script derives from this and rewrites the fields every frame; tests may set them directly.
// Holds and presses are for the current frame only; axes are in [-1, 1] unless noted.
#include "engine/core/Component.h"

namespace rw {

class FpsInput : public Component {
    RW_COMPONENT(FpsInput)

public:
    bool fireHold = false, firePress = false;
    bool reloadPress = false, fireModePress = false;
    bool jumpHold = false, jumpPress = false, crouchHold = false, proneHold = false, sprintHold = false;
    bool zoomHold = false, zoomPress = false;
    bool leanLeftHold = false, leanRightHold = false;
    bool useHold = false, usePress = false, usePressUp = false;
    bool toggleCameraHold = false, toggleCameraDown = false;
    // Readies the grenade slot's item while set (the game's bird caller holds it).
    bool grenadeHold = false;
    bool deadzonePress = false, meleePress = false, flashlightPress = false, holsterPress = false, dropPress = false,
         bulletTimePress = false, helpPress = false, menuPress = false, pausePress = false;
    bool moveHold = false, movePress = false, throwHold = false;
    bool selectNextPress = false, selectPrevPress = false, selectGrenPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false, selectWeap4Press = false,
         selectWeap5Press = false, selectWeap6Press = false, selectWeap7Press = false, selectWeap8Press = false,
         selectWeap9Press = false, selectWeap0Press = false;
    float mouseWheel = 0;  // scroll steps this frame; > 0 away from the player
    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    float moveXButton = 0, moveYButton = 0;  // -1, 0 or 1
    float deadzone = 0.2f;                   // radial dead zone of both sticks, 0..1
    float moveX = 0, moveY = 0;              // strafe (right +) and walk (forward +)
    float lookX = 0, lookY = 0;              // look input, degrees before sensitivity (right +, up +)
    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false, xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false, xboxDpadDownPress = false;

    // The pressed-this-frame flag for number key `n` (0..9).
    bool selectWeapPress(int n) const;
    // Lets go of every control for this frame: holds and presses false, axes 0. `deadzone` and
    // `grenadeHold` (set by the game, not by a control) stay.
    void ReleaseAll();
};

}  // namespace rw
