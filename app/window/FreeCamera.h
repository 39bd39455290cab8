#pragma once
// A fly-about camera for looking at an environment (--env): WASD or arrows move, E/Q rise and sink,
// Shift hurries, the right mouse button held turns the view. Speeds in metres and degrees per second
// of real time, so it works while the game is paused.
#include "app/window/GameWindow.h"
#include "engine/core/GameObject.h"

namespace rw {

class FreeCamera : public Component {
    RW_COMPONENT(FreeCamera)
public:
    float speed = 12;          // metres per second
    float sensitivity = 0.15f; // degrees per pixel
    GameWindow::Look input;    // set by the window before each frame

    void Start() override;
    void Update() override;

private:
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace rw
