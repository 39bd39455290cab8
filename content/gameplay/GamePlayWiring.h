#pragma once
// The seams of the gameplay scene, filled while the scene lives and emptied when it goes: the player
// kit's scare, hit and scope hooks and the quarry's level hooks. On the level controller's object.
// Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class PlayerWeapons;

class GamePlayWiring : public Component {
    RW_COMPONENT(GamePlayWiring)

public:
    Handle<PlayerWeapons> weapons;  // the player's weapon set

    void Awake() override;
    void OnDestroy() override;

    // Empties every hook the scene fills (also what the level controller and the cut-scenes install).
    static void ClearAll();

private:
    static inline Handle<GamePlayWiring> installed_;
};

}  // namespace rw
