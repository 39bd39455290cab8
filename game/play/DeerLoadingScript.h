#pragma once
// In the gameplay scene: when activated, loads the chosen mode's environment scene additively, makes
// it the active scene, lets the level controller set the level up, and switches itself off. The
// scene's loading screen stays over it all the while, so the first frame the player sees is the level.
// Main thread.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/frontend/Loading.h"

namespace rw {

class DeerLoadingScript : public Component {
    RW_COMPONENT(DeerLoadingScript)

public:
    std::string SceneName;          // used only for a mode outside 0..3
    Handle<Loading> loadingScreen;  // the gameplay scene's own; none: the level shows as it comes

    // The environment scene of a mode: "DuckEnv" for 0 and 1, "BirdEnv" for 2, "DeerHunting" for 3,
    // else `fallback`.
    static std::string EnvironmentFor(int mode, const std::string& fallback);

    void OnEnable() override;

private:
    Routine StartLoad();
};

}  // namespace rw
