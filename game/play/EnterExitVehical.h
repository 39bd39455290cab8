#pragma once
// On each vehicle (car, jet ski, boat): the game's steps around driving. Entering hides the player
// rig and the companions and swaps the on-foot controls and camera for the vehicle's; leaving puts
// the player, the father and the dog at this vehicle's markers and freezes the vehicle where it
// stopped (its Rigidbody turns kinematic). A car's engine runs only from getting in to getting out,
// so nothing but the driver's seat moves it. Driving itself is the vehicle kit's.
//
// Markers are scene objects whose world pose is used (metres, degrees). The level controller's
// EnterInCar, ExitCar, EnterJetSki and ExitJetSki call the one on `GameManager::Jeep` / `JetSki`.
// Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class EnterExitVehical : public Component {
    RW_COMPONENT(EnterExitVehical)
public:
    Handle<GameObject> PlayerPos;                // where the player is put on leaving (position)
    Handle<GameObject> DogPos;                   // position and rotation of the dog on leaving
    Handle<GameObject> FatherPos;                // position and rotation of the father on leaving
    std::vector<Handle<GameObject>> CarObjects;  // parts switched on while the vehicle is in use

    void EnterVehical();  // car controls and car camera
    void Enterjetski();   // jet-ski controls and jet-ski camera
    void ExitVehical();
    void CarObjectsAction(bool on);

    void RemapReferences(const CloneMap& map) override;

private:
    void enter(bool jetski);
};

}  // namespace rw
