/*
 * Checks the way from mixer to output without sound hardware: a silent device that turns elapsed
 * time into rendered frames, the shapes a clip may have, and the ring that hands mixed audio to a
 * reader. Samples are interleaved stereo, so a buffer holds two floats for each frame. The ring
 * tests compare what was read with a second mixer playing the same clip, float by float, so a
 * lost, repeated or misplaced frame shows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace rw {
namespace {

struct RateCase {
    int rate;
    int64_t framesPerSecond;
};

class SilentDeviceRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(SilentDeviceRateTest, SixtyFramesRenderExactlyOneSecond) {
    AudioMixer mixer(GetParam().rate);
    SilentAudioDevice device(mixer);
    // 600 steps make 10 s. At 22050 Hz a step is 367.5 frames, so the device must carry the
    // fraction over; dropping it each time would lose 300 frames by the end.
    for (int i = 0; i < 600; ++i) device.Advance(1.0 / 60.0);
    EXPECT_EQ(mixer.framesRendered(), 10 * GetParam().framesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Rates, SilentDeviceRateTest,
                         ::testing::Values(RateCase{48000, 48000}, RateCase{44100, 44100}, RateCase{22050, 22050}));

TEST(SilentAudioDeviceTest, IgnoresNonsenseTimeAndCapsTheCapture) {
    AudioMixer mixer(48000);
    SilentAudioDevice device(mixer);
    device.StartCapture(0.5);
    // Negative and NaN times must render nothing; either would spoil a running frame count.
    device.Advance(-1.0);
    device.Advance(std::nan(""));
    EXPECT_EQ(mixer.framesRendered(), 0);
    device.Advance(2.0);
    EXPECT_EQ(mixer.framesRendered(), 96000);
    // The limit of 0.5 s is 24000 frames of two samples. It stops the capture only: the mixer
    // still rendered the full 2 s, 96000 frames.
    EXPECT_EQ(device.captured().size(), 2u * 24000u);
}

// The sample count covers all channels together, so 101 samples in two channels end in half a
// frame.
struct BadClipCase {
    const char* name;
    int channels, rate;
    size_t samples;
};

class AudioClipRejectTest : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(AudioClipRejectTest, BadShapeIsRefusedWithALine) {
    const BadClipCase& c = GetParam();
    Log::SetEcho(false);
    Log::Clear();
    auto clip = AudioClip::Create(c.name, c.channels, c.rate, std::vector<float>(c.samples, 0.1f));
    Log::SetEcho(true);
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(Log::Contains(std::string("AudioClip '") + c.name + "'"));
}

// The case name becomes part of the gtest name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipRejectTest,
                         ::testing::Values(BadClipCase{"surround", 6, 48000, 600}, BadClipCase{"mute", 0, 48000, 0},
                                           BadClipCase{"slow", 1, 100, 100}, BadClipCase{"fast", 1, 400000, 100},
                                           BadClipCase{"torn", 2, 48000, 101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTest, LengthIsFramesOverRate) {
    // 44100 floats in two channels are 22050 frames, which last 0.5 s at 44100 Hz.
    auto clip = AudioClip::Create("pair", 2, 44100, std::vector<float>(2 * 22050, 0.0f));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

// Two mixers given the same sources render the same audio: one feeds the ring, one is the reference.
struct RingRig {
    explicit RingRig(AudioClipPtr clip) : a(mixerA), b(mixerB) {
        for (AudioSource* s : {&a, &b}) {
            s->clip = clip;
            s->loop = true;
            s->Play();
        }
    }
    // Moves the reference mixer on, so a second call would continue where the first ended. Ask
    // once, for the whole stretch to be compared.
    std::vector<float> Reference(size_t frames) {
        std::vector<float> out(2 * frames);
        mixerB.Render(out);
        return out;
    }
    // Declared before the sources because members are built in this order: each source takes its
    // mixer in the constructor, and is destroyed before it.
    AudioMixer mixerA{48000}, mixerB{48000};
    AudioSource a, b;
};

TEST(AudioRingTest, WrapsAroundAndPadsAnUnderrunWithSilence) {
    RingRig rig(test::RampClip("ramp", 0.01));
    // Blocks of 128 do not divide 300, so reads and writes cross the end of the ring at changing
    // places. Each round fills it to 300 and takes 128, which leaves 172.
    AudioRing ring(300);
    std::vector<float> heard;
    std::vector<float> block(2 * 128);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ring.TopUp(rig.mixerA, 1000), 300 - ring.queuedFrames());  // the target is capped
        ring.Read(block);
        heard.insert(heard.end(), block.begin(), block.end());
    }
    EXPECT_EQ(heard, rig.Reference(20 * 128));
    EXPECT_EQ(ring.underrunFrames(), 0);

    // 172 frames are left: one full block, then 44 frames and 84 of silence, then all silence.
    EXPECT_EQ(ring.queuedFrames(), 172);
    EXPECT_EQ(ring.Read(block), 128);
    EXPECT_EQ(ring.Read(block), 44);
    EXPECT_EQ(ring.Read(block), 0);
    EXPECT_EQ(ring.underrunFrames(), 84 + 128);
    // The last read overwrote the whole block with silence, so no samples of an earlier read are
    // left in it.
    EXPECT_EQ(block, std::vector<float>(block.size(), 0.0f));
}

TEST(AudioRingTest, DeviceThreadHearsExactlyWhatTheMainThreadMixed) {
    RingRig rig(test::ShotClip("shot", 0.05));
    AudioRing ring(1024);
    constexpr size_t kFrames = 48000;
    std::vector<float> heard;
    heard.reserve(2 * kFrames);
    std::atomic<bool> done{false};

    std::thread device([&] {
        std::vector<float> block(2 * 256);
        while (heard.size() < 2 * kFrames) {
            const int got = ring.Read(block);
            // Only frames really read are kept, so the silence that pads an underrun never enters
            // the comparison, however the threads are scheduled. The cap cuts the last block so
            // that exactly kFrames are collected.
            const size_t keep = std::min<size_t>(2 * static_cast<size_t>(got), 2 * kFrames - heard.size());
            heard.insert(heard.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep));
            if (got == 0) std::this_thread::yield();
        }
        done.store(true);
    });
    // Only this thread touches the mixer, and it keeps feeding until the reader has everything;
    // stopping sooner could leave the reader waiting for good.
    while (!done.load()) {
        ring.TopUp(rig.mixerA, 768);
        std::this_thread::yield();
    }
    // The vector belongs to the device thread until the join, and may be read here only after it.
    device.join();

    EXPECT_EQ(heard, rig.Reference(kFrames));
}

}  // namespace
}  // namespace rw
