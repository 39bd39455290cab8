#include "content/menu/MenuVideoScene.h"

#include "kits/ads/AdNetwork.h"

namespace rw {

void MenuVideoScene::Update() {
    MainMenuController* m = menu.get();
    GameObject* scene = m ? m->MainMenuScene.get() : nullptr;
    if (!scene) return;
    const bool video = ads::AdNetwork::Shared()->layer().playsVideo();
    if (video && !scene->activeSelf()) {
        scene->SetActive(true);
        switchedOn_ = true;
    } else if (!video && switchedOn_) {
        switchedOn_ = false;
        // The main menu shows the landscape itself; every other screen stands over it switched off.
        if (m->CurrentState != MainMangerState::MainMenu) scene->SetActive(false);
    }
}

}  // namespace rw
