/*
 * Answers from the HUD's present state and keeps none of its own: one canvas of controls must be
 * on screen, and then a single open panel is enough for false.
 */
#include "game/play/LevelInPlay.h"

#include "engine/core/Time.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

bool LevelInPlay::Now() {
    const UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!hud || !hud->isActiveAndEnabled() || Time::timeScale() <= 0) return false;
    // An unset handle counts as not on screen, as does an object under a switched-off parent.
    auto on = [](const Handle<GameObject>& g) { return g && g->activeInHierarchy(); };
    const bool controls = on(hud->playerCanvas) || on(hud->deerHunting_PlayerCanvas) || on(hud->RccCanvas) ||
                          on(hud->jetSkiCanvas);
    if (!controls) return false;
    for (const Handle<GameObject>* over :
         {&hud->PausePanel, &hud->CompletePanel, &hud->FailedPanel, &hud->SettingPannel, &hud->ObjectiveBar,
          &hud->WeaponChangePanel, &hud->SniperNotification, &hud->NoVideoAvailable, &hud->loading,
          &hud->CutSceneCanvas})
        if (on(*over)) return false;
    return true;
}

}  // namespace rw
