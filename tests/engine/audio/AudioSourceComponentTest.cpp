/*
 * Checks AudioSource components on scene objects by running frames and then reading what the mixer
 * rendered. The fixture owns one mixer and a silent device that the frame loop advances, so 30
 * frames give 0.5 s of captured sound. MakeSource puts a source with a constant-level clip into
 * the scene; the tests then switch, destroy or move its object and look at the samples, the play
 * log or the source count. The positioned tests also set the listener's pose, which is static and
 * has to be cleared afterwards.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// Sources on scene objects, with the silent device driven by the frame loop.
class AudioSourceComponentTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        AudioListener::SetVolume(1.0f);
        // Capture starts before the first frame, so the times passed to Peak are simply frames
        // divided by 60.
        device.StartCapture();
        device.AttachToFrames();
    }
    void TearDown() override { EngineTest::TearDown(); }

    // A new object with a source playing `bed` on enable, fields set before activation.
    AudioSource* MakeSource(const std::string& name, bool playOnAwake = true, GameObject* parent = nullptr) {
        // Holds activation back until this function returns. Without it the source would be
        // enabled before clip and playOnAwake were set, and playing on enable would not see them.
        DeferActivation defer;
        auto* s = GameObject::Create(name, parent)->AddComponent<AudioSource>(mixer);
        s->clip = bed;
        s->playOnAwake = playOnAwake;
        return s;
    }
    int Plays() const { return static_cast<int>(mixer.playLog().size()); }

    // Declared before device, which is built on it, so it is constructed first and destroyed last.
    // Both are still there while TearDown runs.
    AudioMixer mixer{48000};
    SilentAudioDevice device{mixer};
    // Ten seconds outlast the longest run here, 90 frames or 1.5 s, so silence cannot come from
    // the clip running out.
    AudioClipPtr bed = test::DcClip("bed", 10.0, 0.25f);
};

TEST_F(AudioSourceComponentTest, PlaysOnEnableOnlyWhenAsked) {
    AudioSource* music = MakeSource("music", true);
    AudioSource* caller = MakeSource("caller", false);
    Runtime::Frames(30);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(caller->isPlaying());
    ASSERT_EQ(Plays(), 1);
    EXPECT_EQ(mixer.playLog()[0].source, "music");
    EXPECT_NEAR(device.Peak(0.0, 0.5), 0.25f, 1e-6f);
    EXPECT_NEAR(mixer.time(), 0.5, 1e-9);  // the frame loop drove the device
}

TEST_F(AudioSourceComponentTest, DeactivationSilencesAndReactivationPlaysAgain) {
    GameObject* level = GameObject::Create("level");
    AudioSource* source = MakeSource("duck", true, level);
    source->PlayOneShot(test::DcClip("quack", 5.0, 0.1f));
    Runtime::Frames(30);
    level->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    source->Play();  // inactive: ignored
    source->PlayOneShot(test::DcClip("quack", 1.0));
    Runtime::Frames(30);
    EXPECT_EQ(device.Peak(0.5, 1.0), 0.0f);
    // The play on enable and the first one-shot make 2; the two calls made while inactive add no
    // entry.
    EXPECT_EQ(Plays(), 2);

    level->SetActive(true);
    Runtime::Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Plays(), 3);
    // 30 frames since reactivation are 0.5 s; carrying on from where it stopped would read about 1
    // s.
    EXPECT_LT(source->time(), 0.51f);  // from the start again
}

TEST_F(AudioSourceComponentTest, DisabledComponentIsSilent) {
    AudioSource* source = MakeSource("music");
    Runtime::Frames(6);
    source->SetEnabled(false);
    Runtime::Frames(6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.Peak(0.1, 0.2), 0.0f);
}

TEST_F(AudioSourceComponentTest, DestroyedObjectFallsSilentAndLeavesTheMixer) {
    AudioSource* source = MakeSource("deer");
    GameObject* deer = source->gameObject();
    Runtime::Frames(6);
    EXPECT_EQ(mixer.sourceCount(), 1);
    GameObject::Destroy(deer);
    Runtime::Frames(12);
    EXPECT_EQ(mixer.sourceCount(), 0);
    EXPECT_EQ(device.Peak(7.0 / 60.0, 0.3), 0.0f);  // gone at the end of the frame that destroyed it
}

TEST_F(AudioSourceComponentTest, TemplateStaysSilentAndItsCopyPlays) {
    GameObject* tmpl = GameObject::CreateTemplate("bottle");
    auto* proto = tmpl->AddComponent<AudioSource>(mixer);
    proto->clip = bed;
    proto->volume = 0.5f;
    Runtime::Frames(3);
    EXPECT_EQ(Plays(), 0);

    GameObject* copy = GameObject::CreateFrom(*tmpl, Vector3{}, Quaternion::identity());
    Runtime::Frames(3);
    auto* played = copy->GetComponent<AudioSource>();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->isPlaying());
    EXPECT_FALSE(proto->isPlaying());
    // The template's source is registered with the mixer too, so the count is 2 while one of them
    // plays.
    EXPECT_EQ(mixer.sourceCount(), 2);
    EXPECT_NEAR(mixer.playLog().back().volume, 0.5f, 1e-6f);
}

// Ears at the origin facing +z (right ear toward +x); a positioned source placed around them.
struct PlacedCase {
    const char* name;
    Vector3 at;
    // 0 is plain and 1 fully placed. At 0.5 the far ear gets 0.25 * (0.5 + 0.5 * 0.2212), about
    // 0.153, halfway between 0.25 and 0.055.
    float blend;
    float left, right;  // expected peak of each channel (the clip's level is 0.25)
};

class PositionedSoundTest : public AudioSourceComponentTest, public ::testing::WithParamInterface<PlacedCase> {
protected:
    void TearDown() override {
        AudioListener::SetPoseSource(nullptr);
        AudioSourceComponentTest::TearDown();
    }
};

TEST_P(PositionedSoundTest, PanAndDistanceFollowWhereTheSourceIsFromTheEars) {
    const PlacedCase& c = GetParam();
    AudioListener::SetPoseSource([] {
        return std::optional<AudioListener::Pose>(AudioListener::Pose{{0, 0, 0}, {1, 0, 0}});
    });
    AudioSource* duck = MakeSource("duck");
    // Set after activation but before the first frame, so no sample is mixed with the defaults;
    // the case beyond maxDistance would show a peak otherwise.
    duck->spatialBlend = c.blend;
    duck->minDistance = 10;
    duck->maxDistance = 100;
    duck->gameObject()->transform().SetPosition(c.at);
    Runtime::Frames(6);
    float left = 0, right = 0;
    const auto& heard = device.captured();
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        // Samples are interleaved left, right. A plain maximum is enough because the clip's level
        // is positive.
        left = std::max(left, heard[i]);
        right = std::max(right, heard[i + 1]);
    }
    EXPECT_NEAR(left, c.left, 2e-3f);
    EXPECT_NEAR(right, c.right, 2e-3f);
}

// Straight to one side at 10 m: the near ear at full, the far ear at sqrt(2) sin(pi/20) (0.22).
// Ahead at 20 m: half, in both. Past maxDistance: silent. Blend 0 ignores the place.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionedSoundTest,
    ::testing::Values(PlacedCase{"LeftIsLouderLeft", {-10, 0, 0}, 1, 0.25f, 0.25f * 0.2212f},
                      PlacedCase{"RightIsLouderRight", {10, 0, 0}, 1, 0.25f * 0.2212f, 0.25f},
                      PlacedCase{"AheadFadesWithDistance", {0, 0, 20}, 1, 0.125f, 0.125f},
                      PlacedCase{"BehindIsCentred", {0, 0, -5}, 1, 0.25f, 0.25f},
                      PlacedCase{"BeyondMaxDistanceIsSilent", {0, 0, 150}, 1, 0, 0},
                      PlacedCase{"PlainSourceIgnoresThePlace", {-50, 0, 0}, 0, 0.25f, 0.25f},
                      PlacedCase{"HalfBlendLeansHalfway", {-10, 0, 0}, 0.5f, 0.25f, 0.25f * (0.5f + 0.5f * 0.2212f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceComponentTest, PositionedSourceWithoutEarsPlaysAsAPlainOne) {
    AudioListener::SetPoseSource(nullptr);
    AudioSource* duck = MakeSource("duck");
    duck->spatialBlend = 1;
    // Far off to the left, yet with no pose to measure from neither pan nor distance applies and
    // the level stays at 0.25.
    duck->gameObject()->transform().SetPosition({-400, 0, 0});
    Runtime::Frames(6);
    EXPECT_NEAR(device.Peak(0.0, 0.1), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace rw
