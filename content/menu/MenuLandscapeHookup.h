#pragma once
// Brings the landscape behind the main menu in: adds the scene "MenuLandscape" when it is registered
// (and does nothing when it is not), and once it is in, hands the menu controller the landscape's
// root that holds its camera as MainMenuScene, so that the controller shows it behind the main menu
// and hides it (camera, birds and deer with it) on the other screens. The landscape runs its own
// birds and deer; the controller's landscape fields stay for a landscape that leaves them to it.
// Main thread.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace rw {

class AsyncOperation;
class MainMenuController;

class MenuLandscapeHookup : public Component {
    RW_COMPONENT(MenuLandscapeHookup)

public:
    std::string sceneName = "MenuLandscape";
    std::string cameraName = "MenuCamera";
    Handle<MainMenuController> menu;
    Handle<GameObject> backdrop;  // what stands in for the landscape until it is in

    bool hookedUp() const { return done_; }

    void Start() override;
    void Update() override;

private:
    void hookUp();
    std::shared_ptr<AsyncOperation> load_;
    bool done_ = false;
};

}  // namespace rw
