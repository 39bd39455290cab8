/*
 * Checks that world poses stay right when something above them in the hierarchy changes, and that
 * a copied object places its children under its new parent. The first test runs a table of changes
 * on one chain of root, mid and leaf, reading the leaf before and after each. The steps build on
 * one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/core/CoreTestSupport.h"

namespace rw::test {
namespace {

// Compares each component on its own, so a failure shows which one is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// World poses are cached; each step reads the leaf first so that a cache that missed the change
// shows the old pose.
TEST_F(CoreTest, WorldPoseFollowsEveryChangeAbove) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    GameObject* other = GameObject::Create("other");
    other->transform().SetLocalPosition({0, 5, 0});
    leaf->transform().SetLocalPosition({1, 0, 0});
    Transform& t = leaf->transform();
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 position;
        Vector3 scale;
    };
    // The leaf starts at local (1, 0, 0) with its parents at the origin. Each expected pose
    // assumes that the earlier steps have run.
    const Step steps[] = {
        {"root moves",
         [&] {
             root->transform().SetLocalPosition({10, 0, 0});
         },
         {11, 0, 0},
         {1, 1, 1}},
        {"mid scales",
         [&] {
             // The leaf's offset of 1 doubles: 10 + 2 = 12.
             mid->transform().SetLocalScale({2, 2, 2});
         },
         {12, 0, 0},
         {2, 2, 2}},
        {"root turns",
         [&] {
             // A quarter turn about Y takes +X to -Z, so the offset (2, 0, 0) becomes (0, 0, -2).
             root->transform().Rotate({0, 90, 0});
         },
         {10, 0, -2},
         {2, 2, 2}},
        {"mid moves in world",
         [&] {
             mid->transform().SetPosition({0, 0, 0});
         },
         {0, 0, -2},
         {2, 2, 2}},
        {"reparented, local kept", [&] { leaf->SetParent(other, false); }, {1, 5, 0}, {1, 1, 1}},
        {"new parent moves",
         [&] {
             // The leaf now hangs from an unscaled object, so its scale is back to 1 and it rises
             // from 5 to 6.
             other->transform().Translate({0, 1, 0}, Space::World);
         },
         {1, 6, 0},
         {1, 1, 1}},
        {"back under mid, world kept", [&] { leaf->SetParent(mid, true); }, {1, 6, 0}, {2, 2, 2}},
        {"old parent moves",
         [&] {
             // No longer above the leaf, so this must leave it alone. World kept holds the
             // position, while the scale follows mid again and is 2.
             other->transform().SetLocalPosition({50, 0, 0});
         },
         {1, 6, 0},
         {2, 2, 2}},
        {"root to the top",
         [&] {
             // The root was at (10, 0, 0), so it rises by 3 and takes the leaf from 6 to 9.
             root->transform().SetLocalPosition({10, 3, 0});
         },
         {1, 9, 0},
         {2, 2, 2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (void)t.position();
        s.change();
        ExpectNear(t.position(), s.position);
        ExpectNear(t.lossyScale(), s.scale);
    }
}

TEST_F(CoreTest, CopyPlacesItsChildrenFromTheNewRoot) {
    GameObject* source = GameObject::Create("source");
    GameObject* child = GameObject::Create("child", source);
    child->transform().SetLocalPosition({0, 0, 2});
    (void)child->transform().position();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({0, 10, 0});
    // The position given is in world space: the child's (0, 0, 2) turns to +X and lands at 3 + 2 =
    // 5, with the parent's height of 10 not added. Lowering the parent by 10 then takes the child
    // to -10.
    GameObject* copy = GameObject::CreateFrom(*source, {3, 0, 0}, Quaternion::Euler(0, 90, 0), parent);
    Transform* copied = copy->transform().Find("child");
    ASSERT_NE(copied, nullptr);
    ExpectNear(copied->position(), {5, 0, 0});
    parent->transform().SetLocalPosition({0, 0, 0});
    ExpectNear(copied->position(), {5, -10, 0});
}

}  // namespace
}  // namespace rw::test
