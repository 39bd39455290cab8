#pragma once
// The life of the landscape behind the main menu, while its object is active: the deer set off for
// their first destinations, and after 2 s every bird lands; 20 s later the birds take off, and 20 s
// after that they land again while every deer flees; then take-off and landing-with-fright alternate
// every 20 s. Switching the object off stops it; switching it on again starts from the deer.
// Missing birds or deer are skipped. Main thread; waits in game seconds.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace rw {

class DeerCustomAi_Script;
class LandingSpotController;

class MenuLandscape : public Component {
    RW_COMPONENT(MenuLandscape)

public:
    static constexpr float kFirstLanding = 2;  // seconds from the start to the first landing
    static constexpr float kPhase = 20;        // seconds between take-off and landing

    Handle<LandingSpotController> _landingSpotController;  // the birds
    std::vector<Handle<DeerCustomAi_Script>> deerAi;
    std::vector<Handle<GameObject>> Deer_Destination;  // one per deer: where it heads first

    void OnEnable() override;

private:
    Routine landscape();
    void landBirds();
    void scareBirds();
    void scareDeer();
};

}  // namespace rw
