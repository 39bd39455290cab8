/*
 * Steps an Animation component through frames of 1/60 s and reads back its clip name, time and
 * playing flag. SetUp hangs the component on a child of bird and gives it a looping 0.5 s clip and
 * a 1 s clip that runs once. The tests start clips by name and let Runtime::Frames move the time.
 */
#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        Log::Clear();
        bird = GameObject::Create("bird");
        anim = GameObject::Create("body", bird)->AddComponent<Animation>();
        anim->clips = {{"falling", 0.5f, WrapMode::Loop}, {"FallingToHitTheFloor", 1.0f, WrapMode::Once}};
    }
    void TearDown() override { EngineTest::TearDown(); }
    GameObject* bird = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, OnceClipPlaysByNameAndEndsAtItsLength) {
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(bird->GetComponentInChildren<Animation>()->Play("FallingToHitTheFloor"));
    EXPECT_TRUE(anim->IsPlaying("FallingToHitTheFloor"));
    Runtime::Frames(59);
    EXPECT_TRUE(anim->isPlaying());
    // Frame 60 lands on the clip's end, 60/60 = 1 s, where float rounding could go either way, so
    // the checks sit at 59 and 61 frames.
    Runtime::Frames(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->clipName(), "FallingToHitTheFloor");
    EXPECT_FLOAT_EQ(anim->time(), 1.0f);
}

TEST_F(AnimationTest, LoopingClipWrapsAndAnotherClipReplacesIt) {
    anim->Play("falling");
    Runtime::Frames(45);  // 0.75 s into a 0.5 s loop
    EXPECT_TRUE(anim->IsPlaying("falling"));
    EXPECT_NEAR(anim->time(), 0.25f, 1e-4f);
    anim->Play("FallingToHitTheFloor");
    EXPECT_FALSE(anim->IsPlaying("falling"));
    EXPECT_FLOAT_EQ(anim->time(), 0);
}

TEST_F(AnimationTest, PlayingTheClipThatPlaysDoesNotRewindIt) {
    anim->Play("FallingToHitTheFloor");
    Runtime::Frames(30);
    anim->Play("FallingToHitTheFloor");  // a second contact with the water
    // 30 frames are 0.5 s; a restart would read 0 here.
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, UnknownClipWarnsAndKeepsWhatPlays) {
    anim->Play("falling");
    Log::SetEcho(false);
    EXPECT_FALSE(anim->Play("flying"));
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("no clip 'flying'"));
    EXPECT_TRUE(anim->IsPlaying("falling"));
}

}  // namespace
}  // namespace rw::test
