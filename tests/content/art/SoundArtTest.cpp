/*
 * Checks the game's sound clips as raw samples, then as heard through a mixer. Clips are looked up
 * by name, weapon shots and reloads also by number, and the samples are tested for range, length
 * and distinctness. Loudness is measured in decibels and held against the level set for each bus,
 * and the measuring code itself is tried on hand-made signals with known answers. The last tests
 * play clips through a source and a silent device, which captures the output so that stretches of
 * time can be measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/art/Mix.h"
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
        for (float s : c->samples()) {
            // This has to come before the peak: std::max(peak, NaN) keeps the old peak, so a NaN
            // sample would otherwise go unnoticed.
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
    // These compare pointers, so a weapon number and a clip name must lead to the same clip
    // object, not to equal copies.
    EXPECT_EQ(SoundArt::Shot(0), SoundArt::Get("ShotShotgun"));
    EXPECT_EQ(SoundArt::Shot(5), SoundArt::Get("ShotRifle"));
    EXPECT_EQ(SoundArt::Shot(9), SoundArt::Get("ShotSniper"));
    EXPECT_NE(SoundArt::Shot(3), SoundArt::Shot(4));
}

// Each weapon's reload is its own: the actions differ in the timing of their parts, so no two
// clips are alike, and the heavier sniper actions take longer than the pistol's.
TEST(SoundArt, EachWeaponHasItsOwnReload) {
    for (int a = 0; a < 10; ++a) {
        AudioClipPtr ra = SoundArt::WeaponReload(a);
        ASSERT_TRUE(ra) << a;
        EXPECT_EQ(ra->name(), "Reload" + std::to_string(a));
        // Starting at a + 1 takes each of the 45 pairs once and never sets a clip against itself.
        for (int b = a + 1; b < 10; ++b) {
            AudioClipPtr rb = SoundArt::WeaponReload(b);
            const bool sameLength = ra->frames() == rb->frames();
            EXPECT_FALSE(sameLength && ra->samples() == rb->samples()) << a << " and " << b;
        }
    }
    EXPECT_GT(SoundArt::WeaponReload(9)->length(), SoundArt::WeaponReload(0)->length() + 1.0f);
    EXPECT_EQ(SoundArt::Get("Reload10"), nullptr);
}

// The name must be one that Get knows: it returns null for others, and the clip is used here
// unchecked.
float LoudnessOf(const char* name) {
    AudioClipPtr c = SoundArt::Get(name);
    return Mix::LoudnessDb(c->samples(), c->sampleRate());
}

TEST(SoundArt, ClipsSitAtTheirRowOfTheMixTable) {
    struct Row {
        Mix::Bus bus;
        std::vector<const char*> names;
    };
    const Row rows[] = {
        {Mix::Bus::Weapons, {"Shot0", "Shot3", "Shot6", "Shot9", "ShotShotgun", "ShotRifle", "ShotSniper"}},
        {Mix::Bus::Voices, {"NiceShot", "GreatShot", "Missed", "TryAgain"}},
        {Mix::Bus::Music, {"MusicJungle", "MusicCar", "MusicJetSki", "MusicLake"}},
        {Mix::Bus::World,
         {"Quack",   "Deer",     "Dog",     "Splash",  "Wings",     "Landing", "DeerStep", "DeerSnort",
          "Paddle",  "DogShake", "Reload0", "Reload1", "Reload2",   "Reload3", "Reload4",  "Reload5",
          "Reload6", "Reload7",  "Reload8", "Reload9", "DeerBleat", "DogPant", "DogWhine", "WingWhistle"}},
        {Mix::Bus::Interface, {"Click", "Reward", "Complete", "Failed"}},
    };
    for (const Row& row : rows)
        for (const char* name : row.names) EXPECT_NEAR(LoudnessOf(name), Mix::LevelDb(row.bus), 0.5f) << name;
}

// The flight whistle loops under a flying duck: it ends where it begins, and swells five times.
TEST(SoundArt, TheWingWhistleLoopsWithoutAClickInFiveBeats) {
    AudioClipPtr c = SoundArt::Get("WingWhistle");
    const std::vector<float>& b = c->samples();
    EXPECT_NEAR(c->length(), 1.0f, 0.01f);
    // The jump at the loop point is no larger than the sum of the two magnitudes, so bounding the
    // sum bounds the click.
    EXPECT_LT(std::fabs(b.front()) + std::fabs(b.back()), 0.01f);
    const size_t beat = b.size() / 5;
    for (size_t k = 0; k < 5; ++k) {
        double middle = 0, ends = 0;  // energy of the beat's middle third, and of its outer sixths
        for (size_t in = 0; in < beat; ++in) {
            const double v = b[k * beat + in];
            // The two regions cover equal time, so their sums compare directly. In a beat of 8820
            // samples the middle is 2941 to 5879 and the ends are 0 to 1469 and 7351 to 8819, 2939
            // samples each.
            if (in > beat / 3 && in < 2 * beat / 3) middle += v * v;
            if (in < beat / 6 || in > 5 * beat / 6) ends += v * v;
        }
        EXPECT_GT(middle, 10 * ends) << "beat " << k;
    }
}

TEST(SoundArt, EveryShotStandsOverTheCallsAndTheMusic) {
    for (int w = 0; w < 10; ++w) {
        const std::string shot = "Shot" + std::to_string(w);
        const float level = LoudnessOf(shot.c_str());
        for (const char* other : {"Missed", "TryAgain", "NiceShot", "GreatShot", "MusicLake", "MusicJungle", "Click"})
            EXPECT_GT(level, LoudnessOf(other) + 4.0f) << shot << " against " << other;
    }
}

TEST(Mix, LoudnessIsTheLoudestWindowAndApplyHoldsThePeak) {
    std::vector<float> quiet(44100, 0.0f), burst(44100, 0.0f);
    EXPECT_LE(Mix::LoudnessDb(quiet, 44100), -119.0f);
    for (size_t i = 0; i < 4410; ++i) burst[20000 + i] = i % 2 ? 0.5f : -0.5f;  // RMS 0.5 for 100 ms
    // 20 * log10(0.5) is -6.02. Averaged over the whole second, nine tenths of it silent, the
    // burst would read about -16.02, so this fails if the measure stops picking out the loudest
    // window.
    EXPECT_NEAR(Mix::LoudnessDb(burst, 44100), -6.02f, 0.05f);
    // A single spike cannot be raised to the weapons' level without passing the limit.
    std::vector<float> spike(44100, 0.0f);
    spike[100] = 0.1f;
    Mix::Apply(spike, 44100, Mix::Bus::Weapons);
    EXPECT_NEAR(spike[100], Mix::kPeakLimit, 1e-5f);
    Mix::Apply(burst, 44100, Mix::Bus::Music);
    EXPECT_NEAR(Mix::LoudnessDb(burst, 44100), Mix::LevelDb(Mix::Bus::Music), 0.05f);
}

// The mixer is declared first because the device and the source are built from it; members are
// constructed in this order and destroyed in reverse.
struct MixFixture : ::testing::Test {
    AudioMixer mixer;
    SilentAudioDevice device{mixer};
    AudioSource source{mixer};
};

TEST_F(MixFixture, AGeneratedShotIsAudibleThroughTheMixer) {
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
    // Capture times count from this call, so it follows Pause: 0 to 0.5 is the paused stretch, and
    // 0.5 to 1.5 is the second after UnPause.
    device.StartCapture(2);
    device.Advance(0.5);
    EXPECT_EQ(device.Peak(0, 0.5), 0.0f);
    source.UnPause();
    device.Advance(1.0);
    EXPECT_GT(device.Rms(0.5, 1.5), 0.01f);
}

}  // namespace
}  // namespace rw
