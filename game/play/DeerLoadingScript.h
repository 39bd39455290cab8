#pragma once
// In the gameplay scene: when activated, loads the chosen mode's environment scene additively, makes
// it the active scene, lets the level controller set the level up, and switches itself off.
// Main thread.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace rw {

class DeerLoadingScript : public Component {
    RW_COMPONENT(DeerLoadingScript)

public:
    std::string SceneName;  // used only for a mode outside 0..3

    // The environment scene of a mode: "DuckEnv" for 0 and 1, "BirdEnv" for 2, "DeerHunting" for 3,
    // else `fallback`.
    static std::string EnvironmentFor(int mode, const std::string& fallback);

    // True from the gameplay scene's first frame until the level is set up: a frame drawn meanwhile
    // would show the level without its ground, so the window keeps showing what it showed before.
    static bool Assembling();

    void OnEnable() override;

private:
    Routine StartLoad();
    static inline Handle<DeerLoadingScript> loading_;
};

}  // namespace rw
