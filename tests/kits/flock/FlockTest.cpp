/*
 * Steps a flock and its landing spots through whole frames and checks flight, landing, scaring,
 * removal and destruction. The fixture builds one flock of twelve birds and one landing controller
 * with four spots as children. Spots point to the controller and the controller to the flock, so
 * tests reach a bird from either end. Each test runs one frame before it counts or lands birds.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kits/flock/Flock.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class FlockTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        bird = GameObject::CreateTemplate("Duck");
        GameObject* fo = GameObject::Create("Flock");
        fo->transform().SetPosition({0, 10, 0});
        flock = fo->AddComponent<FlockController>();
        flock->birdTemplate = bird;
        flock->childAmount = 12;
        flock->roamingArea = {20, 3, 20};
        GameObject* co = GameObject::Create("Landing");
        landing = co->AddComponent<LandingSpotController>();
        landing->_flock = flock;
        for (int i = 0; i < 4; ++i) {
            GameObject* s = GameObject::Create("Spot" + std::to_string(i), co);
            // Spots stand at x = 0, 2, 4 and 6 on y = 0, ten metres below the flock object.
            s->transform().SetPosition({static_cast<float>(i) * 2, 0, 5});
            s->AddComponent<LandingSpot>()->controller = landing;
        }
    }
    void TearDown() override {
        // The hook is static and outlives the fixture. A test's lambda may capture its locals,
        // which are gone by now, so it is cleared before the engine shuts down.
        LandingSpotController::onScare = nullptr;
        EngineTest::TearDown();
    }
    int countState(FlockMember::State s) const {
        int n = 0;
        for (auto* m : flock->members()) n += m->state() == s;
        return n;
    }
    GameObject* bird = nullptr;
    FlockController* flock = nullptr;
    LandingSpotController* landing = nullptr;
};

TEST_F(FlockTest, SpawnsItsBirdsAndKeepsThemNearTheArea) {
    Runtime::Frame();
    ASSERT_EQ(flock->memberCount(), 12);
    Runtime::Frames(600);  // ten seconds of flight
    for (auto* m : flock->members()) {
        // Local space centres the bounds on the flock at y = 10. They are wider than roamingArea,
        // so a bird may swing somewhat past it.
        Vector3 local = flock->transform().InverseTransformPoint(m->transform().position());
        EXPECT_LT(std::fabs(local.x), 30.0f);
        EXPECT_LT(std::fabs(local.y), 12.0f);
        EXPECT_LT(std::fabs(local.z), 30.0f);
        EXPECT_EQ(m->state(), FlockMember::State::Flying);
    }
    // Each bird faces where it flies, level (no roll).
    for (auto* m : flock->members()) {
        // velocity() is in the flock's frame, so it is rotated to world space first. A dot product
        // above 0.999 allows about 2.6 degrees of error.
        Vector3 along = (flock->transform().rotation() * m->velocity()).normalized();
        EXPECT_GT(Vector3::Dot(m->transform().forward(), along), 0.999f);
        EXPECT_NEAR(m->transform().right().y, 0.0f, 1e-4f);
    }
    flock->AddChild(20);
    EXPECT_EQ(flock->memberCount(), 32);
}

TEST_F(FlockTest, LandAllPutsOneBirdOnEverySpotAndScareAllSendsThemBack) {
    Runtime::Frame();
    landing->LandAll();
    Runtime::Frames(60 * 12);  // delays up to 2 s, then the flight down
    EXPECT_EQ(landing->landedCount(), 4);
    for (auto& ch : landing->gameObject()->children()) {
        auto* spot = ch->GetComponent<LandingSpot>();
        ASSERT_NE(spot->bird(), nullptr);
        EXPECT_LT(Vector3::Distance(spot->bird()->transform().position(), spot->transform().position()), 0.01f);
    }
    int scares = 0;
    LandingSpotController::onScare = [&](LandingSpotController&) { ++scares; };
    // ScareAll only starts the release: the count is still 4 right after it, and the birds leave
    // over the following frames.
    landing->ScareAll();
    EXPECT_EQ(scares, 1);  // the game's hook runs before any bird leaves
    EXPECT_EQ(landing->landedCount(), 4);
    Runtime::Frames(60 * 3 + 2);  // every release delay is at most 3 s
    EXPECT_EQ(landing->landedCount(), 0);
    Runtime::Frames(120);
    EXPECT_EQ(countState(FlockMember::State::Flying), 12);
}

TEST_F(FlockTest, RemovingTheMemberTakesABirdOutOfItsFlockEvenWhenLanded) {
    Runtime::Frame();
    landing->LandAll();
    Runtime::Frames(60 * 12);
    auto* spot = landing->gameObject()->children()[0]->GetComponent<LandingSpot>();
    FlockMember* m = spot->bird();
    ASSERT_NE(m, nullptr);
    // Read before the destroy, as m must not be used afterwards.
    GameObject* body = m->gameObject();
    GameObject::Destroy(m);
    Runtime::Frame();
    EXPECT_EQ(flock->memberCount(), 11);
    EXPECT_FALSE(spot->hasBird());
    EXPECT_NE(body->GetComponent<LandingSpot>(), spot);  // the bird object itself stays for the game
    // One spot is now empty, so this covers a scare over a mix of empty and occupied spots.
    landing->ScareAll();
    Runtime::Frames(200);
    EXPECT_EQ(landing->landedCount(), 0);
}

TEST_F(FlockTest, DestroyingTheFlockObjectRemovesEveryBird) {
    Runtime::Frame();
    // A Handle turns false once its object is destroyed, which a raw pointer could not show.
    Handle<GameObject> anyBird(flock->members()[0]->gameObject());
    GameObject::Destroy(flock->gameObject());
    Runtime::Frame();
    EXPECT_FALSE(anyBird);
    landing->LandAll();  // a landing call with no flock left does nothing
    Runtime::Frames(200);
    EXPECT_EQ(landing->landedCount(), 0);
}

}  // namespace
}  // namespace rw
