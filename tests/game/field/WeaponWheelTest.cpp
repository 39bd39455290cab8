// The weapon wheel's choice: ten sectors clockwise from straight up, picked on letting go.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "game/field/WeaponWheel.h"

namespace rw {
namespace {

// Checks how an aim vector becomes a slot number and when the wheel reports it. Toward turns a
// clock-like angle into a vector, with sine as x and cosine as y, so that 0 is straight up and
// angles grow clockwise. Update is then fed a held flag, a stick aim and a mouse travel frame by
// frame, and returns a slot on the frame the hold ends, otherwise 0.
Vector2 Toward(float degreesClockwiseFromUp, float length = 1) {
    const float a = degreesClockwiseFromUp * kDeg2Rad;
    return {std::sin(a) * length, std::cos(a) * length};
}

TEST(WeaponWheel, EachTenthOfTheCircleIsOneSlotClockwiseFromTheTop) {
    struct Case {
        Vector2 aim;
        int slot;
    };
    // A sector is 36 degrees wide and centred on its slot's direction, so slot 1 runs from 342
    // through 0 to 18. Aims shorter than half the radius give 0: 0.49 picks nothing, 0.51 picks
    // slot 2.
    const Case cases[] = {
        {Toward(0), 1},         {Toward(17.9f), 1},     {Toward(18.1f), 2}, {Toward(80), 3} /* 54..90 */,
        {Toward(180), 6},       {Toward(260), 8},       {Toward(324), 10},  {Toward(342.1f), 1},
        {Toward(36, 0.49f), 0}, {Toward(36, 0.51f), 2}, {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y);
        EXPECT_EQ(WeaponWheel::SlotAt(c.aim), c.slot);
    }
    for (int slot = 1; slot <= WeaponWheel::kSlots; ++slot)
        EXPECT_EQ(WeaponWheel::SlotAt(Toward(36.0f * static_cast<float>(slot - 1))), slot);
}

TEST(WeaponWheel, LettingGoPicksWhatWasPointedAtEvenAfterTheStickCameBack) {
    WeaponWheel w;
    EXPECT_EQ(w.Update(false, Toward(80), {}), 0) << "a push with the wheel shut picks nothing";
    EXPECT_FALSE(w.open());
    EXPECT_EQ(w.Update(true, {}, {}), 0);
    EXPECT_TRUE(w.open());
    EXPECT_EQ(w.pointed(), 0);
    EXPECT_EQ(w.Update(true, Toward(80), {}), 0);
    EXPECT_EQ(w.pointed(), 3);
    EXPECT_EQ(w.Update(true, {0.1f, 0}, {}), 0) << "the stick back near the middle";
    EXPECT_EQ(w.pointed(), 3);
    EXPECT_EQ(w.Update(false, {}, {}), 3);
    EXPECT_FALSE(w.open());
    EXPECT_EQ(w.Update(false, {}, {}), 0) << "one pick per opening";

    EXPECT_EQ(w.Update(true, {}, {}), 0);
    EXPECT_EQ(w.Update(false, {}, {}), 0) << "opened and shut with nothing pointed at";

    w.Update(true, Toward(180), {});
    // Close drops the slot 6 pointed at above, so the release that follows has nothing to report.
    w.Close();
    EXPECT_EQ(w.Update(false, {}, {}), 0) << "shut by the level, nothing picked";
}

TEST(WeaponWheel, TheMouseTravelGathersTowardASlot) {
    WeaponWheel w;
    w.Update(true, {}, {});
    w.Update(true, {}, Toward(260, 0.3f));
    EXPECT_EQ(w.pointed(), 0) << "not far enough yet";
    // Two travels of 0.3 add up to 0.6, past the half radius that a slot needs.
    w.Update(true, {}, Toward(260, 0.3f));
    EXPECT_EQ(w.pointed(), 8);
    for (int i = 0; i < 20; ++i) w.Update(true, {}, Toward(260, 0.3f));
    // With the travel held to length 1, adding 1.5 upward gives about (-0.98, 1.33), which is 323
    // degrees and slot 10. Unheld, the 22 travels would reach 6.6 and the same turn would get no
    // farther than slot 9.
    w.Update(true, {}, Toward(0, 1.5f));
    EXPECT_EQ(w.pointed(), 10) << "the travel is held to the ring, so a turn back shows at once";
    EXPECT_EQ(w.Update(false, {}, {}), 10);
}

}  // namespace
}  // namespace rw
