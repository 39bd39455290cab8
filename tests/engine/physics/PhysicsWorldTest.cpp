// The Bullet wrapper on its own: ids, ray casts and closest points, with no scene objects involved.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace rw {
namespace {

using Motion = PhysicsWorld::Motion;

// Describes a body by shape, place and layer and leaves the other fields at their defaults, so
// each test states only what it checks.
PhysicsWorld::BodyDesc At(PhysicsShape shape, Vector3 position, int layer = 0) {
    PhysicsWorld::BodyDesc d;
    d.shape = shape;
    d.position = position;
    d.layer = layer;
    return d;
}

TEST(PhysicsWorld, RemovedIdStaysGoneWhenItsSlotIsReused) {
    PhysicsWorld world;
    auto first = world.Add(At(PhysicsShape::Sphere(1), {0, 0, 5}));
    world.Remove(first);
    auto second = world.Add(At(PhysicsShape::Sphere(1), {0, 0, 5}));
    // The slot is the same again, so the id must carry more than the slot for the old one to be
    // told apart.
    EXPECT_EQ(first.slot, second.slot);
    EXPECT_FALSE(world.Contains(first));
    EXPECT_TRUE(world.Contains(second));
    world.Remove(first);  // a stale id changes nothing
    EXPECT_TRUE(world.Contains(second));
    EXPECT_EQ(world.bodyCount(), 1u);
}

TEST(PhysicsWorld, RayReportsNearestBodyInMaskAndItsDistance) {
    PhysicsWorld world;
    auto nearBody = world.Add(At(PhysicsShape::Box({2, 2, 2}), {0, 0, 5}, 3));
    auto farBody = world.Add(At(PhysicsShape::Box({2, 2, 2}), {0, 0, 10}, 4));
    PhysicsWorld::RayHit hit;
    // The direction has length 2, yet the distance must come back as 4 m, the box's front face at
    // 5 - 1: directions need not be unit length.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 2}, 100, PhysicsWorld::kAllLayers, false, hit));
    EXPECT_EQ(hit.body, nearBody);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 4, false, hit));
    EXPECT_EQ(hit.body, farBody);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // The far box's face is at 10 - 1 = 9, so a ray of 8.5 m ends before it.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 8.5f, 1u << 4, false, hit));
    // A zero direction cannot be normalised and must count as a miss.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 100, PhysicsWorld::kAllLayers, false, hit));
}

TEST(PhysicsWorld, ClosestPointOnEachShape) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
    mesh->indices = {0, 1, 2};
    struct Case {
        const char* name;
        PhysicsShape shape;
        Vector3 query, expected;
    };
    // Box sizes are full extents, so {2, 4, 2} reaches 1, 2 and 1 from the centre. A capsule's
    // height includes its caps: height 3 puts the tip at 1.5. A point inside a box is its own
    // closest point. The last capsule argument picks the axis, 0 being X.
    const Case cases[] = {
        {"box outside", PhysicsShape::Box({2, 4, 2}), {5, 1, 0}, {1, 1, 0}},
        {"box corner", PhysicsShape::Box({2, 4, 2}), {5, 5, 5}, {1, 2, 1}},
        {"box inside", PhysicsShape::Box({2, 4, 2}), {0.5f, -1, 0}, {0.5f, -1, 0}},
        {"sphere", PhysicsShape::Sphere(2), {0, 6, 0}, {0, 2, 0}},
        {"capsule side", PhysicsShape::Capsule(0.5f, 3), {4, 0.7f, 0}, {0.5f, 0.7f, 0}},
        {"capsule cap", PhysicsShape::Capsule(0.5f, 3), {0, 9, 0}, {0, 1.5f, 0}},
        {"capsule along X", PhysicsShape::Capsule(0.5f, 3, 0), {9, 0, 0}, {1.5f, 0, 0}},
        {"mesh face", PhysicsShape::Mesh(mesh), {0, 3, 0}, {0, 0, 0}},
        {"mesh edge", PhysicsShape::Mesh(mesh), {0, 1, -4}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        // These queries are in the shape's own space; the body's pose comes in only with the world
        // query below.
        Vector3 p = ShapeGeometry::ClosestPoint(c.shape, c.query);
        EXPECT_NEAR(Vector3::Distance(p, c.expected), 0.0f, 1e-4f) << c.name;
    }
    PhysicsWorld world;
    // The box is offset from its body's origin, so the turn must move its centre as well as its
    // sides.
    auto turned = world.Add(At(PhysicsShape::Box({2, 2, 2}, {0, 1, 0}), {10, 0, 0}));
    world.SetPose(turned, {10, 0, 0}, Quaternion::AngleAxis(90, Vector3::forward()));
    // Center (0,1,0) turned 90 degrees about Z lies at (-1,0,0) from the origin: the box spans x 8..10.
    Vector3 p = world.ClosestPoint(turned, {20, 0, 0});
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    // Asked from the other side, the nearest face is x = 8, which confirms the width as well as
    // the place.
    EXPECT_NEAR(world.ClosestPoint(turned, {0, 0, 0}).x, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace rw
