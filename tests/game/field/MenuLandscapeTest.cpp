// The menu landscape's round: deer set off, birds land at 2 s, take off at 22 s, land again with the
// deer fleeing at 42 s.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/MenuLandscape.h"
#include "kits/flock/Flock.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

// Four birds share three spots, so a landedCount of 3 means that every spot is taken.
class MenuLandscapeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Clear();
        Time::SetTimeScale(1);
        SceneManager::CreateScene("MenuLandscape");
        GameObject* bird = GameObject::CreateTemplate("Bird");
        GameObject* flockObject = GameObject::Create("Flock");
        flockObject->transform().SetPosition({0, 8, 0});
        auto* flock = flockObject->AddComponent<FlockController>();
        flock->birdTemplate = bird;
        flock->childAmount = 4;
        flock->roamingArea = {6, 2, 6};
        GameObject* spots = GameObject::Create("Spots");
        controller = spots->AddComponent<LandingSpotController>();
        controller->_flock = flock;
        for (int i = 0; i < 3; ++i) {
            GameObject* s = GameObject::Create("Spot" + std::to_string(i), spots);
            s->transform().SetPosition({static_cast<float>(i) * 2, 0.2f, 0});
            s->AddComponent<LandingSpot>()->controller = controller;
        }
        GameObject* deerObject = GameObject::Create("Deer");
        deerObject->transform().SetPosition({30, 0, 0});
        deer = deerObject->AddComponent<DeerCustomAi_Script>();
        // The deer starts switched off, so finding it active later proves that the landscape
        // switched it on.
        deerObject->SetActive(false);
        GameObject* water = GameObject::Create("Water");
        water->transform().SetPosition({5, 0, 0});

        landscape = GameObject::Create("MainMenuScene");
        // Switched off before MenuLandscape is added, so the round cannot begin while its fields
        // are still being filled. A test's own SetActive(true) then marks second 0.
        landscape->SetActive(false);
        auto* life = landscape->AddComponent<MenuLandscape>();
        life->_landingSpotController = controller;
        life->deerAi = {deer};
        life->Deer_Destination = {water};
    }
    void TearDown() override { EngineTest::TearDown(); }
    // Steps whole frames until the clock reaches t. The small margin keeps rounding in the summed
    // frame times from costing one frame too many.
    static void Until(double t) {
        while (Time::timeAsDouble() < t - 1e-6) Runtime::Frame();
    }

    LandingSpotController* controller = nullptr;
    DeerCustomAi_Script* deer = nullptr;
    GameObject* landscape = nullptr;
};

// The clock is read just before and after each turn of the round. At 21.9 s the first landing is
// complete and the deer still keeps its destination, so fleeing belongs to the second landing.
TEST_F(MenuLandscapeTest, BirdsLandAtTwoSecondsAndAlternateEveryTwentyWithTheDeerFleeingOnEverySecondLanding) {
    const double t0 = Time::timeAsDouble();
    landscape->SetActive(true);
    EXPECT_TRUE(deer->gameObject()->activeSelf());
    EXPECT_EQ(deer->Init_Destination, (Vector3{5, 0, 0}));
    Until(t0 + MenuLandscape::kFirstLanding - 0.05);
    EXPECT_EQ(controller->landedCount(), 0);
    Until(t0 + 21.9);
    EXPECT_EQ(controller->landedCount(), 3);
    EXPECT_EQ(deer->Destination, deer->Init_Destination);
    Until(t0 + 25.5);  // the take-off at 22 s releases every spot within 3 s
    EXPECT_EQ(controller->landedCount(), 0);
    Until(t0 + 41.9);
    EXPECT_EQ(deer->Destination, deer->Init_Destination);
    Until(t0 + 42.1);
    EXPECT_EQ(deer->Destination, deer->Initial_Pos);  // fled toward where it came from
    Until(t0 + 61.9);
    EXPECT_EQ(controller->landedCount(), 3);
}

TEST_F(MenuLandscapeTest, SwitchedOffItStopsAndSwitchedOnItStartsAgainFromTheDeer) {
    const double t0 = Time::timeAsDouble();
    landscape->SetActive(true);
    Until(t0 + 1);
    landscape->SetActive(false);
    // By now both the landing at 2 s and the take-off at 22 s would have passed.
    Until(t0 + 30);
    EXPECT_EQ(controller->landedCount(), 0);  // the landing at 2 s never came
    // Cleared, so the value checked below can come only from the new round.
    deer->Init_Destination = {};
    landscape->SetActive(true);
    EXPECT_EQ(deer->Init_Destination, (Vector3{5, 0, 0}));
    // Restarted at 30 s, the round lands its birds at 32 s and takes off at 52 s, so at 50 s they
    // are still down.
    Until(t0 + 50);
    EXPECT_EQ(controller->landedCount(), 3);
}

TEST_F(MenuLandscapeTest, MissingBirdsAndDeerAreSkipped) {
    auto* life = landscape->GetComponent<MenuLandscape>();
    life->_landingSpotController = {};
    GameObject::Destroy(deer->gameObject());
    // The frame lets the destruction take effect while the deer is still listed in deerAi.
    Runtime::Frame();
    landscape->SetActive(true);
    // 45 s take in both landings and the take-off between them, including the moment at 42 s when
    // the deer would flee.
    Runtime::Frames(60 * 45);
    EXPECT_TRUE(landscape->activeSelf());
}

}  // namespace
}  // namespace rw::test
