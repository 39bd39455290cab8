// The weapon's hit handling as the game extends it: misses, "Glass", quarry damage, body hits.
#include "tests/game/field/FieldScene.h"

#include <algorithm>

#include "game/field/DeadDuck.h"
#include "kits/hit/Hit.h"

namespace rw::test {
namespace {

// Fires at blocks, birds and deer and reads what the hits leave behind: the miss flag and kill
// counter on the level controller, the quarry's health, and the sounds, particles and log lines.
// SetUp starts a level with a target of ten and a gun at (0, 1.6, -10), so things near the origin
// at that height are straight ahead. Shoot aims, syncs physics and fires; the melee and bullet-kit
// tests do without it and must sync physics themselves before they strike.
class HitHandling : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        MakeLevel(1, 10);
        gm->LevelInitialize();
        Runtime::Frame();
    }

    GameObject* Block(const std::string& name, Vector3 at, int layer, const std::string& tag) {
        GameObject* b = Obj(name);
        b->transform().SetPosition(at);
        b->SetLayer(layer);
        b->SetTag(tag);
        b->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});
        return b;
    }
};

struct StruckCase {
    const char* what;
    int layer;
    const char* tag;
    bool miss;
};

class StruckThings : public HitHandling, public ::testing::WithParamInterface<StruckCase> {};

TEST_P(StruckThings, OnlyQuarryAndGlassAreNoMisses) {
    const StruckCase& c = GetParam();
    Block(c.what, {0, 1.6f, 0}, c.layer, c.tag);
    FpsWeapon::FireResult r = Shoot({0, 1.6f, 0});
    // Without a hit the flag would stay unset, and the cases that expect no miss would pass for
    // nothing.
    ASSERT_EQ(r.hits, 1);
    EXPECT_EQ(gm->misshotdelay, c.miss) << c.what;
}

// Glass is spared by its tag, on layer 0 and layer 1 alike; the quarry is spared by its layer,
// with no tag.
INSTANTIATE_TEST_SUITE_P(Tags, StruckThings,
                         ::testing::Values(StruckCase{"Ground", 0, "Ground", true},
                                           StruckCase{"Water", 4, "Water", true},
                                           StruckCase{"Tree", 0, "Untagged", true},
                                           StruckCase{"Bottle0", 0, "Glass", false},
                                           StruckCase{"Bottle1", 1, "Glass", false},
                                           StruckCase{"Quarry", FieldHooks::kQuarryLayer, "Untagged", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HitHandling, StrayPelletsOfAShotThatStruckTheQuarryAreNoMiss) {
    struct Case {
        const char* what;
        bool withTarget;
        const char* tag;
        int layer;
        bool miss;
    };
    const Case cases[] = {{"the duck and the water", true, "Untagged", FieldHooks::kQuarryLayer, false},
                          {"a bottle and the water", true, "Glass", 0, false},
                          {"the water alone", false, "", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh level, or the miss flag and blocks of the case before would
        // carry over. TearDown comes first because the framework has already run SetUp; it will
        // also take down the last scene.
        TearDown();
        SetUp();
        gun.weapon->projectileCount = 12;
        gun.weapon->spread = 4;  // wider than the target: pellets either side of it
        // Scaled to 60 m by 60 m behind the target, the water catches each pellet that goes past,
        // so all twelve count as hits.
        Block("Water", {0, 1.6f, 12}, 4, "Water")->transform().SetLocalScale({30, 30, 1});
        if (c.withTarget) Block("Target", {0, 1.6f, 6}, c.layer, c.tag)->transform().SetLocalScale({0.3f, 0.3f, 1});
        FpsWeapon::FireResult r = Shoot({0, 1.6f, 6});
        ASSERT_EQ(r.hits, 12);
        EXPECT_EQ(gm->misshotdelay, c.miss);
    }
}

TEST_F(HitHandling, AShotIntoTheSkyIsNoMissAndNoHit) {
    FpsWeapon::FireResult r = Shoot({0, 50, 100});
    EXPECT_EQ(r.rays, 1);
    EXPECT_EQ(r.hits, 0);
    EXPECT_FALSE(gm->misshotdelay);
}

struct DamageCase {
    int damage;
    int hitsToDie;
};

class BirdDamage : public HitHandling, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BirdDamage, DiesOnTheExpectedHitAndCountsOnce) {
    const DamageCase& c = GetParam();
    gun.weapon->damage = c.damage;
    GameObject* bird = Bird({0, 1.6f, 0});
    Runtime::Frame();
    auto* health = bird->GetComponent<DuckHealthDamge>();
    // One shot more than needed is fired, to show that the kill counts once. At 60 damage the
    // health goes 40, then -20 and dead, and is still -20 after the third shot.
    for (int shot = 1; shot <= c.hitsToDie + 1; ++shot) {
        Shoot(bird->transform().position());
        EXPECT_EQ(gm->EnemiesKilledCounter, shot >= c.hitsToDie ? 1 : 0) << "after shot " << shot;
        EXPECT_EQ(health->IsDead(), shot >= c.hitsToDie);
        // Once down, the bird is out of the line of fire: the shot after the kill passes it by.
        EXPECT_FLOAT_EQ(health->Current_Health, 100.0f - static_cast<float>(c.damage * std::min(shot, c.hitsToDie)));
        Runtime::Frame();
    }
}

// Damage of 100 or 25 brings the health to exactly zero, which already means dead; 150 takes it to
// -50, as it is not held at zero.
INSTANTIATE_TEST_SUITE_P(Damage, BirdDamage,
                         ::testing::Values(DamageCase{100, 1}, DamageCase{60, 2}, DamageCase{150, 1},
                                           DamageCase{25, 4}));

TEST_F(HitHandling, EveryPelletThatStrikesAppliesTheFullDamage) {
    gun.weapon->damage = 40;
    gun.weapon->projectileCount = 3;
    GameObject* bird = Bird({0, 1.6f, 0});
    Runtime::Frame();
    FpsWeapon::FireResult r = Shoot(bird->transform().position());
    ASSERT_EQ(r.hits, 3);
    EXPECT_FLOAT_EQ(bird->GetComponent<DuckHealthDamge>()->Current_Health, 100.0f - 3 * 40.0f);
    EXPECT_EQ(gm->EnemiesKilledCounter, 1);
}

TEST_F(HitHandling, AMeleeHitDealsTheMeleeDamage) {
    gun.weapon->meleeDamage = 30;
    gun.weapon->meleeRange = 3;
    GameObject* bird = Bird(gun.view->transform().position() + Vector3{0, 0, 2});
    Runtime::Frame();
    gun.view->transform().SetRotation(Quaternion::identity());
    Physics::SyncTransforms();
    ASSERT_TRUE(gun.weapon->Melee());
    // The shot damage of 100 would leave nothing; 70 shows that the melee value was used.
    EXPECT_FLOAT_EQ(bird->GetComponent<DuckHealthDamge>()->Current_Health, 70.0f);
}

TEST_F(HitHandling, ABodyHitRecordsTheAnimalAndSoundsAtTheHitPoint) {
    gun.weapon->damage = 30;
    std::vector<std::string> triggers;
    GameObject* root = Obj("DeerRoot");
    GameObject* deer = Obj("Deer", root);
    deer->transform().SetPosition({0, 0, 0});
    DressDeer(deer, &triggers);
    // Naming the parent as root makes the two records differ: Enemy gets the root, hitPoint the
    // deer that was struck.
    deer->GetComponent<Hit_Body>()->root = root;
    Runtime::Frame();
    Log::Clear();

    // The ray drops from 1.6 m at z = -10 towards 1.0 m at z = 0 and meets the capsule at about
    // 1.03 m, on its straight side. The hit therefore lies a full radius in front, at z = -0.5.
    Shoot({0, 1.0f, 0});
    EXPECT_EQ(gm->Enemy.get(), root);
    EXPECT_EQ(gm->hitPoint.get(), deer);
    EXPECT_NEAR(gm->enemytemp.z, -0.5f, 0.01f);  // the front of the capsule, facing the gun
    EXPECT_FLOAT_EQ(deer->GetComponent<DuckHealthDamge>()->Current_Health, 70.0f);
    const std::vector<std::string> lines = Log::Peek();
    // Gives the index of the first line equal to s, or the number of lines if there is none, so an
    // index below the size proves the line was logged.
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    ASSERT_LT(at("ANIMAL DAMAGE FUNCTION"), static_cast<long>(lines.size()));
    EXPECT_LT(at("ANIMAL DAMAGE FUNCTION"), at("BULLET HIT WITH ANIMAL BODY"));
    GameObject* sound = GameObject::Find("HitSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(Vector3::Distance(sound->transform().position(), gm->enemytemp), 0, 1e-4f);
    EXPECT_EQ(Played("thud"), 1);
}

TEST_F(HitHandling, AHitKitBulletOnTheBodySoundsAndSpawnsTheHitParticles) {
    GameObject* deer = Obj("Deer");
    std::vector<std::string> triggers;
    DressDeer(deer, &triggers);
    GameObject* puff = GameObject::CreateTemplate("BloodPuff");
    deer->GetComponent<Hit_Body>()->hitParticles = puff;
    Runtime::Frame();

    RaycastHit hit;
    Physics::SyncTransforms();
    // The ray takes the place of the gun: it finds the capsule from 5 m in front, and Strike
    // passes that hit to the body without a weapon taking part.
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward(), 10, Physics::kAllLayers, hit));
    ASSERT_TRUE(HitReceiver::Strike(hit, HitBullet{Vector3::forward(), 50, nullptr}));
    EXPECT_EQ(Played("thud"), 1);
    GameObject* fx = GameObject::Find("BloodPuff");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(Vector3::Distance(fx->transform().position(), hit.point), 0, 1e-4f);
    // The bullet-hit kit deals no damage of its own.
    EXPECT_FLOAT_EQ(deer->GetComponent<DuckHealthDamge>()->Current_Health, 100.0f);
}

}  // namespace
}  // namespace rw::test
