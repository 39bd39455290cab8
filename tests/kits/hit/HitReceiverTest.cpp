// Hit receivers: delivery to the struck object's receiver, hit particles, hit sounds at the point.
#include "kits/hit/Hit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Builds a silent mono clip at 8000 samples a second; 0.5 s gives 4000 zero samples. The cast
// drops any fraction of a sample.
AudioClipPtr Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, 1, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.0f));
}

// Records what reaches it, then does what every receiver does.
class CountingReceiver : public HitReceiver {
    RW_COMPONENT(CountingReceiver)
public:
    int hits = 0;
    float lastDamage = 0;
    // The base call does the real work: without it the count would still rise, but no particles
    // would appear for the strike test to find.
    void OnHit(const RaycastHit& hit, const HitBullet& bullet) override {
        ++hits;
        lastDamage = bullet.damage;
        HitReceiver::OnHit(hit, bullet);
    }
};

class HitKit : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEcho(false);
        // A fixed seed makes the random choice of clip the same on each run, so the test that
        // counts thuds cannot fail by chance now and then.
        Random::InitState(3);
        SceneManager::CreateScene("HitTest");
        world_ = std::make_unique<PhysicsWorld>();
        AudioMixer::Current().ClearPlayLog();
    }
    void TearDown() override {
        // The physics world is released only after the base teardown, so it still exists while
        // that teardown runs.
        EngineTest::TearDown();
        world_.reset();
        Log::SetEcho(true);
    }

    // A target whose collider sits on a child, with a receiver on the target itself.
    CountingReceiver* Target(Vector3 at) {
        GameObject* t = GameObject::Create("Target");
        t->transform().SetPosition(at);
        GameObject* part = GameObject::Create("Part", t);
        part->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        return t->AddComponent<CountingReceiver>();
    }

    // Transforms are synced first so that the ray meets colliders where the test has just put
    // them. A miss records a failure but still returns the default hit, because an ASSERT cannot
    // be used in a function that returns a value.
    static RaycastHit Cast(Vector3 from, Vector3 dir) {
        Physics::SyncTransforms();
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(from, dir, 50, Physics::kAllLayers, hit));
        return hit;
    }

    std::unique_ptr<PhysicsWorld> world_;
};

TEST_F(HitKit, AStrikeReachesTheNearestReceiverAndLeavesParticlesFacingTheShooter) {
    CountingReceiver* r = Target({0, 0, 5});
    r->hitParticles = GameObject::CreateTemplate("Sparks");
    r->particleLifetime = 0.5f;
    Runtime::Frame();
    const RaycastHit hit = Cast({0, 0, 0}, Vector3::forward());
    // The ray meets the collider on the child "Part" while the receiver sits on its parent, so
    // success means the search climbs the hierarchy.
    ASSERT_TRUE(HitReceiver::Strike(hit, HitBullet{Vector3::forward(), 35, nullptr}));
    EXPECT_EQ(r->hits, 1);
    EXPECT_FLOAT_EQ(r->lastDamage, 35);
    GameObject* fx = GameObject::Find("Sparks");
    ASSERT_NE(fx, nullptr);
    // The box is 1 deep and centred at z = 5, so its near face, where the sparks belong, is at 5 -
    // 0.5 = 4.5.
    EXPECT_NEAR(Vector3::Distance(fx->transform().position(), {0, 0, 4.5f}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(fx->transform().forward(), Vector3::back()), 0, 1e-4f);
    // The standard behaviour plays no sound; a receiver chooses when to.
    EXPECT_TRUE(AudioMixer::Current().playLog().empty());
    // The 0.5 s lifetime has to end after frame 25 and by frame 35. The template itself is never
    // found by name, which is why the last search can give null.
    Runtime::Frames(25);
    EXPECT_NE(GameObject::Find("Sparks"), nullptr);
    Runtime::Frames(10);
    EXPECT_EQ(GameObject::Find("Sparks"), nullptr);
}

TEST_F(HitKit, AStrikeOnSomethingWithoutAReceiverIsRefused) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
    Runtime::Frame();
    EXPECT_FALSE(HitReceiver::Strike(Cast({0, 0, 0}, Vector3::forward()), HitBullet{}));
    // A default hit, with nothing struck, must be refused as well.
    EXPECT_FALSE(HitReceiver::Strike(RaycastHit{}, HitBullet{}));
}

TEST_F(HitKit, AHitSoundPlaysOnceFromThePointForTheClipsLength) {
    CountingReceiver* r = Target({0, 0, 5});
    r->hitSounds = {Clip("thud", 0.5f), Clip("smack", 0.5f)};
    Runtime::Frame();
    ASSERT_TRUE(r->PlayHitSound({1, 2, 3}));
    GameObject* sound = GameObject::Find("HitSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform().position(), (Vector3{1, 2, 3}));
    ASSERT_EQ(AudioMixer::Current().playLog().size(), 1u);
    const AudioPlay& play = AudioMixer::Current().playLog().front();
    EXPECT_TRUE(play.clip == "thud" || play.clip == "smack");
    EXPECT_EQ(play.source, "HitSound");
    EXPECT_TRUE(play.oneShot);
    // The object lives as long as its 0.5 s clip: still there after 27 frames, gone after 33.
    Runtime::Frames(27);
    EXPECT_NE(GameObject::Find("HitSound"), nullptr);
    Runtime::Frames(6);
    EXPECT_EQ(GameObject::Find("HitSound"), nullptr);

    // Over many hits both clips are heard.
    AudioMixer::Current().ClearPlayLog();
    // The log was just cleared, so it holds these twenty plays alone. A thud count strictly
    // between 0 and 20 means each clip came up at least once.
    for (int i = 0; i < 20; ++i) r->PlayHitSound({0, 0, 0});
    int thuds = 0;
    for (const AudioPlay& p : AudioMixer::Current().playLog()) thuds += p.clip == "thud";
    EXPECT_GT(thuds, 0);
    EXPECT_LT(thuds, 20);
}

TEST_F(HitKit, AReceiverWithoutSoundsPlaysNothing) {
    CountingReceiver* r = Target({0, 0, 5});
    Runtime::Frame();
    // With hitSounds empty the call reports false and creates no sound object.
    EXPECT_FALSE(r->PlayHitSound({0, 0, 0}));
    EXPECT_EQ(GameObject::Find("HitSound"), nullptr);
}

TEST_F(HitKit, ACopiedReceiverNamesItsOwnRoot) {
    GameObject* tmpl = GameObject::CreateTemplate("Animal");
    GameObject* body = GameObject::Create("Body", tmpl);
    body->AddComponent<BoxCollider>();
    body->AddComponent<HitReceiver>()->root = tmpl;
    // The template's receiver points at the template. Copying has to redirect that reference to
    // the new object, or a hit on the copy would name the template as its root.
    GameObject* copy = GameObject::CreateFrom(*tmpl, {0, 0, 0}, Quaternion::identity());
    HitReceiver* r = copy->GetComponentInChildren<HitReceiver>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rootObject(), copy);
    // With no root set, the receiver's own object stands in, here the copied "Body".
    r->root = nullptr;
    EXPECT_EQ(r->rootObject(), r->gameObject());
}

}  // namespace
}  // namespace rw
