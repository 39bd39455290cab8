// The road keeper's arithmetic: where a point stands to a road, and the steering it hands on.
#include <gtest/gtest.h>

#include "content/story/RoadKeeper.h"
#include "tests/support/SceneTest.h"

namespace rw::test {
namespace {

class RoadKeeperMath : public SceneTest {};

TEST_F(RoadKeeperMath, LocatesAPointBesideABendingRoad) {
    // North 20 m, then east 20 m.
    const std::vector<Vector2> road = {{0, 0}, {0, 20}, {20, 20}};
    struct Case {
        Vector2 point;
        float offset;
        Vector2 direction;
    };
    const Case cases[] = {
        {{2, 5}, 2, {0, 1}}, {{-1.5f, 10}, -1.5f, {0, 1}}, {{10, 23}, -3, {1, 0}}, {{10, 18}, 2, {1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const RoadKeeper::Place p = RoadKeeper::Locate(road, c.point);
        EXPECT_NEAR(p.offset, c.offset, 1e-4f);
        EXPECT_NEAR(p.direction.x, c.direction.x, 1e-4f);
        EXPECT_NEAR(p.direction.y, c.direction.y, 1e-4f);
    }
}

TEST_F(RoadKeeperMath, PassesTheMiddleOfTheRoadByAndSteersBackNearItsEdge) {
    auto* keeper = Obj("Jeep")->AddComponent<RoadKeeper>();  // 6 m road, 1.9 m car, 1.6 m soft edge
    struct Case {
        float player, offset, headingOff, low, high;
    };
    const Case cases[] = {
        {0.7f, 0, 0, 0.7f, 0.7f},  // the middle of the road, on its line: as the player steers
        {1, 0, 11, 0, 0.2f},       // the heading limit eases a turn further off the line
        {-1, 0, 11, -1, -1},       // and lets the turn back through
        {0, 2, 0, -1, -0.2f},      // at the right-hand edge it steers left
        {0, -2, 0, 0.2f, 1},       // and at the left-hand edge right
        {1, 2, 0, -1, 0},          // a player steering off the road there is overruled
        {0, 2, -20, 0, 1},         // already turning back hard: it eases the turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " at " << c.offset << " heading " << c.headingOff);
        const float s = keeper->Steer(c.player, c.offset, c.headingOff);
        EXPECT_GE(s, c.low - 1e-4f);
        EXPECT_LE(s, c.high + 1e-4f);
    }
}

}  // namespace
}  // namespace rw::test
