/*
 * Hands the follow camera its Tutorial framing and target once, at start, so later changes to
 * these fields do not reach it.
 */
#include "game/play/BikeCameraSetting.h"

#include "game/progress/Selection.h"
#include "game/play/GameManager.h"
#include "game/progress/GameMode.h"

namespace rw {

void BikeCameraSetting::Start() {
    if (Selection::SelectedMode != GameMode::Tutorial || !cameraSetting) return;
    cameraSetting->distance = distance;
    cameraSetting->height = height;
    cameraSetting->angle = angle;
    GameManager* gm = GameManager::Instance.get();
    cameraSetting->SetTarget(gm ? gm->JetSki.get() : nullptr);
}

}  // namespace rw
