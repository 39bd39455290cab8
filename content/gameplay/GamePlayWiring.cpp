#include "content/gameplay/GamePlayWiring.h"

#include "game/field/FieldHooks.h"
#include "game/field/ZoomInOut.h"
#include "game/progress/Selection.h"
#include "game/play/Crosshair.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "game/progress/GameSettings.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {
namespace {

// One reticle at a time: the deer scope in the deer hunt, the bird scope everywhere else. Both drawn
// at once put the bird ring over the deer cross-hairs.
void Scopes(bool up) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!hud) return;
    if (up) hud->PlayScopeSound();
    const bool deer = Selection::SelectedMode == GameMode::DeerHunting;
    SetActive(hud->SniperScope_Duck, up && !deer);
    SetActive(hud->sniperScope_deer, up && deer);
    if (auto* zoom = up ? hud->gameObject()->GetComponent<ZoomInOut>() : nullptr) zoom->ShowWeaponZoom();
}

}  // namespace

void GamePlayWiring::Awake() {
    installed_ = this;
    FieldHooks::InstallLevelHooks();
    if (PlayerWeapons* set = weapons.get()) {
        FieldHooks::Install(*set);
        set->onScopeIn = [](FpsWeapon&) { Scopes(true); };
        set->onScopeOut = [](FpsWeapon&) { Scopes(false); };
    }
}

void GamePlayWiring::OnDestroy() {
    // A reload builds the next scene's wiring before this one may be gone: leave its hooks alone.
    if (installed_.get() != this) return;
    ClearAll();
    installed_.reset();
}

void GamePlayWiring::ClearAll() {
    FieldHooks::ClearLevelHooks();
    LandingSpotController::defaultFlock = nullptr;
    LandingSpotController::onScare = nullptr;
    LandingSpot::controllerProvider = nullptr;
}

}  // namespace rw
