#pragma once
// A rewarded video in the menu plays the lake landscape, which the menu switches off behind its
// other screens: while the video is up the landscape is on, and after it the menu's own choice holds.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frontend/MainMenuController.h"

namespace rw {

class MenuVideoScene : public Component {
    RW_COMPONENT(MenuVideoScene)
public:
    Handle<MainMenuController> menu;
    void Update() override;

private:
    bool switchedOn_ = false;
};

}  // namespace rw
