#pragma once
// Whether the player is hunting right now: a level's controls are on screen, the clock runs, and no
// panel, objective, cut-scene or loading screen stands over the field. The desktop captures the mouse
// for look exactly then, and frees it for every panel a player must point at. Main thread only.
namespace rw {

class LevelInPlay {
public:
    LevelInPlay() = delete;
    // False outside the gameplay scene.
    static bool Now();
};

}  // namespace rw
