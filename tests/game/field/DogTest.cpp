// The retriever walks to the nearest dead bird, and swims through water.
#include "tests/game/field/FieldScene.h"

#include <algorithm>

#include "game/field/DeadDuck.h"
#include "game/field/Dog_DuckFinder.h"

namespace rw::test {
namespace {

// Checks how the retriever chooses a body, walks to it and reacts to water. MakeDog leaves the dog
// switched off so that the bodies can be placed, or birds shot down, before it starts looking; the
// test then switches it on and runs a frame before reading the target. WalkToRest steps frames
// until the agent has arrived, and the triggers list records the animator states entered on the
// way.
class Dog : public FieldScene {
protected:
    // A dog at `at`, switched off until the test lets it start.
    Dog_DuckFinder* MakeDog(Vector3 at) {
        GameObject* d = Obj("Dog", nullptr, false);
        d->transform().SetPosition(at);
        auto* body = d->AddComponent<CapsuleCollider>();
        body->SetRadius(0.3f);
        body->SetHeight(0.8f);
        body->SetCenter({0, 0.4f, 0});
        d->AddComponent<Rigidbody>()->SetIsKinematic(true);
        d->AddComponent<NavMeshAgent>()->SetSpeed(5);
        d->AddComponent<Animator>()->SetController(TriggerController({"Swim", "Dry"}, &triggers));
        return d->AddComponent<Dog_DuckFinder>();
    }

    GameObject* Body(const std::string& name, Vector3 at) {
        GameObject* b = Obj(name);
        b->transform().SetPosition(at);
        b->AddComponent<DeadDuck>();
        return b;
    }

    // Frames until the dog stands still at the end of its path.
    void WalkToRest(Dog_DuckFinder* dog, float maxSeconds = 30) {
        auto* agent = dog->gameObject()->GetComponent<NavMeshAgent>();
        for (int f = 0; f < maxSeconds * 60; ++f) {
            Runtime::Frame();
            // The first three frames are not judged, because a dog that has not yet set off also
            // has zero velocity and could pass for one that has arrived.
            if (f > 2 && agent->velocity().sqrMagnitude() == 0 && agent->remainingDistance() < 0.05f) return;
        }
        // This marks the test failed but does not stop it, so the caller's later checks still run.
        ADD_FAILURE() << "the dog never came to rest";
    }

    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

    std::vector<std::string> triggers;
};

struct NearestCase {
    const char* name;
    Vector3 first, second;
    int chosen;  // 0: the first made, 1: the second
};

class Nearest : public Dog, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(Nearest, TheDogWalksToTheNearestBodyAndTheFirstFoundOnATie) {
    const NearestCase& c = GetParam();
    Dog_DuckFinder* dog = MakeDog({0, 0, 0});
    GameObject* bodies[] = {Body("First", c.first), Body("Second", c.second)};
    dog->gameObject()->SetActive(true);
    Runtime::Frame();
    ASSERT_EQ(dog->target(), bodies[c.chosen]);
    WalkToRest(dog);
    EXPECT_LT(Flat(dog->transform().position(), bodies[c.chosen]->transform().position()), 0.2f);
}

// The two ties mirror each other, 5 m to either side, so a dog that simply preferred one side
// would fail one of them. The other two cases put the nearer body second and then first.
INSTANTIATE_TEST_SUITE_P(Bodies, Nearest,
                         ::testing::Values(NearestCase{"FarThenNear", {10, 0, 0}, {0, 0, 4}, 1},
                                           NearestCase{"NearThenFar", {-4, 0, 0}, {0, 0, -10}, 0},
                                           NearestCase{"Tie", {5, 0, 0}, {-5, 0, 0}, 0},
                                           NearestCase{"TieOtherOrder", {-5, 0, 0}, {5, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dog, TheDogFetchesTheNearerOfTwoBirdsShotDown) {
    MakeLevel(1, 10, nullptr, {0, 1.6f, -15});
    gm->LevelInitialize();
    Dog_DuckFinder* dog = MakeDog({0, 0, -12});
    // From the dog at (0, 0, -12) this bird is about 32.6 m away over the ground and the next
    // about 13.4 m. The far one is made and shot first, so picking the first found would give the
    // wrong bird.
    GameObject* far = Bird({6, 6, 20});
    GameObject* near = Bird({-6, 6, 0});
    Runtime::Frame();
    Shoot(far->transform().position());
    Shoot(near->transform().position());
    ASSERT_EQ(gm->EnemiesKilledCounter, 2);
    Seconds(3);  // both lie on the ground now

    dog->gameObject()->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(dog->target(), near);
    // Noted before the walk, so the check does not depend on where the bird is afterwards.
    const Vector3 lying = near->transform().position();
    WalkToRest(dog);
    EXPECT_LT(Flat(dog->transform().position(), lying), 0.3f);
}

TEST_F(Dog, SwimsInWaterAndDriesOnLeaving) {
    GameObject* water = Obj("Pond");
    water->SetTag("Water");
    // The pond covers x from -2 to 2, across the straight walk from -10 to 10. The reeds at x = 6
    // are a trigger too but lack the "Water" tag, so they must add nothing to the list.
    water->transform().SetPosition({0, 0.5f, 0});
    auto* box = water->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 20});
    box->SetTrigger(true);
    GameObject* reeds = Obj("Reeds");
    reeds->transform().SetPosition({6, 0.5f, 0});
    reeds->AddComponent<BoxCollider>()->SetTrigger(true);
    Dog_DuckFinder* dog = MakeDog({-10, 0, 0});
    Body("Duck", {10, 0, 0});
    dog->gameObject()->SetActive(true);
    WalkToRest(dog);
    EXPECT_EQ(triggers, (std::vector<std::string>{"Swim", "Dry"}));
}

TEST_F(Dog, WithNoDeadBirdTheDogStaysPut) {
    Dog_DuckFinder* dog = MakeDog({3, 0, 3});
    dog->gameObject()->SetActive(true);
    Seconds(1);
    EXPECT_EQ(dog->target(), nullptr);
    EXPECT_LT(Flat(dog->transform().position(), {3, 0, 3}), 1e-4f);
    EXPECT_TRUE(Log::Contains("no dead bird"));
}

}  // namespace
}  // namespace rw::test
