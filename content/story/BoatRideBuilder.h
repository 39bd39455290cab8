#pragma once
// The Birds Hunting boat ride of one level, and the jet-ski control canvas that drives it:
//   BigBoat (tag "Player"; box hull, Rigidbody, EnterExitVehical, BoatTriggerScript, BikeController)
//     Rider                        the figure at the helm   } the ride's CarObjects, on while
//     Engine                       the outboard's sound     } the boat rides
//   BoatCheckPoints / CheckPoint<i> / BoatCheckPoint   gates along the river; each goes once passed
//   BoatDestination                the gate that ends the ride and starts cut-scene 5
//   BasinShore                     tag "Ground": the bank that closes the basin past the gate
//   BoatArrival                    off; cut-scene 5 chains to it. Its track hands the screen back
//     BoatArrivalVolume            (cut-scene canvas off, general canvas on) and this volume over
//                                  the basin puts the party at the hunting spot with the birds on
//   SpotPlayer, SpotFriend, SpotDog  the hunting spot's markers
// The level controller's BigBoat and JetskiCamera and the HUD's jetSkiCanvas are used when the
// scene builder has made them, else made here. The level's boat marker (Boatpos) is moved to the
// ride's start, and the arrival turns on the level's own flock spawner and landing spots.
#include <vector>

#include "content/story/StoryData.h"
#include "engine/core/GameObject.h"
#include "game/play/LevelData.h"

namespace rw {

class BikeController;
class GameManager;
class UI_MangerGamePlay;

struct BoatRideObjects {
    GameObject* boat = nullptr;
    BikeController* bike = nullptr;
    GameObject* rider = nullptr;
    GameObject* engine = nullptr;
    std::vector<GameObject*> checkpoints;  // the CheckPoint<i> parents
    GameObject* destination = nullptr;
    GameObject* arrival = nullptr;
    GameObject* arrivalVolume = nullptr;
    GameObject* jetSkiControls = nullptr;  // the canvas's control root
};

class BoatRideBuilder {
public:
    // Call inside the scene builder, after `level` (the Birds Hunting level being played) is built.
    static BoatRideObjects Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data, const BoatRide& ride,
                                 const LevelData& level);
    // The on-screen controls of the jet-ski canvas, driving `bike`: buttons "Accelerate",
    // "Reverse", "Steer Left", "Steer Right". Returns their root, under `canvas`.
    static GameObject* BuildJetSkiControls(GameObject* canvas, BikeController* bike);
};

}  // namespace rw
