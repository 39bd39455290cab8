#pragma once
// The look script on the player's camera, as the kit sees it: the kit writes the sensitivity in use
// (narrowed while zoomed), pending weapon recoil and the time of the last teleport; the look turns
// the camera. The game supplies the concrete look (its own smoothing and limits).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rw {

class FpsLook : public Component {
public:
    float sensitivity = 4;      // base look sensitivity
    float sensitivityAmt = 4;   // in use; the camera control scales it by the zoom factor while zoomed
    float zoomedScale = 1;      // a further factor while zoomed (the player's zoomed sensitivity), > 0
    float recoilX = 0;          // pending recoil, degrees of yaw (right +)
    float recoilY = 0;          // pending recoil, degrees of pitch (up +)
    float playerMovedTime = 0;  // game seconds of the last teleport; the look snaps for a moment after it
    bool dzAiming = false;      // dead-zone aiming: look input does not turn the camera

    // Turns the view at once so that its centre points at `worldPoint` (metres), recoil dropped.
    virtual void AimAt(Vector3 worldPoint) = 0;
};

}  // namespace rw
