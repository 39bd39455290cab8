#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/AmbienceArt.h"
#include "content/art/Mix.h"
#include "content/art/SoundArt.h"

namespace rw {
namespace {

std::vector<float> Channel(const AudioClip& c, int channel) {
    std::vector<float> out;
    const std::vector<float> samples = c.samples();
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += 2) out.push_back(samples[i]);
    return out;
}

float RmsDb(const std::vector<float>& b, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(b[(from + i) % b.size()]) * b[(from + i) % b.size()];
    return static_cast<float>(10 * std::log10(sum / static_cast<double>(count) + 1e-12));
}

TEST(AmbienceArt, EveryBedIsAWideLoopOnTheAmbienceRow) {
    ASSERT_EQ(AmbienceArt::Names().size(), AmbienceArt::Places().size() * AmbienceArt::Times().size());
    for (const std::string& name : AmbienceArt::Names()) {
        AudioClipPtr c = SoundArt::Get(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->channels(), 2) << name;
        EXPECT_NEAR(c->length(), AmbienceArt::kLength, 0.01f) << name;
        float peak = 0;
        for (float s : c->samples()) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, Mix::kPeakLimit) << name;
        EXPECT_NEAR(Mix::LoudnessDb(c->samples(), 2 * c->sampleRate()), Mix::LevelDb(Mix::Bus::Ambience), 0.5f) << name;
        // Wide: the ears hear different noise, not one signal in both.
        const std::vector<float> l = Channel(*c, 0), r = Channel(*c, 1);
        double lr = 0, ll = 0, rr = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            lr += static_cast<double>(l[i]) * r[i];
            ll += static_cast<double>(l[i]) * l[i];
            rr += static_cast<double>(r[i]) * r[i];
        }
        EXPECT_LT(std::fabs(lr) / std::sqrt(ll * rr), 0.5) << name << " is nearly mono";
    }
    EXPECT_EQ(SoundArt::Ambience("lake", "dawn"), SoundArt::Get("AmbienceLakeDawn"));
    EXPECT_EQ(SoundArt::Ambience("lake", "midnight"), nullptr);
    EXPECT_EQ(SoundArt::Get("AmbienceMoon"), nullptr);
}

// Played round, the last sample runs into the first as any two neighbours do, and the level either
// side of the join is the level of the bed.
TEST(AmbienceArt, EveryBedLoopsWithoutAClick) {
    for (const std::string& name : AmbienceArt::Names()) {
        AudioClipPtr c = SoundArt::Get(name);
        for (int ch = 0; ch < 2; ++ch) {
            const std::vector<float> b = Channel(*c, ch);
            std::vector<float> steps;
            for (size_t i = 0; i + 1 < b.size(); ++i) steps.push_back(std::fabs(b[i + 1] - b[i]));
            std::sort(steps.begin(), steps.end());
            const float usual = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::fabs(b.front() - b.back()), usual) << name << " channel " << ch;
            const size_t window = static_cast<size_t>(c->sampleRate() / 20);
            const float before = RmsDb(b, b.size() - window, window), after = RmsDb(b, 0, window);
            EXPECT_NEAR(before, after, 3.0f) << name << " channel " << ch;
        }
    }
}

// The time of day is heard: dusk brings the crickets' high chirps, dawn the birds, and the places
// differ in their water. The share of a clip's energy in [lowHz, highHz), through two band-pass
// biquads over the whole loop.
float BandShare(const AudioClip& c, float lowHz, float highHz) {
    const std::vector<float> b = Channel(c, 0);
    const double f0 = std::sqrt(static_cast<double>(lowHz) * highHz), q = f0 / (highHz - lowHz);
    const double w = 2 * 3.14159265358979 * f0 / c.sampleRate(), alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double in = 0, all = 0;
    double x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
    for (float v : b) {
        double x = v;
        for (int s = 0; s < 2; ++s) {
            const double y = b0 * x - b0 * x2[s] - a1 * y1[s] - a2 * y2[s];
            x2[s] = x1[s];
            x1[s] = x;
            y2[s] = y1[s];
            y1[s] = y;
            x = y;
        }
        in += x * x;
        all += static_cast<double>(v) * v;
    }
    return static_cast<float>(in / all);
}

TEST(AmbienceArt, TimesAndPlacesSoundApart) {
    struct Case {
        const char* brighter;
        const char* duller;
        float lowHz, highHz;
    };
    const Case cases[] = {
        {"AmbienceLakeDusk", "AmbienceLakeNoon", 3800, 5200},  // crickets
        {"AmbienceHillsDusk", "AmbienceHillsOvercast", 3800, 5200},
        {"AmbienceLakeDawn", "AmbienceLakeOvercast", 2400, 3800},  // a dawn chorus
    };
    for (const Case& k : cases) {
        const float bright = BandShare(*SoundArt::Get(k.brighter), k.lowHz, k.highHz);
        const float dull = BandShare(*SoundArt::Get(k.duller), k.lowHz, k.highHz);
        EXPECT_GT(bright, 1.3f * dull) << k.brighter << " against " << k.duller;
    }
    // Water laps at a lake's shore and breaks on the coast; a river runs on without a pause.
    auto swing = [](const char* name) {
        const std::vector<float> b = Channel(*SoundArt::Get(name), 0);
        const size_t window = b.size() / 120;
        std::vector<float> levels;
        for (size_t at = 0; at + window <= b.size(); at += window) levels.push_back(RmsDb(b, at, window));
        std::sort(levels.begin(), levels.end());
        return levels[levels.size() * 9 / 10] - levels[levels.size() / 10];
    };
    EXPECT_GT(swing("AmbienceLakeOvercast"), swing("AmbienceRiverOvercast") + 2.0f);
    EXPECT_GT(swing("AmbienceCoastOvercast"), swing("AmbienceRiverOvercast") + 2.0f);
}

}  // namespace
}  // namespace rw
