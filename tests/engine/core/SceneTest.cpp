/*
 * Loads scenes by name and steps frames to see when the old world goes and the new one appears,
 * then checks the pose arithmetic of parented transforms. Each registered scene builds one named
 * object, so finding that object shows that its scene really was built. A load only asks for the
 * change, and the frames run afterwards carry it out, so the tests look both before and after
 * stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace rw::test {
namespace {

class SceneLoadTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register("Menu", [](Scene&) { GameObject::Create("MenuRoot"); });
        SceneManager::Register("Env", [](Scene&) { GameObject::Create("Lake"); });
    }
};

TEST_F(SceneLoadTest, SingleLoadAtFrameEndDestroysAllButSurvivors) {
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // frame, when a plain pointer would dangle.
    Handle<GameObject> plain(GameObject::Create("plain"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    Handle<GameObject> keep(keeper);
    SceneManager::LoadScene("Menu");
    EXPECT_TRUE(plain);  // not before the frame ends
    Runtime::Frame();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(keep);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // The survivor stays alive without keeping its old scene in the loaded list.
    ASSERT_EQ(SceneManager::loadedScenes().size(), 1u);
}

TEST_F(SceneLoadTest, AdditiveBackgroundLoadReportsPointNineBeforeItIsDone) {
    SceneManager::LoadScene("Menu");
    Runtime::Frame();
    auto op = SceneManager::LoadSceneAsync("Env", LoadSceneMode::Additive);
    // Holding activation back parks the load at 0.9: the scene is not built and the operation is
    // not done until the flag is set again.
    op->allowSceneActivation = false;
    float seen = 0;
    for (int i = 0; i < 10; ++i) {
        Runtime::Frame();
        // Keeps the highest value of the ten frames, so a single frame reporting more than 0.9
        // would fail the check below.
        seen = std::max(seen, op->progress());
        EXPECT_FALSE(op->isDone());
    }
    EXPECT_FLOAT_EQ(seen, 0.9f);
    EXPECT_EQ(GameObject::Find("Lake"), nullptr);
    op->allowSceneActivation = true;
    Runtime::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Lake"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);  // additive keeps the first scene
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_NE(SceneManager::GetSceneByName("Env"), nullptr);
}

TEST_F(SceneLoadTest, ASingleLoadDropsTheAdditiveLoadsTheOldScenesAskedFor) {
    struct Case {
        bool singleAsync;  // the single load in the background too, or at the frame's end
        int framesBetween;
    };
    for (Case c : {Case{true, 0}, Case{true, 2}, Case{false, 0}, Case{false, 2}}) {
        SCOPED_TRACE(testing::Message() << c.singleAsync << " " << c.framesBetween);
        // The framework sets the fixture up once per test, so each case rebuilds the world by
        // hand; the last SetUp is paired with the framework's own TearDown.
        TearDown();
        SetUp();
        SceneManager::LoadScene("Menu");
        Runtime::Frame();
        auto env = SceneManager::LoadSceneAsync("Env", LoadSceneMode::Additive);
        Runtime::Frames(c.framesBetween);
        if (c.singleAsync) SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Single);
        else
            SceneManager::LoadScene("Menu");
        // Ten frames leave time for an additive load that was not dropped to finish and show its
        // Lake.
        Runtime::Frames(10);
        // A dropped load still reports done, so code that waits on it is released even though its
        // scene is absent.
        EXPECT_TRUE(env->isDone());
        EXPECT_EQ(GameObject::Find("Lake"), nullptr);
        ASSERT_EQ(SceneManager::loadedScenes().size(), 1u);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    }
}

TEST_F(SceneLoadTest, UnknownSceneLogsAndLoadsNothing) {
    SceneManager::LoadScene("Nowhere");
    Runtime::Frame();
    // Only meaningful after the frame: before it, even a registered scene would not be found yet.
    EXPECT_EQ(SceneManager::GetSceneByName("Nowhere"), nullptr);
}

TEST(TransformTest, WorldAndLocalPoseAndEulerRoundTrip) {
    Runtime::Reset();
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    p->transform().SetPosition({1, 2, 3});
    p->transform().SetEulerAngles({0, 90, 0});
    c->transform().SetLocalPosition({0, 0, 2});
    // The parent's yaw of 90 degrees turns local +Z into world +X, so (0, 0, 2) becomes (2, 0, 0),
    // and adding (1, 2, 3) gives (3, 2, 3).
    Vector3 w = c->transform().position();
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.z, 3, 1e-4);
    c->transform().SetPosition({0, 0, 0});
    Vector3 back = p->transform().TransformPoint(c->transform().localPosition());
    EXPECT_NEAR(back.magnitude(), 0, 1e-4);

    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 45, 0}, Vector3{0, 270, 5}}) {
        Vector3 r = Quaternion::Euler(e).eulerAngles();
        // Compares the rotations, not the angles, because different Euler triples can describe the
        // same rotation.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(r), Quaternion::Euler(e)), 0, 0.05) << e.x << " " << e.y;
    }
    p->transform().SetPosition({0, 0, 0});
    p->transform().LookAt({10, 0, 0});
    EXPECT_NEAR(p->transform().forward().x, 1, 1e-4);
    EXPECT_NEAR(p->transform().eulerAngles().y, 90, 1e-3);
    Runtime::Reset();
}

}  // namespace
}  // namespace rw::test
