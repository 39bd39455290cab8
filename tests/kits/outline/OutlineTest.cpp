/*
 * Checks that an outline is visible only while its component is enabled, its object is active and
 * its width is not zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "kits/outline/Outline.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

class OutlineTest : public EngineTest {};

TEST_F(OutlineTest, VisibleOnlyWhileEnabledOnAnActiveObjectWithInk) {
    SceneManager::CreateScene("Test");
    GameObject* deer = GameObject::Create("deer");
    auto* o = deer->AddComponent<Outline>();
    EXPECT_TRUE(o->visible());
    o->SetEnabled(false);
    EXPECT_FALSE(o->visible());
    o->SetEnabled(true);
    deer->SetActive(false);
    EXPECT_FALSE(o->visible());
    deer->SetActive(true);
    // The component and its object are both on again here, so only the width can hide it.
    o->width = 0;
    EXPECT_FALSE(o->visible());
}

}  // namespace
}  // namespace rw::test
