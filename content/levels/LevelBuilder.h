#pragma once
// Turns a checked level record into what the level controller plays: start markers and a level
// object (off until the level is set up) carrying the bird marker with its flocks and landing spots,
// the boat start of Birds Hunting, or the deer spawner of Deer Hunting. Bottle paths become waypoint
// paths ("BottlePath<i>", at the origin, so their points are world points) for the bottle spawner;
// the spawner itself and its bottle templates are the scene builder's.
#include <string>
#include <vector>

#include "content/levels/LevelRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/play/LevelData.h"

namespace rw {

struct LevelTemplates {
    Handle<GameObject> bird;               // copied per bird of every flock
    std::vector<Handle<GameObject>> deer;  // the deer kinds; at least one for Deer Hunting levels
};

class LevelBuilder {
public:
    // Builds under `parent` (null: roots of the scene being built). `name` prefixes every object, e.g.
    // "DuckHunting2". Call inside the scene builder (or a DeferActivation), so nothing awakes early.
    static LevelData Build(const LevelRecord& record, const std::string& name, const LevelTemplates& templates,
                           GameObject* parent = nullptr);
};

}  // namespace rw
