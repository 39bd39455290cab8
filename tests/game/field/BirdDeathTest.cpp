// A shot bird: leaves its flock, falls, is marked, and lands on ground or water.
#include "tests/game/field/FieldScene.h"

#include "game/field/DeadDuck.h"
#include "kits/flock/Flock.h"

namespace rw::test {
namespace {

class BirdDeath : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        MakeLevel(1, 10);
        gm->LevelInitialize();
        Runtime::Frame();
    }
};

TEST_F(BirdDeath, AKilledBirdLeavesItsFlockFallsAndIsMarked) {
    GameObject* flockObject = Obj("Flock");
    flockObject->transform().SetPosition({0, 12, 20});
    auto* flock = flockObject->AddComponent<FlockController>();
    flock->childAmount = 0;
    GameObject* bird = Bird({0, 12, 20}, flockObject);
    bird->AddComponent<FlockMember>();
    GameObject* other = Bird({2, 12, 20}, flockObject);
    other->AddComponent<FlockMember>();
    Runtime::Frame();
    ASSERT_EQ(flock->memberCount(), 2);

    Shoot(bird->transform().position());
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_TRUE(bird->GetComponentInChildren<Animation>()->IsPlaying("falling"));
    EXPECT_EQ(Played("quack"), 1);
    ASSERT_NE(bird->GetComponent<DeadDuck>(), nullptr);
    ASSERT_NE(bird->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(bird->GetComponent<Rigidbody>()->useGravity());
    Runtime::Frame();
    EXPECT_EQ(flock->memberCount(), 1);
    EXPECT_EQ(bird->GetComponent<FlockMember>(), nullptr);
    EXPECT_EQ(other->GetComponent<DeadDuck>(), nullptr);

    Seconds(3);
    EXPECT_LT(bird->transform().position().y, 1.0f);
    EXPECT_EQ(bird->GetComponentInChildren<Animation>()->clipName(), "FallingToHitTheFloor");
    // The flock goes on flying its other bird; the dead one lies where it fell.
    EXPECT_EQ(other->GetComponent<DeadDuck>(), nullptr);
    EXPECT_EQ(flock->memberCount(), 1);
}

// Ducks sit in rows on the water: the one shot first must not shield the one behind it.
TEST_F(BirdDeath, AShotGoesThroughADeadBirdToTheLiveOneBehind) {
    GameObject* water = Obj("Lake");
    water->SetTag("Water");
    water->transform().SetPosition({0, 0.5f, 20});
    water->AddComponent<BoxCollider>()->SetSize({20, 1, 30});
    GameObject* front = Bird({0, 1.3f, 12});
    GameObject* back = Bird({0, 1.3f, 24});
    Runtime::Frame();
    const Vector3 eye = gun.view->transform().position();
    // Aim along the line through both: the front bird first, then again once it lies on the water.
    Shoot(front->transform().position());
    ASSERT_TRUE(front->GetComponent<DuckHealthDamge>()->IsDead());
    Seconds(2);
    const Vector3 lying = front->transform().position();
    const Vector3 behind = eye + (lying - eye).normalized() * Vector3::Distance(eye, back->transform().position());
    back->transform().SetPosition(behind);
    Runtime::Frame();
    Shoot(back->transform().position());
    EXPECT_TRUE(back->GetComponent<DuckHealthDamge>()->IsDead());
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    // The dead bird still lies on the water rather than sinking through it.
    EXPECT_GT(front->transform().position().y, 0.9f);
}

TEST_F(BirdDeath, ABirdFallingOntoWaterPlaysTheLandingClipOnFirstContact) {
    GameObject* water = Obj("Lake");
    water->SetTag("Water");
    water->SetLayer(4);
    water->transform().SetPosition({0, 0.6f, 20});
    water->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
    GameObject* bird = Bird({0, 8, 20});
    Runtime::Frame();

    Shoot(bird->transform().position());
    auto* clips = bird->GetComponentInChildren<Animation>();
    ASSERT_TRUE(clips->IsPlaying("falling"));
    int frames = 0;
    while (clips->clipName() == "falling" && frames < 300) {
        Runtime::Frame();
        ++frames;
    }
    EXPECT_EQ(clips->clipName(), "FallingToHitTheFloor");
    // It lies on the water surface, not on the ground below it.
    EXPECT_GT(bird->transform().position().y, 0.6f);
}

TEST_F(BirdDeath, ADeadBirdSplashesOnceWhenItStrikesTheWater) {
    GameObject* water = Obj("Lake");
    water->SetTag("Water");
    water->SetLayer(4);
    water->transform().SetPosition({0, 0.6f, 20});
    water->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
    GameObject* bird = Bird({0, 8, 20});
    auto* health = bird->GetComponent<DuckHealthDamge>();
    health->DeadSound = nullptr;
    health->SplashSound = Clip("splash", 30);
    auto* source = bird->GetComponent<AudioSource>();
    Runtime::Frame();
    Shoot(bird->transform().position());
    auto* clips = bird->GetComponentInChildren<Animation>();
    EXPECT_EQ(source->oneShotCount(), 0);  // falling, not yet down
    int frames = 0;
    while (clips->clipName() == "falling" && frames < 300) {
        Runtime::Frame();
        ++frames;
    }
    EXPECT_EQ(source->oneShotCount(), 1);
    Seconds(2);  // lying on the water, touching it again and again: one splash
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(BirdDeath, ABirdWithoutClipsOrSourceStillCounts) {
    GameObject* bird = Obj("Bare");
    bird->transform().SetPosition({0, 5, 10});
    bird->SetLayer(FieldHooks::kQuarryLayer);
    bird->AddComponent<SphereCollider>()->SetRadius(0.3f);
    bird->AddComponent<DuckHealthDamge>();
    Runtime::Frame();
    Shoot(bird->transform().position());
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_NE(bird->GetComponent<DeadDuck>(), nullptr);
}

TEST_F(BirdDeath, ContactWithOtherSurfacesPlaysNothing) {
    GameObject* roof = Obj("Roof");
    roof->transform().SetPosition({0, 3, 10});
    roof->AddComponent<BoxCollider>()->SetSize({4, 0.2f, 4});
    GameObject* bird = Bird({0, 6, 10});
    Runtime::Frame();
    Shoot(bird->transform().position());
    Seconds(2);
    EXPECT_GT(bird->transform().position().y, 3.0f);
    EXPECT_EQ(bird->GetComponentInChildren<Animation>()->clipName(), "falling");
}

}  // namespace
}  // namespace rw::test
