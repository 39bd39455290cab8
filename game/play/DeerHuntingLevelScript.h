#pragma once
// On a Deer Hunting level object: places the player, spawns one deer per start marker heading for
// its drinking place, and replaces dead deer until the level's Target deer have spawned in all.
// Main thread.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class DeerHuntingLevelScript : public Component {
    RW_COMPONENT(DeerHuntingLevelScript)

public:
    Handle<GameObject> playerPos;                 // player start, position and rotation
    std::vector<Handle<GameObject>> EnemiesPos;   // one deer spawned at each at level start
    std::vector<Handle<GameObject>> EatingPoints; // destination of the deer spawned i-th at start
    std::vector<Handle<GameObject>> Enemies;      // deer templates; each spawn picks one at random
    std::vector<Handle<GameObject>> enemiesList;  // deer alive in the level
    int currentEnemiesSpwaned = 0;                // deer spawned so far, initial ones included
    Handle<GameObject> temp;                      // the deer spawned last

    // Gives a new deer its first drinking place (the deer's Init_Destination); wired by the scene
    // builder to the deer behaviour. Empty: the deer keeps its template's destination.
    static inline std::function<void(GameObject& deer, Vector3 destination)> setInitDestination;

    void Start() override;
    void SetPlayer();
    void init_Level();
    // A deer died: a replacement starts at `initPos` (metres, no rotation) heading for `Dest`, unless
    // the level's Target deer have already spawned.
    void checkEnemyToReSpwan(Vector3 initPos, Vector3 Dest);

private:
    GameObject* spawn(Vector3 position, Quaternion rotation, Vector3 destination);
};

}  // namespace rw
