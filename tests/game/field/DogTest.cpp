// The retriever goes for the nearest dead bird, brings every one back to the hunter, and swims
// where the water is too deep to wade.
#include "tests/game/field/FieldScene.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/field/DeadDuck.h"
#include "game/field/Dog_DuckFinder.h"

namespace rw::test {
namespace {

// Puts a retriever on the flat field and follows it from choosing a dead bird, through picking it
// up, to laying it down by the player. MakeDog returns the dog inactive, so a test can set out its
// birds before the dog starts and looks for one. The helpers then step frames until the dog
// carries a bird, has delivered or stands still, and give up after a time limit rather than hang.
// The animator triggers fired on entering and leaving water gather in a list the tests compare.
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
        Obj("Model", d);
        return d->AddComponent<Dog_DuckFinder>();
    }

    // Frames until the dog has a bird in its mouth; the bird, or null after `maxSeconds`.
    GameObject* UntilCarrying(Dog_DuckFinder* dog, float maxSeconds = 30) {
        // A frame is 1/60 s, so 30 s allows 1800 frames. Asking after each one catches the dog
        // where it picked the bird up, before it walks off.
        for (int f = 0; f < maxSeconds * 60; ++f) {
            Runtime::Frame();
            if (GameObject* b = dog->carried()) return b;
        }
        return nullptr;
    }

    // Frames until the dog has laid `count` birds down and waits; false after `maxSeconds`.
    bool UntilDelivered(Dog_DuckFinder* dog, int count, float maxSeconds = 90) {
        for (int f = 0; f < maxSeconds * 60; ++f) {
            Runtime::Frame();
            // The count alone is not enough: with more birds down the dog may already be off to
            // the next, so it must also be waiting.
            if (dog->delivered() >= count && dog->state() == Dog_State::Waiting) return true;
        }
        return false;
    }

    // Searches below every root of the loaded scenes, so a bird parented to something is found
    // too. Zero after the deliveries means that handing a bird over removes its marker.
    static int Markers() {
        int n = 0;
        for (Scene* scene : SceneManager::loadedScenes())
            for (GameObject* root : scene->rootObjects())
                n += static_cast<int>(root->GetComponentsInChildren<DeadDuck>().size());
        return n;
    }

    // The marker alone makes a body worth fetching. With no collider or rigid body it also stays
    // exactly where it is put until the dog takes it.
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
            // In the first frames the agent may have no path yet and would look arrived, with no
            // speed and no distance left, so they are passed over.
            if (f > 2 && agent->velocity().sqrMagnitude() == 0 && agent->remainingDistance() < 0.05f) return;
        }
        ADD_FAILURE() << "the dog never came to rest";
    }

    // Distance over the ground, leaving out height: from (0, 0, 0) to (3, 7, 4) it is 5.
    static float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

    std::vector<std::string> triggers;
};

struct NearestCase {
    const char* name;
    Vector3 first, second;
    int chosen;  // 0: the first made, 1: the second
};

class Nearest : public Dog, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(Nearest, TheDogTakesTheNearestBodyFirstAndTheFirstFoundOnATie) {
    const NearestCase& c = GetParam();
    Dog_DuckFinder* dog = MakeDog({0, 0, 0});
    GameObject* bodies[] = {Body("First", c.first), Body("Second", c.second)};
    // Noted before the dog sets off, because the body moves with it once picked up.
    const Vector3 lay = bodies[c.chosen]->transform().position();
    dog->gameObject()->SetActive(true);
    Runtime::Frame();
    ASSERT_EQ(dog->target(), bodies[c.chosen]);
    ASSERT_EQ(UntilCarrying(dog), bodies[c.chosen]);
    EXPECT_LT(Flat(dog->transform().position(), lay), Dog_DuckFinder::kPickUpReach);
}

// The distances are 10 against 4, 4 against 10, then 5 against 5 twice. The ties swap places, so a
// dog that merely favoured one side would fail one of them.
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
    GameObject* far = Bird({6, 6, 20});
    GameObject* near = Bird({-6, 6, 0});
    Runtime::Frame();
    // The farther bird is shot first, so order of death cannot pass for nearness. Over the ground
    // it is about 33 m from the dog, the other about 13 m.
    Shoot(far->transform().position());
    Shoot(near->transform().position());
    ASSERT_EQ(gm->EnemiesKilledCounter, 2);
    Seconds(3);  // both lie on the ground now

    dog->gameObject()->SetActive(true);
    Runtime::Frame();
    EXPECT_EQ(dog->target(), near);
    const Vector3 lying = near->transform().position();
    ASSERT_EQ(UntilCarrying(dog), near);
    EXPECT_LT(Flat(dog->transform().position(), lying), Dog_DuckFinder::kPickUpReach);
}

TEST_F(Dog, TheDogBringsEveryBirdShotDownToTheHunter) {
    MakeLevel(1, 10, nullptr, {0, 1.6f, -15});
    gm->LevelInitialize();
    gm->Player->transform().SetPosition({0, 0, -15});
    Dog_DuckFinder* dog = MakeDog({2, 0, -14});
    dog->gameObject()->SetActive(true);
    const std::vector<Vector3> flying = {{-12, 7, 10}, {6, 6, 20}, {14, 5, -2}, {-4, 8, 28}};
    std::vector<GameObject*> birds;
    for (Vector3 at : flying) birds.push_back(Bird(at));
    Runtime::Frame();
    // Sent off once the first is down (as the level's cue does after a kill), then the rest are shot
    // while it is out: it finishes each before it goes for the next.
    for (GameObject* b : birds) {
        Shoot(b->transform().position());
        Seconds(2);
        // Called once only: the dog has to go on to the other three by itself after each delivery.
        if (b == birds.front()) dog->FindNearestDuck();
    }
    ASSERT_EQ(gm->EnemiesKilledCounter, 4);
    ASSERT_TRUE(UntilDelivered(dog, 4)) << "delivered " << dog->delivered() << " of 4";
    const Vector3 hunter = gm->Player->transform().position();
    for (GameObject* b : birds) {
        EXPECT_LT(Flat(b->transform().position(), hunter), Dog_DuckFinder::kHandOverReach + 1) << b->name();
        EXPECT_EQ(b->parent(), nullptr) << "still carried";
    }
    EXPECT_EQ(Markers(), 0) << "a bird is still out there to fetch";
    Seconds(3);
    EXPECT_EQ(dog->state(), Dog_State::Waiting);
    EXPECT_LT(Flat(dog->transform().position(), hunter), Dog_DuckFinder::kHandOverReach + 1);
}

TEST_F(Dog, TheDogSwimsOutToABirdOnDeepWaterAndBringsItBack) {
    MakeLevel(1, 10, nullptr, {0, 1.6f, -15});
    gm->LevelInitialize();
    gm->Player->transform().SetPosition({0, 0, -15});
    // Water 0.9 m deep over the ground from z = -5 on: a solid sheet at its surface, as the lakes have.
    constexpr float kSurface = 0.9f;
    GameObject* water = Obj("Lake");
    water->SetTag("Water");
    // The sheet is 0.1 m thick and centred at 0.85 m, which puts its top at kSurface. It runs from
    // z = -5 to 45, so the player and the dog's start are on dry ground.
    water->transform().SetPosition({0, kSurface - 0.05f, 20});
    water->AddComponent<BoxCollider>()->SetSize({60, 0.1f, 50});
    GameObject* bird = Body("Duck", {3, kSurface + 0.1f, 12});
    Dog_DuckFinder* dog = MakeDog({0, 0, -13});
    dog->gameObject()->SetActive(true);
    Transform* model = dog->transform().Find("Model");
    float highest = 0, worstRide = 0;  // metres
    for (int f = 0; f < 60 * 60 && !(dog->delivered() == 1 && dog->state() == Dog_State::Waiting); ++f) {
        Runtime::Frame();
        // Only frames in which the dog swims and is lifted are measured, so walking and wading do
        // not spoil the two figures.
        if (!dog->swimming() || dog->lift() <= 0) continue;
        highest = std::max(highest, dog->lift());
        worstRide = std::max(worstRide, std::abs(model->position().y - (kSurface - Dog_DuckFinder::kSwimDepth)));
    }
    ASSERT_EQ(dog->delivered(), 1);
    EXPECT_GT(highest, kSurface - Dog_DuckFinder::kSwimDepth - 0.1f) << "the dog never rode at the surface";
    EXPECT_LT(worstRide, 0.02f) << "the swimming dog sank below its waterline";
    EXPECT_LT(Flat(bird->transform().position(), gm->Player->transform().position()),
              Dog_DuckFinder::kHandOverReach + 1);
    EXPECT_FLOAT_EQ(dog->lift(), 0) << "back on land, the dog still floats";
    // One pair of triggers for the whole trip: taking up the bird out on the water must not fire
    // either again.
    EXPECT_EQ(triggers, (std::vector<std::string>{"Swim", "Dry"}));
}

TEST_F(Dog, SwimsInWaterAndDriesOnLeaving) {
    GameObject* water = Obj("Pond");
    water->SetTag("Water");
    water->transform().SetPosition({0, 0.5f, 0});
    auto* box = water->AddComponent<BoxCollider>();
    // The pond covers x from -2 to 2, across the dog's straight way from -10 to 10.
    box->SetSize({4, 1, 20});
    box->SetTrigger(true);
    GameObject* reeds = Obj("Reeds");
    reeds->transform().SetPosition({6, 0.5f, 0});
    // An untagged trigger volume on the same way, past the pond. It must fire neither animation,
    // which shows that the tag decides.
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
