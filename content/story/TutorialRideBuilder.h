#pragma once
// The tutorial's ride level: the car on the river road and the jet ski on the river, with their
// controls, follow cameras and engines.
//   Jeep (box body, CarController, RoadKeeper, EnterExitVehical, PlayerTrigger_Script)
//     Model, Driver, Engine          the Driver, the Engine and the drive's end are its CarObjects
//   CarDoorLeftSpot / CarDoorLeft, CarDoorRightSpot / CarDoorRight   a CarDoor beside each side:
//                                    there the HUD's GetInPrompt shows, and "Use" or a tap gets in
//   DriveEndSpot / DriveEnd          tag "ExitVehical": on only while the car is driven
//   CarExitPlayer, CarExitFather, CarExitDog   where the car's exit puts everyone
//   JetSki (box body, BikeController, EnterExitVehical, BoatTriggerScript)
//     Model, Rider, Engine
//   JetskiTriggerSpot / JetskiTrigger  tag "JetskiTrigger": off until the drive's end cut-scene
//                                      switches it on, then the player walks in to ride
//   JetSkiCheckPoints / CheckPoint<i> / BoatCheckPoint, BoatDestination   gates on the river
// The car's controls ("Accelerate", "Brake", "Steer Left", "Steer Right") go on the HUD's RccCanvas,
// the jet ski's on its jetSkiCanvas; the level controller's CarCamera and JetskiCamera follow them.
// The player's rig gets a PlayerTrigger_Script, so it meets the jet ski's entry volume.
#include <vector>

#include "content/story/StoryData.h"
#include "engine/core/GameObject.h"

namespace rw {

class CarController;
class BikeController;
class GameManager;
class UI_MangerGamePlay;

struct TutorialRideObjects {
    GameObject* car = nullptr;
    CarController* carController = nullptr;
    GameObject* jetski = nullptr;
    BikeController* bike = nullptr;
    GameObject* carControls = nullptr;       // under the RccCanvas
    GameObject* jetSkiControls = nullptr;    // under the jetSkiCanvas
    std::vector<GameObject*> carDoors;       // one CarDoor volume on each side of the car
    std::vector<GameObject*> groundMarkers;  // to be lifted onto the environment's ground
};

class TutorialRideBuilder {
public:
    // Call inside the scene builder, after the level controller's player, cameras and vehicles and
    // the HUD's canvases are made.
    static TutorialRideObjects Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data,
                                     const TutorialRide& ride);
};

}  // namespace rw
