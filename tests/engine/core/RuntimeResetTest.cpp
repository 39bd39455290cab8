#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace rw::test {
namespace {

// A static hook as a layer above the core holds one; it registers its own clearing.
std::function<int()> gHook;
const bool gHookReset = Runtime::OnReset([] { gHook = nullptr; });

TEST(RuntimeReset, ClearsTheStaticHooksRegisteredWithIt) {
    ASSERT_TRUE(gHookReset);
    gHook = [] { return 1; };
    Runtime::Reset();
    EXPECT_FALSE(gHook);
}

TEST(RuntimeReset, RunsTheRegisteredCallsAfterTheWorldIsCleared) {
    Runtime::Reset();
    Handle<GameObject> seen;
    Handle<GameObject> object(GameObject::Create("Left over"));
    static Handle<GameObject>* probe = nullptr;
    probe = &seen;
    static bool registered = Runtime::OnReset([] {
        if (probe) *probe = Handle<GameObject>(GameObject::Find("Left over"));
    });
    ASSERT_TRUE(registered);
    seen = object;
    Runtime::Reset();
    probe = nullptr;
    EXPECT_FALSE(seen);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace rw::test
