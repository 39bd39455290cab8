#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/FigureArt.h"
#include "content/art/WeaponArt.h"
#include "render/gles/ViewModel.h"

namespace rw {
namespace {

constexpr float kStep = 1.0f / 60;  // the frame step
constexpr float kNoShot = 1e9f;

ViewModel::Motion After(int weapon, float since, float fireRate = 1) {
    return ViewModel::MotionOf(weapon, since, fireRate, -1, 0, 0);
}

// After a shot the worked part goes back and comes home, with the hand that works it; guns with
// nothing to work stay still.
TEST(ViewModel, TheActionIsWorkedAfterAShotAndComesHome) {
    struct Case {
        int weapon;
        bool worked;
        bool support, grip;  // which hand travels with it
    };
    const Case cases[] = {{2, true, true, false},   {4, true, false, true},  {6, true, false, true},
                          {9, true, false, true},   {0, true, false, false}, {1, false, false, false},
                          {3, false, false, false}, {5, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        float furthest = 0, supportMoved = 0, gripMoved = 0;
        for (float t = 0; t < 1; t += kStep) {
            const auto m = After(c.weapon, t);
            furthest = std::max(furthest, m.action.magnitude() + std::fabs(m.actionSwing) * 0.01f);
            supportMoved = std::max(supportMoved, m.support.magnitude());
            gripMoved = std::max(gripMoved, m.grip.magnitude() + std::fabs(m.gripSwing) * 0.01f);
        }
        EXPECT_EQ(furthest > 0.02f, c.worked);
        EXPECT_EQ(supportMoved > 0.02f, c.support);
        EXPECT_EQ(gripMoved > 0.02f, c.grip);
        EXPECT_EQ(c.worked, FigureArt::Get("WeaponAction" + std::to_string(c.weapon)) != nullptr);
        const auto home = After(c.weapon, 1.2f);
        EXPECT_EQ(home.action, Vector3{});
        EXPECT_EQ(home.support, Vector3{});
        EXPECT_EQ(home.grip, Vector3{});
        EXPECT_EQ(home.actionSwing, 0);
    }
    // The pump is racked back along its tube, toward the shooter.
    float back = 0;
    for (float t = 0; t < 1; t += kStep) back = std::min(back, After(2, t).action.z);
    EXPECT_LT(back, -0.06f);
}

// A quick gun's stroke is hurried, home before the next shot may go.
TEST(ViewModel, TheStrokeEndsBeforeTheNextShot) {
    for (int weapon : {2, 4, 6}) {
        const float fireRate = 0.4f;
        const auto mid = After(weapon, fireRate * 0.5f, fireRate);
        EXPECT_GT(mid.action.magnitude() + std::fabs(mid.actionSwing), 0) << weapon;
        EXPECT_EQ(After(weapon, fireRate, fireRate).action, Vector3{}) << weapon;
    }
}

// A spent case flies where the gun throws one: out to the right and falling, for under half a
// second; the double keeps its cases in the barrels.
TEST(ViewModel, ASpentCaseFliesOutToTheRight) {
    for (int weapon = 0; weapon < WeaponArt::kCount; ++weapon) {
        SCOPED_TRACE(weapon);
        int frames = 0;
        Vector3 first, last;
        for (float t = 0; t < 2; t += kStep) {
            const auto m = After(weapon, t);
            if (!m.shell) continue;
            if (frames++ == 0) first = m.shellAt;
            last = m.shellAt;
        }
        const bool throws = WeaponArt::ActionOf(weapon).eject >= 0;
        EXPECT_EQ(weapon == 3, !throws);
        if (!throws) {
            EXPECT_EQ(frames, 0);
            continue;
        }
        EXPECT_GT(frames, 10);
        EXPECT_LE(frames * kStep, ViewModel::kShellSeconds + 1.5f * kStep);
        EXPECT_GT(last.x - first.x, 0.15f) << "out to the right";
        EXPECT_LT(last.y, first.y) << "and falling";
        EXPECT_TRUE(FigureArt::Get("Shell" + std::to_string(weapon)));
    }
    EXPECT_FALSE(After(2, kNoShot).shell);
}

// Reloading, the left hand leaves the gun for rounds and is back on it at the end.
TEST(ViewModel, TheLeftHandReloads) {
    for (int weapon : {0, 2, 6}) {
        SCOPED_TRACE(weapon);
        float away = 0;
        for (float f = 0; f < 1; f += 0.02f)
            away = std::max(away, ViewModel::MotionOf(weapon, kNoShot, 1, f, 0, 0).support.magnitude());
        EXPECT_GT(away, 0.1f);
        EXPECT_LT(ViewModel::MotionOf(weapon, kNoShot, 1, 0.999f, 0, 0).support.magnitude(), 0.01f);
        EXPECT_EQ(ViewModel::MotionOf(weapon, kNoShot, 1, -1, 0, 0).support, Vector3{});
    }
}

// Walking, the gun bobs with the stride; standing, it does not.
TEST(ViewModel, TheGunBobsWithTheStride) {
    float standing = 0, walking = 0;
    for (float t = 0; t < 2; t += kStep) {
        standing = std::max(standing, ViewModel::MotionOf(2, kNoShot, 1, -1, 0, t).bob.magnitude());
        walking = std::max(walking, ViewModel::MotionOf(2, kNoShot, 1, -1, 1, t).bob.magnitude());
    }
    EXPECT_EQ(standing, 0);
    EXPECT_GT(walking, 0.005f);
    EXPECT_LT(walking, 0.03f);
}

}  // namespace
}  // namespace rw
