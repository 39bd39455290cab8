#include "game/play/BikeCameraSetting.h"

#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"

namespace rw {

void BikeCameraSetting::Start() {
    if (MainMenuController::SelectedMode != 0 || !cameraSetting) return;
    cameraSetting->distance = distance;
    cameraSetting->height = height;
    cameraSetting->angle = angle;
    GameManager* gm = GameManager::Instance.get();
    cameraSetting->SetTarget(gm ? gm->JetSki.get() : nullptr);
}

}  // namespace rw
