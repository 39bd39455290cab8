#pragma once
// The seams of the gameplay scene, filled while the scene lives and emptied when it goes: the level
// controller's weapon hook, the player kit's scare, hit and scope hooks, the bird caller's hooks, the
// look's level start, and the quarry's level hooks. On the level controller's object.
//
// The caller is pressed two ways at once (its button calls Flute, and the level controller watches
// the "Throw Grenade" control it holds); Flute's landing marks the press as landed, so a press lands
// the birds once. Main thread.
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
