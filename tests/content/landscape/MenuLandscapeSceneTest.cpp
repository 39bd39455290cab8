// The landscape behind the menu, built from its data as the game builds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "content/env/EnvironmentScenes.h"
#include "content/landscape/MenuCameraDrift.h"
#include "content/landscape/MenuLandscapeScene.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/MenuLandscape.h"
#include "kits/flock/LandingSpotController.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Adds the landscape scene to an empty main menu scene, lets game time run, and checks the camera,
// deer, birds and water at set moments of the routine. SetUp leaves life pointing at the
// controller the tests read. The timed tests count from a t0 taken right after SetUp, so frames
// added there would shift their checks against the routine. The data test at the end needs no
// scene and feeds bad text straight to the loader.
struct LandscapeFixture : test::EngineTest {
    // Built with the fixture object, so it exists before SetUp loads a scene and outlasts
    // TearDown.
    std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>();
    void SetUp() override {
        EngineTest::SetUp();
        EnvironmentScenes::Register();
        MenuLandscapeScene::Register();
        SceneManager::CreateScene("MainMenu");
        SceneManager::LoadScene(MenuLandscapeScene::kName, LoadSceneMode::Additive);
        // The scene may not be there straight after the call, so up to 20 frames are allowed. If
        // it never arrives, the root is not found below, and a fatal failure in SetUp keeps the
        // test body from running.
        for (int f = 0; f < 20 && !SceneManager::GetSceneByName(MenuLandscapeScene::kName); ++f) Runtime::Frame();
        Runtime::Frames(2);
        GameObject* root = GameObject::Find("MainMenuScene");
        ASSERT_NE(root, nullptr);
        life = root->GetComponent<MenuLandscape>();
    }
    // Stops at the first frame at or past t, so it may overshoot by part of a frame; a time
    // already past returns at once.
    static void Until(double t) {
        while (Time::timeAsDouble() < t) Runtime::Frame();
    }
    MenuLandscape* life = nullptr;
};

TEST_F(LandscapeFixture, AnEnabledMenuCameraTaggedMainFramesTheLakeAndDrifts) {
    ASSERT_NE(SceneManager::GetSceneByName("MenuLandscape"), nullptr);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->name(), "MenuCamera");
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(cam->gameObject()->CompareTag("MainCamera"));
    const Vector3 before = cam->transform().position();
    Runtime::Frames(60 * 5);
    EXPECT_GT(Vector3::Distance(before, cam->transform().position()), 0.1f);
    const auto* drift = cam->gameObject()->GetComponent<MenuCameraDrift>();
    ASSERT_NE(drift, nullptr);
    // An offset that stays within sway on each axis is at most as long as the sway vector itself;
    // the 1e-3 allows for float rounding.
    for (float t : {0.0f, 7.0f, 19.0f, 44.0f})  // never further than its sway
        EXPECT_LE(Vector3::Distance(drift->PositionAt(t), drift->origin), drift->sway.magnitude() + 1e-3f) << t;
}

TEST_F(LandscapeFixture, DeerWalkToTheWaterOnTheWalkableMeshAndFleeAtTheSecondLanding) {
    ASSERT_FALSE(life->deerAi.empty());
    const double t0 = Time::timeAsDouble();
    for (auto& d : life->deerAi) {
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->gameObject()->GetComponent<NavMeshAgent>()->isOnNavMesh()) << d->gameObject()->name();
    }
    Until(t0 + 40);
    for (auto& d : life->deerAi) {
        EXPECT_EQ(d->Current_State, Ai_State::Drinking) << d->gameObject()->name();
        EXPECT_LT(Vector3::Distance(d->transform().position(), d->Init_Destination), 0.5f);
    }
    // The checks at 40 and 44 seconds stand on either side of the flight. By the second, the deer
    // need only have turned for their starting place and be over a metre from the water, not have
    // arrived.
    Until(t0 + 44);
    for (auto& d : life->deerAi) {
        EXPECT_EQ(d->Destination, d->Initial_Pos);
        EXPECT_GT(Vector3::Distance(d->transform().position(), d->Init_Destination), 1.0f) << "running away";
    }
}

TEST_F(LandscapeFixture, BirdsSettleOnTheWaterAfterTwoSecondsAndTakeOffAtTwentyTwo) {
    LandingSpotController* spots = life->_landingSpotController.get();
    ASSERT_NE(spots, nullptr);
    const double t0 = Time::timeAsDouble();
    Until(t0 + 1.5);
    EXPECT_EQ(spots->landedCount(), 0);
    // Half a second before take-off, when the birds have had longest to settle; the check at 26
    // then leaves them four seconds to get clear.
    Until(t0 + 21.5);
    EXPECT_GE(spots->landedCount(), 8);
    Until(t0 + 26);
    EXPECT_EQ(spots->landedCount(), 0);
}

TEST_F(LandscapeFixture, TheWatersRipplesDrift) {
    GameObject* water = GameObject::Find("Water");
    ASSERT_NE(water, nullptr);
    const Vector2 a = water->GetComponent<MeshRenderer>()->material.textureOffset;
    Runtime::Frames(60);
    const Vector2 b = water->GetComponent<MeshRenderer>()->material.textureOffset;
    // 0.02 over 60 frames is about 0.00033 a frame, so the tolerance is worth about three frames
    // of drift.
    EXPECT_NEAR(b.x - a.x, 0.02f, 1e-3f);
}

TEST(LandscapeData, ABadFileIsNamedWithItsLineAndField) {
    // Registered first so that DuckEnv is a known name, and the later cases can fail on their own
    // fields.
    EnvironmentScenes::Register();
    struct Case {
        const char* text;
        const char* field;
    };
    // Moon stands on the second line of its text, hence the 2. The other cases look for the
    // field's name alone; in the first of them start has three numbers where drink has two.
    const Case cases[] = {
        {"{\n  \"environment\": \"Moon\"\n}\n", ":2: field environment"},
        {"{\n  \"environment\": \"DuckEnv\",\n  \"deer\": [{\"start\": [1, 2, 3], \"drink\": [0, 0]}]\n}\n", "start"},
        {"{\n  \"environment\": \"DuckEnv\",\n  \"flock\": {\"birds\": 900}\n}\n", "birds"},
    };
    // The process id keeps test runs going on side by side from writing over each other's file.
    const std::string path = ::testing::TempDir() + "landscape-bad-" + std::to_string(::getpid()) + ".json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens it; opening it again replaces the previous case.
        std::ofstream(path) << c.text;
        try {
            MenuLandscapeData::Load(path);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace rw
