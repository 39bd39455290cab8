#pragma once
// One level of a mode's table: where the player and the companions start, how many kills complete
// it, which object holds its content and what the objective says. A plain record the scene builder
// fills; markers are scene objects whose transforms give position and rotation (metres, degrees).
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/play/CutSceneSlot.h"

namespace rw {

struct LevelData {
    Handle<GameObject> playerPos;    // position only, except in Deer Hunting where the level places the player
    Handle<GameObject> FatherPos;    // position and rotation of the father and the friend
    Handle<GameObject> DogPos;       // position and rotation of the dog
    int Target = 0;                  // kills to complete; in Deer Hunting also the deer that may spawn; >= 1 in data
    Handle<GameObject> LevelObject;  // off until the level is set up
    std::string ObjectiveText;

    // Rules of this one level, from the level data.
    std::optional<CutSceneSlot::Value> openingCutScene;  // played before the level is set up; its end sets it up
    std::optional<CutSceneSlot::Value> closingCutScene;  // played once the target is reached; its end completes
    // The tutorial's drive: the player walks to the car, the score is hidden, and the first completing
    // cut-scene only takes the player out of the car.
    bool drive = false;
    bool walkingStick = false;  // Deer Hunting: the walking joystick shows
    bool noCaller = false;      // Duck Hunting: played without the bird caller and without walking
    bool bottles = false;       // shooting practice: its targets are bottles, not birds
    float parSeconds = 0;       // a completion within it is a clean hunt whatever was missed; 0: none
};

}  // namespace rw
