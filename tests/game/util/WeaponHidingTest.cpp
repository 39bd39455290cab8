/*
 * Checks how a weapon mesh is shown or hidden, by the animator state's tag through WeaponHide and
 * by a timed HiderInTime. Both act on the same MeshRenderer, and the timed hide also clears the
 * rule's turned flag so the tag cannot show the mesh again.
 */
#include "engine/anim/Anim.h"
#include "engine/visual/MeshRenderer.h"
#include "game/util/HiderInTime.h"
#include "game/util/WeaponHide.h"
#include "tests/game/util/UtilTestSupport.h"

namespace rw::test {
namespace {

class WeaponHidingTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "hunter";
        // Only Aim carries the tag the rule looks for, so entering Climb hides the mesh.
        controller->states = {{"Aim", "armed", 1, true, {}}, {"Climb", "", 1, true, {}}};
        controller->transitions = {{"", "Climb", "Climb"}, {"", "Aim", "Aim"}};
        animator = GameObject::Create("hunter")->AddComponent<Animator>();
        animator->SetController(controller);
        GameObject* gun = GameObject::Create("Rifle");
        mesh = gun->AddComponent<MeshRenderer>();
        rule = gun->AddComponent<WeaponHide>();
        rule->animator = animator;
        rule->tag = "armed";
        hider = gun->AddComponent<HiderInTime>();
    }
    Animator* animator = nullptr;
    MeshRenderer* mesh = nullptr;
    WeaponHide* rule = nullptr;
    HiderInTime* hider = nullptr;
};

TEST_F(WeaponHidingTest, MeshFollowsTheAnimatorTagWhileTurned) {
    Runtime::Frames(2);
    EXPECT_TRUE(mesh->enabled());
    animator->SetTrigger("Climb");
    Runtime::Frames(2);
    EXPECT_FALSE(mesh->enabled());
    animator->SetTrigger("Aim");
    Runtime::Frames(2);
    EXPECT_TRUE(mesh->enabled());
}

// The restore at 60 frames does not cancel the pending hide: the mesh is still visible 118 frames
// after hide(2) and hidden by frame 121. It stays hidden for 3 s more, until a second restore
// turns the rule back on.
TEST_F(WeaponHidingTest, HideThenRestoreAfterOneSecondLeavesTheMeshHiddenFromTwoSeconds) {
    Runtime::Frame();
    hider->hide(2);
    EXPECT_TRUE(Log::Contains("hide"));
    Runtime::Frames(framesFor(1));
    hider->restore();
    Runtime::Frames(framesFor(1) - 2);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(rule->turned);
    Runtime::Frames(3);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(rule->turned);
    Runtime::Frames(framesFor(3));
    EXPECT_FALSE(mesh->enabled()) << "the tagged state would show it, but the rule is off";
    hider->restore();
    Runtime::Frame();
    EXPECT_TRUE(mesh->enabled());
}

}  // namespace
}  // namespace rw::test
