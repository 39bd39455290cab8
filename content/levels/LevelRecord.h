#pragma once
// One level as a designer writes it in data/levels/levels.json, checked and ready for the gameplay
// scene builder to turn into markers and a level object. Positions in metres, rotations as Euler
// angles in degrees (world).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/RenderSettings.h"
#include "game/play/CutSceneSlot.h"

namespace rw {

struct LevelMarker {
    Vector3 position;
    Vector3 rotation;
};

struct LevelFlock {
    Vector3 position;
    int count = 0;                     // birds spawned, >= 1
    Vector3 area;                      // half-extents of the flight box, metres, each > 0
    float minSpeed = 5, maxSpeed = 9;  // flight speed drawn per bird, metres per second, 0 < min <= max
};

struct LevelBirds {
    bool spawnOnStart = true;
    std::vector<LevelFlock> flocks;     // >= 1
    std::vector<Vector3> landingSpots;  // may be empty: the caller then lands nothing
};

struct LevelBottles {
    float speed = 2;                          // metres per second, > 0
    std::vector<std::vector<Vector3>> paths;  // >= 1 path of >= 2 points
};

struct LevelDeer {
    LevelMarker player;
    std::vector<LevelMarker> starts;    // >= 1
    std::vector<Vector3> eatingPoints;  // at least one per start
    int kinds = 1;                      // deer templates to draw from, >= 1
};

struct LevelRecord {
    int target = 1;  // >= 1
    std::string objective;
    LevelMarker player, father, dog;
    bool hasBirds = false, hasBottles = false, hasBoat = false, hasDeer = false;
    LevelBirds birds;
    LevelBottles bottles;
    LevelMarker boat;  // Birds Hunting: where the boat ride starts
    LevelDeer deer;
    // The time of day: the sky the environment shows in this level instead of its own.
    std::optional<SkyMaterial> sky;
    // Rules of this one level (LevelData has their meaning).
    std::optional<CutSceneSlot::Value> openingCutScene, closingCutScene;
    bool drive = false;
    bool walkingStick = false;
    bool noCaller = false;
    float parSeconds = 0;
};

}  // namespace rw
