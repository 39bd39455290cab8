/*
 * Checks the generated sounds in two ways: the clips by their samples, length and identity, and
 * playback by sending clips through a mixer into a silent device whose capture is then measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/SoundArt.h"
#include "engine/audio/Audio.h"

namespace rw {
namespace {

TEST(SoundArt, EveryClipIsFiniteAndWithinFullScale) {
    for (const std::string& name : SoundArt::Names()) {
        AudioClipPtr c = SoundArt::Get(name);
        ASSERT_TRUE(c) << name;
        EXPECT_GT(c->length(), 0.04f) << name;
        float peak = 0;
        // The peak is taken over absolute values, so a swing below zero counts as much as one
        // above.
        for (float s : c->samples()) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.3f) << name << " is nearly silent";
    }
    EXPECT_EQ(SoundArt::Get("Trombone"), nullptr);
}

TEST(SoundArt, MusicBedsAreLongEnoughToLoop) {
    for (const char* name : {"MusicJungle", "MusicCar", "MusicJetSki", "MusicLake"})
        EXPECT_GT(SoundArt::Get(name)->length(), 6.0f) << name;
}

TEST(SoundArt, WeaponClassesHaveTheirOwnShots) {
    // Equal pointers show that the weapon's shot is the named clip itself, not a second one
    // generated alike.
    EXPECT_EQ(SoundArt::Shot(0), SoundArt::Get("ShotShotgun"));
    EXPECT_EQ(SoundArt::Shot(5), SoundArt::Get("ShotRifle"));
    EXPECT_EQ(SoundArt::Shot(9), SoundArt::Get("ShotSniper"));
    EXPECT_NE(SoundArt::Shot(3), SoundArt::Shot(4));
}

// The mixer must be declared first: the device and the source are built on it and are destroyed
// before it.
struct MixFixture : ::testing::Test {
    AudioMixer mixer;
    SilentAudioDevice device{mixer};
    AudioSource source{mixer};
};

TEST_F(MixFixture, AGeneratedShotIsAudibleThroughTheMixer) {
    // Capturing starts before the shot, so time 0 in the measurements is the moment it begins.
    device.StartCapture(2);
    source.PlayOneShot(SoundArt::Shot(0));
    device.Advance(1.0);
    EXPECT_GT(device.Peak(0, 0.1), 0.5f);
    EXPECT_GT(device.Rms(0, 0.3), 0.05f);
    EXPECT_LT(device.Rms(0.9, 1.0), device.Rms(0, 0.1));  // the report dies away
}

TEST_F(MixFixture, APausedSourceIsSilentAndResumes) {
    source.clip = SoundArt::Get("MusicLake");
    source.loop = true;
    source.Play();
    device.Advance(0.5);
    source.Pause();
    device.StartCapture(2);
    device.Advance(0.5);
    // Capturing began after the pause, so this half second must be exactly zero, with no tail of
    // the music.
    EXPECT_EQ(device.Peak(0, 0.5), 0.0f);
    source.UnPause();
    device.Advance(1.0);
    // The same capture runs on: the source resumed at 0.5 s, so this second holds only resumed
    // music.
    EXPECT_GT(device.Rms(0.5, 1.5), 0.01f);
}

}  // namespace
}  // namespace rw
