#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/FigureArt.h"
#include "content/art/Plumage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

struct PlumageTest : test::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("t");
    }
};

GameObject* Mallard(const char* mesh) {
    GameObject* t = GameObject::CreateTemplate("Duck");
    t->AddComponent<Plumage>();
    GameObject::Create("Model", t)->AddComponent<MeshRenderer>()->mesh = FigureArt::Get(mesh);
    return t;
}

std::string Drawn(const GameObject& g) { return g.GetComponentInChildren<MeshRenderer>()->mesh->name; }

// A flock made from one template is pairs: every second copy a hen, the template itself untouched.
TEST_F(PlumageTest, EverySecondMallardIsAHen) {
    GameObject* t = Mallard("Duck");
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(Drawn(*GameObject::CreateFrom(*t, {}, Quaternion::identity())));
    EXPECT_EQ(drawn, (std::vector<std::string>{"Duck", "DuckHen", "Duck", "DuckHen"}));
    EXPECT_EQ(Drawn(*t), "Duck");
    // Another bird keeps its own look, whichever turn it falls on.
    GameObject* pigeon = Mallard("Bird");
    EXPECT_EQ(Drawn(*GameObject::CreateFrom(*pigeon, {}, Quaternion::identity())), "Bird");
    EXPECT_EQ(Drawn(*GameObject::CreateFrom(*pigeon, {}, Quaternion::identity())), "Bird");
    // A fresh run dresses the same birds the same way.
    Runtime::Reset();
    SceneManager::CreateScene("again");
    EXPECT_EQ(Drawn(*GameObject::CreateFrom(*Mallard("Duck"), {}, Quaternion::identity())), "Duck");
}

}  // namespace
}  // namespace rw
