/*
 * Drives the menu's birds and deer from one endless coroutine, started by OnEnable; the small
 * helpers are its steps. Handles are resolved again at the moment of use, so birds or deer that
 * vanish during a wait are passed over.
 */
#include "game/field/MenuLandscape.h"

#include "game/field/DeerCustomAi_Script.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

void MenuLandscape::OnEnable() { StartRoutine(landscape()); }

Routine MenuLandscape::landscape() {
    for (size_t i = 0; i < deerAi.size(); ++i) {
        DeerCustomAi_Script* deer = deerAi[i].get();
        if (!deer) continue;
        // Set before the deer is switched on, so its activation already finds the destination; a
        // deer without a matching entry keeps its own.
        if (i < Deer_Destination.size() && Deer_Destination[i])
            deer->Init_Destination = Deer_Destination[i]->transform().position();
        deer->gameObject()->SetActive(true);
    }
    co_await WaitForSeconds(kFirstLanding);
    landBirds();
    co_await WaitForSeconds(kPhase);
    for (;;) {
        scareBirds();
        co_await WaitForSeconds(kPhase);
        landBirds();
        scareDeer();
        co_await WaitForSeconds(kPhase);
    }
}

void MenuLandscape::landBirds() {
    if (LandingSpotController* c = _landingSpotController.get()) c->LandAll();
}

// The menu has no help line to show at the first fright: a plain take-off.
void MenuLandscape::scareBirds() {
    if (LandingSpotController* c = _landingSpotController.get()) c->ScareAll();
}

void MenuLandscape::scareDeer() {
    for (auto& d : deerAi)
        if (DeerCustomAi_Script* deer = d.get()) deer->Scare();
}

}  // namespace rw
