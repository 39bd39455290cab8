#include <gtest/gtest.h>

#include <atomic>
#include <deque>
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

// Two mixers given the same sources render the same audio: one feeds the device thread, one is the
// reference rendered on the test's thread.
struct DeviceRig {
    explicit DeviceRig(AudioClipPtr clip) : a(mixerA), b(mixerB) {
        for (AudioSource* s : {&a, &b}) {
            s->clip = clip;
            s->loop = true;
            s->Play();
        }
    }
    std::vector<float> Reference(size_t frames) {
        std::vector<float> out(2 * frames);
        mixerB.Render(out);
        return out;
    }
    AudioMixer mixerA{48000}, mixerB{48000};
    AudioSource a, b;
};

// A sound card's thread asking for 1024-frame blocks, until it has `total`: as fast as it likes, or
// with `pace`, block n once the main thread has counted n frames there.
class DeviceThread {
public:
    DeviceThread(AudioMixer& mixer, size_t total, const std::atomic<size_t>* pace = nullptr)
        : thread_([this, &mixer, total, pace] {
              std::vector<float> block(2 * 1024);
              for (size_t n = 0; heard_.size() < 2 * total; ++n) {
                  while (pace && pace->load() < n) std::this_thread::yield();
                  mixer.RenderFromDevice(block);
                  const size_t keep = std::min(block.size(), 2 * total - heard_.size());
                  heard_.insert(heard_.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep));
                  frames_.store(heard_.size() / 2);
              }
          }) {}
    size_t frames() const { return frames_.load(); }
    const std::vector<float>& Join() {
        thread_.join();
        return heard_;
    }

private:
    std::vector<float> heard_;
    std::atomic<size_t> frames_{0};
    std::thread thread_;
};

// The longest run of exact zeros in the left channel, in frames.
size_t LongestSilence(const std::vector<float>& stereo) {
    size_t longest = 0, run = 0;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        run = stereo[i] == 0.0f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(AudioDeviceThreadTest, PlaysOnWithoutAGapThroughFramesHeldAtTenASecond) {
    // A constant level: any frame the device had to leave empty reads as 0.
    DeviceRig rig(test::DcClip("hum", 0.25, 0.4f));
    constexpr size_t kFrames = 48000;  // one second of sound
    DeviceThread device(rig.mixerA, kFrames);
    // Each frame of the loop publishes once and then stays busy for a tenth of a second of sound:
    // the device is never waiting on it.
    for (size_t frame = 1; frame <= 10; ++frame) {
        rig.mixerA.Publish();
        while (device.frames() < std::min(kFrames, frame * kFrames / 10)) std::this_thread::yield();
    }
    const std::vector<float>& heard = device.Join();
    EXPECT_EQ(LongestSilence(heard), 0u);
    EXPECT_EQ(heard, rig.Reference(kFrames));
}

TEST(AudioDeviceThreadTest, MainThreadPlaysStopsAndDropsSourcesWhileTheDeviceMixes) {
    AudioMixer mixer(48000);
    auto hum = test::DcClip("hum", 0.5, 0.3f);
    auto shot = test::ShotClip("shot", 0.05);
    AudioSource music(mixer);
    music.clip = hum;
    music.loop = true;
    music.Play();
    constexpr size_t kFrames = 4 * 48000;
    std::atomic<size_t> frames{0};
    DeviceThread device(mixer, kFrames, &frames);
    std::deque<AudioSource> birds;  // each lives two frames, as shot quarry does
    while (device.frames() < kFrames) {
        const size_t frame = frames.load();
        birds.emplace_back(mixer).spatialBlend = 1;
        birds.back().PlayOneShot(shot, 0.5f);
        if (birds.size() > 2) birds.pop_front();
        music.volume = (frame % 2) ? 1.0f : 0.5f;
        if (frame % 7 == 5) music.Pause();
        if (frame % 7 == 0) music.UnPause();
        mixer.Publish();
        EXPECT_EQ(music.isPlaying(), frame % 7 < 5);
        frames.store(frame + 1);
    }
    const std::vector<float>& heard = device.Join();
    EXPECT_EQ(heard.size(), 2 * kFrames);
    float peak = 0;
    for (float v : heard) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, AudioMixer::kLimiterCeiling + 1e-6f);
}

TEST(AudioMixerTest, MasterGainGlidesToQuietAndBack) {
    AudioMixer mixer(48000);
    AudioSource s(mixer);
    s.clip = test::DcClip("hum", 1.0, 0.5f);
    s.loop = true;
    s.Play();
    std::vector<float> block(2 * 4800);  // 0.1 s, longer than the glide
    mixer.SetMasterGain(0);
    mixer.Render(block);
    EXPECT_GT(block[0], 0.45f);  // no click: the first frame is still near full
    EXPECT_EQ(block[block.size() - 2], 0.0f);
    mixer.SetMasterGain(1);
    mixer.Render(block);
    EXPECT_LT(block[0], 0.05f);
    EXPECT_FLOAT_EQ(block[block.size() - 2], 0.5f);
}

}  // namespace
}  // namespace rw
