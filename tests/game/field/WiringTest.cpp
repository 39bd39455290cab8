// Wiring a component cannot work without is missing: the component says which, on which object, as
// it wakes (a debug build stops there), instead of failing quietly later.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/Dog_DuckFinder.h"
#include "game/field/DuckHealthDamge.h"
#include "game/play/CutSceneScript.h"
#include "kits/fps/FpsWalker.h"
#include "kits/timeline/TimelinePlayer.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class Wired : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        SceneManager::CreateScene("WiringTest");
    }
};

struct Case {
    const char* line;                            // what the component says without its piece
    std::function<void(GameObject&)> piece;      // the piece it needs
    std::function<void(GameObject&)> component;  // the component, added after its piece
};

const Case kCases[] = {
    {"Thing: FpsWalker needs a CapsuleCollider beside it to move in",
     [](GameObject& g) { g.AddComponent<CapsuleCollider>(); }, [](GameObject& g) { g.AddComponent<FpsWalker>(); }},
    {"Thing: Dog_DuckFinder needs a NavMeshAgent beside it to run on",
     [](GameObject& g) { g.AddComponent<NavMeshAgent>(); }, [](GameObject& g) { g.AddComponent<Dog_DuckFinder>(); }},
    {"Thing: CutSceneScript needs a TimelinePlayer beside it to play its track",
     [](GameObject& g) { g.AddComponent<TimelinePlayer>(); }, [](GameObject& g) { g.AddComponent<CutSceneScript>(); }},
    {"Thing: DuckHealthDamge needs a DeerCustomAi_Script beside it to die as a deer",
     [](GameObject& g) { g.AddComponent<DeerCustomAi_Script>(); },
     [](GameObject& g) {
         DeferActivation defer;  // a builder names the kind before the component wakes
         g.AddComponent<DuckHealthDamge>()->kind = DuckHealthDamge::Kind::Deer;
     }},
};

TEST_F(Wired, AComponentWithoutThePieceItNeedsSaysWhichAsItWakes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        EXPECT_DEBUG_DEATH(c.component(*GameObject::Create("Thing")), c.line);
#ifdef NDEBUG
        EXPECT_TRUE(Log::Contains(c.line));
#endif
        Log::Clear();
        GameObject* wired = GameObject::Create("Wired");
        c.piece(*wired);
        c.component(*wired);
        EXPECT_FALSE(Log::Contains("needs")) << Log::Peek().front();
    }
}

}  // namespace
}  // namespace rw
