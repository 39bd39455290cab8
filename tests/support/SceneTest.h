#pragma once
// The start and end every hand-built gameplay scene shares: on top of the engine's fresh state, an
// in-memory settings store, a progression store in a folder of the test's own, no input held, the
// menu's selection at Duck Hunting level 1 with weapon 1, and no hook left from the last test.
#include <filesystem>

#include "EngineTest.h"
#include "SceneKit.h"

namespace rw {
class GameManager;
class UI_MangerGamePlay;
}  // namespace rw

namespace rw::test {

// The player walks again after a ride or a cut-scene: the on-foot rig and the in-play canvases on.
void ExpectBackOnFoot(const GameManager& gm, const UI_MangerGamePlay& hud);
// Back on foot at the end of the boat ride, with the companions beside the player and the boat, its
// camera and the cut-scene canvas gone.
void ExpectLandedFromTheBoat(const GameManager& gm, const UI_MangerGamePlay& hud);

class SceneTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::filesystem::path folder_;
};

}  // namespace rw::test
