/*
 * Plays clips of known shape through a mixer and a silent device, then checks what comes out. Each
 * test sets up a source, advances the device in steps of a sixtieth of a second and reads back the
 * captured samples, the mixer's play log and the source's own state. The fixture starts capturing
 * before the test body, so the times given to Peak and Rms count from there until a test starts a
 * new capture. The listener volume is static and outlives a test, so it is put back to full on
 * both sides.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace rw {
namespace {

using test::DcClip;
using test::RampClip;
using test::ShotClip;

// At 48000 Hz one step is 48000 / 60 = 800 sample frames, a whole number, so events placed between
// steps fall exactly on a sample and can be checked to within one.
constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
protected:
    // A listener volume left over from an earlier test would scale every level measured here, so
    // it is set before anything plays.
    void SetUp() override {
        AudioListener::SetVolume(1.0f);
        device.StartCapture();
    }
    void TearDown() override { AudioListener::SetVolume(1.0f); }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) device.Advance(kFrame);
    }
    // Rounds to whole steps, so a product that lands just under a whole number loses no step: 0.25
    // s is 15 steps, and 1/3 + 0.5 s is 50.
    void RunSeconds(double s) { RunFrames(static_cast<int>(std::lround(s * 60))); }
    double Now() const { return mixer.time(); }
    // Seconds from the capture start to the end of the last audible frame.
    double LastSoundEnd() const {
        // The capture holds left and right samples in turn. The scan runs backwards and i is one
        // past the sample looked at, so (i + 1) / 2 rounds up to whole frames: a last sound at
        // index 4, the left side of frame 2, gives i = 5 and 3 frames. A capture of pure silence
        // gives 0.
        const auto& c = device.captured();
        for (size_t i = c.size(); i > 0; --i)
            if (c[i - 1] != 0.0f) return static_cast<double>((i + 1) / 2) / mixer.sampleRate();
        return 0;
    }
    int PlaysOf(const std::string& clip) const {
        // Adds one for each matching log entry. Entries stand for starts, so neither a further
        // pass of a loop nor a resume after a pause raises the count.
        int n = 0;
        for (const auto& p : mixer.playLog()) n += p.clip == clip;
        return n;
    }

    // The mixer must be declared before the device, which is built from it and is then destroyed
    // first. Sources are locals of the test bodies, so they are gone before either.
    AudioMixer mixer{48000};
    SilentAudioDevice device{mixer};
};

TEST_F(AudioSourceTest, OneShotIsHeardOnceThenSilence) {
    AudioSource source(mixer);
    source.PlayOneShot(ShotClip("shot", 0.4));
    RunSeconds(2.0);

    ASSERT_EQ(mixer.playLog().size(), 1u);
    EXPECT_EQ(mixer.playLog()[0].clip, "shot");
    EXPECT_TRUE(mixer.playLog()[0].oneShot);
    EXPECT_FLOAT_EQ(mixer.playLog()[0].volume, 1.0f);
    EXPECT_GT(device.Peak(0.0, 0.1), 0.3f);
    // The clip lasts 0.4 s; the window opens 10 ms after its end and asks for exact zeros, not
    // merely quiet.
    EXPECT_EQ(device.Peak(0.41, 2.0), 0.0f);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_FALSE(source.isPlaying());  // one-shots never count as the source's clip
}

TEST_F(AudioSourceTest, OverlappingOneShotsAddUp) {
    AudioSource source(mixer);
    auto beep = DcClip("beep", 0.5, 0.2f);
    source.PlayOneShot(beep);
    RunSeconds(0.25);
    // Runs from 0.25 to 0.75 s while the first runs from 0 to 0.5 s. In the overlap the levels add
    // up to 0.2 + 0.5 * 0.2 = 0.3. The windows below stay 10 ms clear of each start and end.
    source.PlayOneShot(beep, 0.5f);
    RunSeconds(1.0);

    EXPECT_EQ(PlaysOf("beep"), 2);
    EXPECT_NEAR(device.Peak(0.0, 0.24), 0.2f, 1e-6f);
    EXPECT_NEAR(device.Peak(0.26, 0.49), 0.3f, 1e-6f);  // both at once
    EXPECT_NEAR(device.Peak(0.51, 0.74), 0.1f, 1e-6f);  // the second, at half scale, alone
    EXPECT_EQ(device.Peak(0.76, 1.25), 0.0f);
}

// The expected gain is the volume held to 0..1, times the listener volume unless that is ignored,
// and zero when muted: 0.6 under a listener at 0.5 gives 0.3.
struct GainCase {
    const char* name;
    float listener, volume;
    bool ignoreListener, mute;
    float expectedGain;
};

class AudioGainTest : public AudioSourceTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AudioGainTest, AudibleGainFollowsVolumeListenerAndMute) {
    const GainCase& c = GetParam();
    AudioListener::SetVolume(c.listener);
    AudioSource source(mixer);
    source.clip = DcClip("tone", 1.0, 0.5f);
    source.volume = c.volume;
    source.ignoreListenerVolume = c.ignoreListener;
    source.mute = c.mute;
    source.Play();
    RunSeconds(0.5);

    EXPECT_NEAR(device.Peak(0.0, 0.5), 0.5f * c.expectedGain, 1e-6f);
    // Even a silent play is logged. The logged volume is the gain actually heard, not the field as
    // set: a volume of -1 is logged as 0, and 4 as 1.
    ASSERT_EQ(mixer.playLog().size(), 1u);
    EXPECT_NEAR(mixer.playLog()[0].volume, c.expectedGain, 1e-6f);
    EXPECT_TRUE(source.isPlaying());  // silence still plays on
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AudioGainTest,
                         ::testing::Values(GainCase{"IgnoresListenerAtZero", 0.0f, 1.0f, true, false, 1.0f},
                                           GainCase{"FollowsListenerAtZero", 0.0f, 1.0f, false, false, 0.0f},
                                           GainCase{"ListenerScalesVolume", 0.5f, 0.6f, false, false, 0.3f},
                                           GainCase{"IgnoredListenerLeavesVolume", 0.3f, 0.6f, true, false, 0.6f},
                                           GainCase{"VolumeAboveOneClamps", 1.0f, 4.0f, false, false, 1.0f},
                                           GainCase{"NegativeVolumeIsSilent", 1.0f, -1.0f, false, false, 0.0f},
                                           GainCase{"MuteSilencesIgnoringSource", 1.0f, 1.0f, true, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, ListenerVolumeChangeReachesPlayingSources) {
    AudioSource music(mixer), effects(mixer);
    // Both sources share one clip at 0.25, so together they measure 0.5, and losing either one
    // halves the peak.
    music.clip = effects.clip = DcClip("bed", 2.0, 0.25f);
    music.ignoreListenerVolume = true;
    music.Play();
    effects.Play();
    RunSeconds(0.5);
    // Changed while both are playing and without touching either source, so the gain cannot have
    // been fixed at Play.
    AudioListener::SetVolume(0.0f);
    RunSeconds(0.5);

    EXPECT_NEAR(device.Peak(0.0, 0.5), 0.5f, 1e-6f);
    EXPECT_NEAR(device.Peak(0.51, 1.0), 0.25f, 1e-6f);  // the music alone
}

TEST_F(AudioSourceTest, PauseSilencesAndResumeContinuesWhereItPaused) {
    AudioSource source(mixer);
    source.clip = RampClip("ramp", 1.0, 0.9f);
    source.Play();
    RunSeconds(0.5);
    // The last two samples are the left and right of the final frame, so size - 2 is its left
    // side. The ramp's level there shows which clip frame was heard last.
    const float heardBeforePause = device.captured()[device.captured().size() - 2];
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    const float pausedAt = source.time();
    RunSeconds(1.0);
    EXPECT_EQ(device.Peak(0.5, 1.5), 0.0f);
    EXPECT_FLOAT_EQ(source.time(), pausedAt);

    // The size of the capture now is the index of the first left sample rendered after the resume.
    const size_t resumeSample = device.captured().size();
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(1.0);
    const float firstAfterResume = device.captured()[resumeSample];
    EXPECT_NEAR(pausedAt, 0.5f, 1e-4f);
    // Half a second covers clip frames 0 to 23999, so the resume must give frame 24000.
    // Neighbouring ramp frames differ by 0.9 / 48000; a skipped or repeated frame would change
    // that difference.
    EXPECT_NEAR(firstAfterResume - heardBeforePause, 0.9f / 48000.0f, 1e-6f);  // the very next sample
    EXPECT_NEAR(LastSoundEnd(), 2.0, 1.0 / 48000.0);  // one second of sound around a one-second pause
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(PlaysOf("ramp"), 1);
}

TEST_F(AudioSourceTest, PauseHoldsOneShotsAndUnPauseWithoutPauseStartsNothing) {
    AudioSource caller(mixer);
    caller.clip = DcClip("caller", 1.0);
    caller.Pause();  // nothing playing: nothing to hold
    caller.UnPause();
    RunSeconds(0.5);
    EXPECT_EQ(device.Peak(0.0, 0.5), 0.0f);
    EXPECT_TRUE(mixer.playLog().empty());

    caller.PlayOneShot(DcClip("chirp", 0.2, 0.4f));
    // Paused before any step has run, so the whole chirp is still to come. It is held from 0.5 to
    // 1.5 s and then sounds for its 0.2 s, ending at 1.7 s. While held it still counts as a
    // one-shot.
    caller.Pause();
    RunSeconds(1.0);
    EXPECT_EQ(device.Peak(0.5, 1.5), 0.0f);
    EXPECT_EQ(caller.oneShotCount(), 1);
    caller.UnPause();
    RunSeconds(0.5);
    EXPECT_NEAR(device.Peak(1.5, 1.69), 0.4f, 1e-6f);
    EXPECT_NEAR(LastSoundEnd(), 1.7, 1.0 / 48000.0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilLoopIsCleared) {
    AudioSource source(mixer);
    source.clip = RampClip("loop", 0.25);
    source.loop = true;
    source.Play();
    RunSeconds(3.0);
    EXPECT_TRUE(source.isPlaying());
    // A ramp from 0 to 0.9 has an RMS of 0.9 / sqrt(3), about 0.52, so 0.3 leaves room while still
    // failing if passes went missing.
    EXPECT_GT(device.Rms(2.5, 3.0), 0.3f);
    EXPECT_EQ(PlaysOf("loop"), 1);

    // Three seconds are exactly twelve passes of 0.25 s, so the thirteenth is the one under way
    // and it ends at 3.25 s.
    source.loop = false;
    RunSeconds(1.0);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(LastSoundEnd(), 3.25, 1.0 / 48000.0);  // the pass under way plays out
}

// The expected length of a one-second clip is 1 / pitch whatever the clip's own rate. A pitch of 9
// is expected to last 1/3 s, the same as a pitch of 3, so it pins the upper limit.
struct PitchCase {
    float pitch;
    int clipRate;
    double expectedSeconds;
};

class AudioPitchTest : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitchTest, LengthScalesInverselyWithPitch) {
    const PitchCase& c = GetParam();
    AudioSource source(mixer);
    source.clip = DcClip("tone", 1.0, 0.5f, c.clipRate);
    source.pitch = c.pitch;
    source.Play();
    RunSeconds(c.expectedSeconds + 0.5);

    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(LastSoundEnd(), c.expectedSeconds, 2.0 / 48000.0);
    EXPECT_NEAR(device.Peak(0.0, c.expectedSeconds), 0.5f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioPitchTest,
                         ::testing::Values(PitchCase{1.0f, 48000, 1.0}, PitchCase{2.0f, 48000, 0.5},
                                           PitchCase{0.5f, 48000, 2.0}, PitchCase{1.0f, 22050, 1.0},
                                           PitchCase{2.0f, 44100, 0.5}, PitchCase{9.0f, 48000, 1.0 / 3.0}));

TEST_F(AudioSourceTest, PitchZeroHoldsTheClipSilently) {
    AudioSource source(mixer);
    source.clip = DcClip("tone", 0.5);
    source.pitch = 0.0f;
    source.Play();
    RunSeconds(1.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device.Peak(0.0, 1.0), 0.0f);
    // The clip did not move during the silent second, so all of its 0.5 s is still to play and the
    // sound ends at 1.5 s.
    source.pitch = 1.0f;
    RunSeconds(1.0);
    EXPECT_NEAR(LastSoundEnd(), 1.5, 1.0 / 48000.0);
}

TEST_F(AudioSourceTest, ResamplingInterpolatesBetweenFrames) {
    AudioSource source(mixer);
    source.clip = RampClip("ramp", 1.0, 0.9f);  // frame i holds 0.9 * i / 48000
    source.pitch = 0.5f;
    source.Play();
    RunFrames(1);
    const auto& c = device.captured();
    // At half pitch, output frame k reads clip position k / 2. Odd frames fall midway between two
    // clip frames, so frame 1 must hold 0.9 * 0.5 / 48000, while frame 2 is clip frame 1 itself.
    // Frame 799 is the last of the single step rendered.
    for (size_t k : {1u, 2u, 3u, 501u, 799u})
        EXPECT_NEAR(c[2 * k], 0.9f * (static_cast<float>(k) / 2.0f) / 48000.0f, 1e-7f) << "frame " << k;
}

TEST_F(AudioSourceTest, StereoClipKeepsItsChannels) {
    std::vector<float> lr;
    for (int i = 0; i < 4800; ++i) lr.insert(lr.end(), {0.25f, -0.5f});
    AudioSource source(mixer);
    source.clip = AudioClip::Create("stereo", 2, 48000, lr);
    ASSERT_NE(source.clip, nullptr);
    source.pitch = 1.5f;  // through the resampling path
    source.Play();
    RunFrames(1);
    const auto& c = device.captured();
    // Indices 100 and 101 are the left and right of output frame 50. Each channel is constant, so
    // resampling must not change it, and any swap or blend of the channels shows.
    EXPECT_FLOAT_EQ(c[100], 0.25f);
    EXPECT_FLOAT_EQ(c[101], -0.5f);
}

// A 16-bit clip takes half the memory and plays as its float twin does, within one step of its own
// peak, through the direct and the resampling paths, mono and stereo, quiet and louder than full scale.
TEST_F(AudioSourceTest, ASixteenBitClipPlaysAsItsFloatTwinWithinAStep) {
    struct Case {
        const char* name;
        int channels;
        float peak;
        float pitch;
    };
    for (Case c : {Case{"mono", 1, 0.8f, 1}, Case{"quiet", 1, 0.01f, 1}, Case{"loud", 1, 2.5f, 0.7f},
                   Case{"stereo", 2, 0.9f, 1.5f}, Case{"stereo direct", 2, 0.6f, 1}}) {
        std::vector<float> wave;
        // The second channel runs at twice the frequency of the first, so swapped channels could
        // not pass. The 4800 frames outlast the 2400 rendered below even at pitch 1.5, which uses
        // about 3600.
        for (int i = 0; i < 4800; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                wave.push_back(c.peak * std::sin(0.013f * static_cast<float>(i) * static_cast<float>(ch + 1)));
        auto exact = AudioClip::Create(c.name, c.channels, 48000, wave);
        auto half = AudioClip::Create(c.name, c.channels, 48000, wave, AudioClip::Storage::Pcm16);
        ASSERT_TRUE(exact && half) << c.name;
        EXPECT_TRUE(half->sixteenBit()) << c.name;
        EXPECT_EQ(half->frames(), exact->frames()) << c.name;
        EXPECT_EQ(half->bytes() * 2, exact->bytes()) << c.name;
        const float step = c.peak / 32767.0f;
        const std::vector<float> back = half->samples();
        float worst = 0;
        for (size_t i = 0; i < wave.size(); ++i) worst = std::max(worst, std::fabs(back[i] - wave[i]));
        // Rounding to the nearest step is off by at most half a step; the extra hundredth allows
        // for float arithmetic.
        EXPECT_LE(worst, step * 0.51f) << c.name;
        std::vector<float> heard[2];
        for (int k = 0; k < 2; ++k) {  // each on a mixer of its own: the same start, the limiter at rest
            AudioMixer own{48000};
            SilentAudioDevice out{own};
            out.StartCapture();
            AudioSource source(own);
            source.clip = k == 0 ? exact : half;
            source.pitch = c.pitch;
            source.Play();
            for (int f = 0; f < 3; ++f) out.Advance(kFrame);
            heard[k] = out.captured();
        }
        ASSERT_EQ(heard[0].size(), heard[1].size()) << c.name;
        float differs = 0, loudest = 0;
        for (size_t i = 0; i < heard[0].size(); ++i) {
            differs = std::max(differs, std::fabs(heard[0][i] - heard[1][i]));
            loudest = std::max(loudest, std::fabs(heard[0][i]));
        }
        // Two silent captures would agree perfectly, so the comparison counts only once something
        // was heard.
        EXPECT_GT(loudest, c.peak * 0.3f) << c.name << ": the test heard nothing";
        EXPECT_LE(differs, step) << c.name;
    }
}

TEST_F(AudioSourceTest, ShotClipIsAudibleAndTheSumIsLimitedNotClipped) {
    AudioSource source(mixer);
    auto shot = ShotClip("shot");
    source.PlayOneShot(shot);
    RunSeconds(0.5);
    EXPECT_GT(device.Peak(0.0, 0.4), 0.5f);
    EXPECT_GT(device.Rms(0.0, 0.1), 0.1f);

    device.StartCapture();
    // The copies start together and add up in step. One shot has just been seen to peak above 0.5,
    // so eight reach more than 4, far over the ceiling.
    for (int i = 0; i < 8; ++i) source.PlayOneShot(shot);
    RunSeconds(1.0);
    // Eight loud shots at once reach the ceiling and no further.
    EXPECT_NEAR(device.Peak(0.0, 0.5), AudioMixer::kLimiterCeiling, 1e-6f);
    // Once they have passed, the mix comes back to full level.
    device.StartCapture();
    AudioSource tone(mixer);
    tone.clip = DcClip("tone", 1.0, 0.5f);
    tone.Play();
    RunSeconds(0.5);
    EXPECT_NEAR(device.Peak(0.2, 0.5), 0.5f, 1e-6f);
}

TEST_F(AudioSourceTest, StopEndsClipAndOneShotsAndPlayRestarts) {
    AudioSource source(mixer);
    source.clip = RampClip("ramp", 1.0);
    source.Play();
    source.PlayOneShot(DcClip("shot", 1.0, 0.1f));
    RunSeconds(0.5);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(device.Peak(0.5, 1.0), 0.0f);

    source.Play();
    RunFrames(1);
    // One step after a restart the position is 1/60 s, about 0.017. Continuing from the stop would
    // put it above 0.5.
    EXPECT_LT(source.time(), 0.02f);
    EXPECT_EQ(PlaysOf("ramp"), 2);
    EXPECT_NEAR(mixer.playLog().back().time, 1.0, 1e-9);
}

TEST_F(AudioSourceTest, PlayWithoutClipAndNullOneShotDoNothing) {
    AudioSource source(mixer);
    source.Play();
    source.PlayOneShot(nullptr);
    RunSeconds(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(mixer.playLog().empty());
    EXPECT_EQ(device.Peak(0.0, 0.5), 0.0f);
}

TEST_F(AudioSourceTest, CopyTakesSettingsNotPlayback) {
    AudioSource original(mixer);
    original.clip = DcClip("bed", 2.0);
    original.volume = 0.4f;
    original.loop = true;
    original.Play();
    AudioSource copy(original);
    // The copy joins the original's mixer as a source of its own, while the clip pointer it holds
    // is the same one.
    EXPECT_EQ(mixer.sourceCount(), 2);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.clip, original.clip);
    EXPECT_FLOAT_EQ(copy.volume, 0.4f);
    EXPECT_TRUE(copy.loop);
}

// Does without the fixture, because here the mixer has to be destroyed while a source is still
// attached and playing. The survivor's own destructor also runs after the mixer is gone.
TEST(AudioMixerLifetimeTest, SourcesLeaveOnDestructionAndSurviveTheirMixer) {
    auto mixer = std::make_unique<AudioMixer>(48000);
    AudioSource survivor(*mixer);
    {
        AudioSource transient(*mixer);
        EXPECT_EQ(mixer->sourceCount(), 2);
    }
    EXPECT_EQ(mixer->sourceCount(), 1);
    survivor.clip = test::DcClip("bed", 1.0);
    survivor.Play();
    mixer.reset();
    EXPECT_FALSE(survivor.isPlaying());
    survivor.Play();  // no mixer any more: harmless
    EXPECT_FALSE(survivor.isPlaying());
}

}  // namespace
}  // namespace rw
