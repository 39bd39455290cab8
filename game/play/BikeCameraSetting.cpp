/*
 * Copies the framing values and a target into the follow camera once, at Start, in Tutorial mode;
 * with no level controller the target set is null.
 */
#include "game/play/BikeCameraSetting.h"

#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/progress/GameMode.h"

namespace rw {

void BikeCameraSetting::Start() {
    if (MainMenuController::SelectedMode != GameMode::Tutorial || !cameraSetting) return;
    cameraSetting->distance = distance;
    cameraSetting->height = height;
    cameraSetting->angle = angle;
    GameManager* gm = GameManager::Instance.get();
    cameraSetting->SetTarget(gm ? gm->JetSki.get() : nullptr);
}

}  // namespace rw
