#include "content/gameplay/GamePlayWiring.h"

#include "game/field/FieldHooks.h"
#include "game/play/GameManager.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

void GamePlayWiring::Awake() {
    installed_ = this;
    FieldHooks::InstallLevelHooks();
    if (PlayerWeapons* set = weapons.get()) FieldHooks::Install(*set);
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
