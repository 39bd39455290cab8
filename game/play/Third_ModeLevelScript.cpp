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
    UI_MangerGamePlay::SetActive(gm->PlayerRoot, false);
    UI_MangerGamePlay::SetActive(gm->Friend, false);
    UI_MangerGamePlay::SetActive(gm->father, false);
    UI_MangerGamePlay::SetActive(gm->Dog, false);
    UI_MangerGamePlay::SetActive(gm->JetskiCamera, true);
    if (UI_MangerGamePlay::Instance) UI_MangerGamePlay::SetActive(UI_MangerGamePlay::Instance->GeneralCanvas, true);
}

}  // namespace rw
