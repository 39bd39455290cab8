#pragma once
// What a designer tunes of the story around the hunt, read from data/story/story.json: the
// conversation box, the cut-scene figures, the boat and one boat ride per Birds Hunting level.
// World space; metres, Euler degrees, seconds of game time.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class Json;

struct StoryPose {
    Vector3 position;
    Vector3 rotation;  // Euler degrees
};

struct StoryBox {
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 size;      // full extents, metres, each > 0
};

struct StoryCutScene {
    int index = 0;     // in GameManager::CutScenes, 0..7
    int mode = -1;     // the only mode that plays it; -1: every mode
    std::string file;  // under data/cutscenes
    StoryPose player, father, dog;
    bool hasSpot = false;  // staged at `spot` (lifted onto the ground), else where the player stands
    StoryPose spot;
};

// The tutorial's drive up the river road and its jet-ski ride down the river, in one level.
struct TutorialRide {
    int level = 5;  // Tutorial level index
    struct Vehicle {
        StoryPose start;
        Vector3 size{2, 1, 4};  // body box, metres
        float mass = 1000;      // kg
        float maxSpeed = 15;    // m/s
        float waterLevel = 0;   // jet ski: height its centre floats at
    } car, jetski;
    Vector3 carDoor{2.4f, 4, 3};                // the volume beside each side where the player gets in, metres
    StoryBox driveEnd;                          // where the drive ends (cut-scene 7)
    StoryPose exitPlayer, exitFather, exitDog;  // where the car's exit puts everyone
    float carCameraDistance = 7, carCameraHeight = 3, carCameraAngle = 12;
    StoryBox jetskiTrigger;             // where the player climbs on; on once the drive has ended
    std::vector<StoryBox> checkpoints;  // along the river, in riding order
    StoryBox destination;               // the gate that ends the ride (cut-scene 5)
};

struct BoatRide {
    int level = 0;  // Birds Hunting level index
    StoryPose start;
    std::vector<StoryBox> checkpoints;  // in riding order
    StoryBox destination;               // the gate that ends the ride
    StoryBox basin;                     // arrival volume past the gate
    StoryBox shore;                     // "Ground" bank closing the basin
    StoryPose player, friendPos, dog;   // the party at the hunting spot
};

struct StoryData {
    std::string fatherIcon, playerIcon;  // sprite names
    float typeSeconds = 0.05f;           // between typed characters, > 0
    float blackScreenSeconds = 2;        // > 0
    std::vector<StoryCutScene> cutScenes;
    struct Boat {
        Vector3 size{2, 1, 5};
        float mass = 800;  // kg
        float waterLevel = 0;
        float maxSpeed = 14;  // m/s
    } boat;
    struct Camera {
        float distance = 9, height = 3.5f, angle = 12;
    } jetskiCamera;
    std::vector<BoatRide> boatRides;
    bool hasTutorialRide = false;
    TutorialRide tutorialRide;

    // The ride of a Birds Hunting level, or null.
    const BoatRide* RideFor(int level) const;

    // Throw rw::DataError naming the file, line and field.
    static StoryData Load(const std::string& path);
    static StoryData Parse(const std::string& text, const std::string& fileName);

private:
    static StoryData read(const Json& root);
};

}  // namespace rw
