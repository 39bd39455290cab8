#pragma once
// Turns the menu's selection camera about the vertical axis through the displayed weapon: a slow idle
// spin, or the spin a one-finger swipe gives it (eased toward, so a release glides back to idle).
// The fingers come from a SelectionSwipeArea on the weapon screen. Main thread; degrees per frame.
#include "engine/core/GameObject.h"

namespace rw {

class SelectionCameraRotation : public Component {
    RW_COMPONENT(SelectionCameraRotation)

public:
    Handle<GameObject> GunRootPos;  // the pivot, at the displayed weapon
    float cameraRotateSpeed = 5;    // degrees of orbit a frame at a full swipe; idle, 2 % of it

    // What the fingers did this frame, as the swipe area saw it.
    struct Fingers {
        int count = 0;       // fingers down
        bool moved = false;  // the single finger moved this frame
        float deltaX = 0;    // its horizontal movement this frame, pixels
    };
    Fingers fingers;

    void Update() override;
    float spin() const { return x; }

    // One frame's turn speed from the previous one: pure, so a test reads it directly.
    static float NextSpin(float x, const Fingers& f, float speed, float deltaTime);

private:
    float x = 0;
    float radius_ = -1;  // metres from the vertical through the pivot; taken at the first turn
};

}  // namespace rw
