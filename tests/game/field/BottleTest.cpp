// The bottle practice: bottles travel their paths, break when shot, count as kills, and are replaced.
#include "tests/game/field/FieldScene.h"

#include "engine/core/Scene.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "game/field/AddDestroyEvent.h"
#include "kits/waypoints/WaypointMover.h"

namespace rw::test {
namespace {

// Runs the bottle practice with a spawner, one bottle template and two straight paths, and checks
// how one bottle leads to the next. Build comes first in each test: it makes the level, starts it
// and sets the spawner the tests read. A bottle then goes either by reaching its path end or by
// being shot, and both send a replacement until the kill target is met. The tests watch the
// spawner's last bottle, the bottles alive in the scene and the kill counter.
class Bottles : public FieldScene {
protected:
    static constexpr float kPathLength = 10;  // metres; 5 s at the spawner's speed of 2 m/s

    void Build(int target) {
        // The level root is inactive while it is put together, so the spawner below it is not live
        // before its templates and paths are set.
        GameObject* levelObject = Obj("BottleLevel", nullptr, false);
        {
            DeferActivation defer;
            GameObject* bottle = GameObject::CreateTemplate("Bottle");
            bottle->transform().SetPosition({0, 1.5f, 10});
            bottle->SetTag("Glass");
            bottle->AddComponent<BoxCollider>()->SetSize({0.3f, 0.6f, 0.3f});
            bottle->AddComponent<WaypointMover>()->loop = false;
            bottle->AddComponent<AddDestroyEvent>();
            auto* breakable = bottle->AddComponent<Breakable>();
            auto* fx = GameObject::Create("Shards", bottle)->AddComponent<ParticleSystem>();
            fx->lifetime = 0.5f;
            breakable->breakEffect = fx;
            auto* source = bottle->AddComponent<AudioSource>();
            source->playOnAwake = false;
            source->clip = Clip("glass");
            bottle->AddComponent<Outline>();
            GameObject::Create("Mesh", bottle)->AddComponent<MeshRenderer>();

            GameObject* spawnerObject = Obj("BottleSpawner", levelObject);
            spawner = spawnerObject->AddComponent<BottleSpawner>();
            spawner->SpawningObject = {bottle};
            for (int i = 0; i < 2; ++i) {
                auto* p = Obj("Path" + std::to_string(i), levelObject)->AddComponent<WaypointPath>();
                // Path 0 runs from (-5, 1.5, 10) to (5, 1.5, 10) and path 1 from (-5, 2.5, 12) to
                // (5, 2.5, 12): equal lengths, so a trip takes five seconds on either.
                p->points = {{-kPathLength / 2, 1.5f + i, 10.0f + 2 * i}, {kPathLength / 2, 1.5f + i, 10.0f + 2 * i}};
                spawner->path.push_back(p);
            }
        }
        MakeLevel(1, target, levelObject);
        gm->LevelInitialize();
    }

    static std::vector<GameObject*> LiveBottles() {
        std::vector<GameObject*> out;
        // A bottle whose destruction is queued can still stand among the scene roots, so it is
        // left out.
        for (GameObject* root : SceneManager::GetActiveScene()->rootObjects())
            if (root->GetComponent<AddDestroyEvent>() && !root->isDestroyQueued()) out.push_back(root);
        return out;
    }

    void ShootBottle(GameObject* bottle) { Shoot(bottle->transform().position()); }

    BottleSpawner* spawner = nullptr;
};

TEST_F(Bottles, TheFirstBottleSetsOffFiveSecondsAfterTheSpawnerStarts) {
    Build(5);
    // The two waits bracket the five-second mark: nothing at 4.9 s, one bottle at 5.1 s.
    Seconds(4.9f);
    EXPECT_TRUE(LiveBottles().empty());
    Seconds(0.2f);
    ASSERT_EQ(LiveBottles().size(), 1u);
    GameObject* bottle = LiveBottles().front();
    EXPECT_EQ(spawner->lastSpawned(), bottle);
    auto* mover = bottle->GetComponent<WaypointMover>();
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FLOAT_EQ(mover->speed, 2);
    EXPECT_TRUE(mover->path == spawner->path[0] || mover->path == spawner->path[1]);
}

TEST_F(Bottles, AnUnshotBottleIsReplacedAtItsPathEnd) {
    Build(5);
    Seconds(5.1f);
    Handle<GameObject> first = LiveBottles().front();
    // The bottle set off at about 5.0 s and travels for 5 s. The waits put the two checks at about
    // 9.8 s, just before its path end, and 10.4 s, just after it.
    Seconds(kPathLength / 2 - 0.3f);
    EXPECT_TRUE(first);
    Seconds(0.6f);
    EXPECT_FALSE(first);
    ASSERT_EQ(LiveBottles().size(), 1u);
    GameObject* next = LiveBottles().front();
    EXPECT_EQ(spawner->lastSpawned(), next);
    EXPECT_TRUE(next->GetComponent<WaypointMover>()->isMoving());
    EXPECT_EQ(gm->EnemiesKilledCounter, 0);

    // Over many runs both paths are drawn.
    int onSecond = 0;
    // Each pass waits 5.1 s against a five-second trip, so it looks at the next bottle. The drift
    // of 0.1 s a pass comes to little more than a second over twelve passes, too little to skip
    // one. FieldScene seeds the random generator, so the draws repeat from run to run.
    for (int run = 0; run < 12; ++run) {
        onSecond += LiveBottles().front()->GetComponent<WaypointMover>()->path == spawner->path[1];
        Seconds(kPathLength / 2 + 0.1f);
    }
    EXPECT_GT(onSecond, 0);
    EXPECT_LT(onSecond, 12);
}

TEST_F(Bottles, TwoShotsBreakABottleOfOneHundredFiftyAndTheKillSendsTheNext) {
    Build(5);
    Seconds(6);
    GameObject* bottle = LiveBottles().front();
    Handle<GameObject> h = bottle;
    // The gun deals 100 a shot: the first leaves the bottle 50 of its 150, and the second breaks
    // it.
    ShootBottle(bottle);
    EXPECT_FALSE(gm->misshotdelay);
    EXPECT_FALSE(bottle->GetComponent<Breakable>()->isBroken());
    EXPECT_EQ(gm->EnemiesKilledCounter, 0);
    Runtime::Frame();

    ShootBottle(bottle);
    EXPECT_TRUE(bottle->GetComponent<Breakable>()->isBroken());
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_FALSE(bottle->GetComponent<WaypointMover>()->enabled());
    EXPECT_FALSE(bottle->GetComponent<Outline>()->enabled());
    EXPECT_FALSE(bottle->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(gm->misshotdelay);
    EXPECT_NE(spawner->lastSpawned(), bottle);
    ASSERT_NE(spawner->lastSpawned(), nullptr);
    const Vector3 stoppedAt = bottle->transform().position();
    Seconds(0.3f);
    EXPECT_EQ(bottle->transform().position(), stoppedAt);
    Seconds(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(LiveBottles().size(), 1u);
}

// One shot's pellets break a bottle, and the bottle the kill sends off in that same instant is struck
// by the pellets still on their way: it counts too, and sends the next, so the practice goes on.
TEST_F(Bottles, ABottleBrokenInTheFrameItAppearsCountsAndSendsTheNext) {
    Build(5);
    Seconds(6);
    GameObject* bottle = LiveBottles().front();
    gun.weapon->damage = 150;
    ShootBottle(bottle);
    ASSERT_EQ(gm->EnemiesKilledCounter, 1);
    GameObject* fresh = spawner->lastSpawned();
    ASSERT_NE(fresh, bottle);
    auto* breakable = fresh->GetComponent<Breakable>();
    ASSERT_FALSE(breakable->isBroken());
    // Applied directly because Shoot may step frames while the gun gets ready, and the bottle
    // would then have started.
    breakable->ApplyDamage(150);  // before the frame it would start in
    EXPECT_EQ(gm->EnemiesKilledCounter, 2);
    EXPECT_NE(spawner->lastSpawned(), fresh) << "the practice stalls: nothing was sent after it";
    Seconds(1.5f);
    EXPECT_EQ(LiveBottles().size(), 1u);
}

TEST_F(Bottles, TheTargetsLastBottleSpawnsNoOther) {
    Build(1);
    Seconds(6);
    GameObject* bottle = LiveBottles().front();
    gun.weapon->damage = 150;
    ShootBottle(bottle);
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
    EXPECT_TRUE(gm->completed);
    // With a target of one this kill completes the level, so the spawner's last bottle is still
    // the broken one.
    EXPECT_EQ(spawner->lastSpawned(), bottle);
    Seconds(2);
    EXPECT_TRUE(LiveBottles().empty());
}

TEST_F(Bottles, TheNewestSpawnerTakesOver) {
    Build(5);
    Runtime::Frame();
    BottleSpawner* older = spawner;
    Handle<BottleSpawner> olderHandle = older;
    ASSERT_EQ(BottleSpawner::Instance.get(), older);
    BottleSpawner* newer = Obj("SecondSpawner")->AddComponent<BottleSpawner>();
    // The newer spawner gets templates but no paths, and a bottle is still sent. The list is
    // copied before the next frame, in which the older spawner is destroyed.
    newer->SpawningObject = older->SpawningObject;
    EXPECT_EQ(BottleSpawner::Instance.get(), newer);
    Runtime::Frame();
    EXPECT_FALSE(olderHandle);
    // Only the newer one sends bottles now.
    Seconds(5.2f);
    EXPECT_EQ(LiveBottles().size(), 1u);
}

TEST_F(Bottles, ASpawnerWithoutTemplatesSaysSoAndSendsNothing) {
    Build(5);
    // Cleared before the five seconds are up, so the list is empty when the first bottle is due.
    spawner->SpawningObject.clear();
    Seconds(6);
    EXPECT_TRUE(LiveBottles().empty());
    EXPECT_TRUE(Log::Contains("no bottle templates"));
}

}  // namespace
}  // namespace rw::test
