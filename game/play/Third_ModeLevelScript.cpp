/*
 * Swaps the level over to the boat ride in one pass at start: without a GameManager nothing
 * changes, and a missing boat or start marker skips only the move, not the switching of player
 * objects and camera.
 */
#include "game/play/Third_ModeLevelScript.h"

#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

void Third_ModeLevelScript::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    if (gm->BigBoat && Boatpos)
        gm->BigBoat->transform().SetPositionAndRotation(Boatpos->transform().position(),
                                                        Boatpos->transform().rotation());
    SetActive(gm->PlayerRoot, false);
    SetActive(gm->Friend, false);
    SetActive(gm->father, false);
    SetActive(gm->Dog, false);
    SetActive(gm->JetskiCamera, true);
    if (UI_MangerGamePlay::Instance) SetActive(UI_MangerGamePlay::Instance->GeneralCanvas, true);
}

}  // namespace rw
