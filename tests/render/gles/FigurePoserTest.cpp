/*
 * Checks which pose name FigurePoser::Of picks for a drawn model, given the components on it and
 * above it. An Animator on a parent decides by its current state, a legacy Animation on the model
 * by the clip last played, and a model with neither keeps the hint in its renderer's pose field.
 * The runtime must step between a trigger and the query, because the animator changes state during
 * a frame. The moving poses also carry a time, which the last test compares across frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/art/FigureArt.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/MeshRenderer.h"
#include "render/gles/FigurePoser.h"

namespace rw {
namespace {

struct PoseFixture : ::testing::Test {
    void SetUp() override { SceneManager::CreateScene("t"); }
    void TearDown() override { Runtime::Reset(); }
};

// A controller in which each state is entered by a trigger of its own name, so a test only has to
// name the state it wants.
std::shared_ptr<const AnimatorController> Moves() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* s : {"Idle", "Walking", "Aimed", "Dead"}) {
        c->states.push_back({s, "", 1, std::string(s) != "Dead", {}});
        c->transitions.push_back({"", s, s, 1, true});
    }
    c->defaultState = "Idle";
    return c;
}

// A deer-like figure: the animator on the body, the drawn model a child of it.
TEST_F(PoseFixture, AnimatorStatesPoseTheModelBelowThem) {
    struct Case { const char* trigger; const char* pose; };
    // Idle and Aimed both give the idle pose, and the case without a trigger tests the default
    // state.
    const Case cases[] = {{nullptr, "idle"}, {"Walking", "walk"}, {"Aimed", "idle"}, {"Dead", "dead"}};
    for (const Case& c : cases) {
        GameObject* body = GameObject::Create("Deer");
        auto* animator = body->AddComponent<Animator>();
        animator->SetController(Moves());
        auto* model = GameObject::Create("Model", body)->AddComponent<MeshRenderer>();
        model->mesh = FigureArt::Get("Deer");
        // Because the hint says walk, the idle and dead cases can pass only if the state wins over
        // it.
        model->pose = "walk";  // the template's hint, overruled by the state
        Runtime::Frame();
        if (c.trigger) {
            animator->SetTrigger(c.trigger);
            Runtime::Frame();
        }
        EXPECT_EQ(FigurePoser::Of(*model, *model->gameObject()).name, c.pose) << (c.trigger ? c.trigger : "none");
        GameObject::Destroy(body);
        Runtime::Frame();
    }
}

TEST_F(PoseFixture, AShotBirdFallsThenLiesAndAPlainFigureKeepsItsHint) {
    GameObject* bird = GameObject::Create("Duck");
    GameObject* modelObject = GameObject::Create("Model", bird);
    auto* clips = modelObject->AddComponent<Animation>();
    // The second clip plays once for 0.6 s, while the 120 frames stepped below last 2 s, so the
    // pose is read well after its end.
    clips->clips = {{"falling", 1, WrapMode::Loop}, {"FallingToHitTheFloor", 0.6f, WrapMode::Once}};
    auto* model = modelObject->AddComponent<MeshRenderer>();
    model->mesh = FigureArt::Get("Duck");
    model->pose = "flap";
    Runtime::Frame();
    EXPECT_EQ(FigurePoser::Of(*model, *modelObject).name, "flap");
    clips->Play("falling");
    // No frame is stepped after Play: the pose follows the clip at once.
    EXPECT_EQ(FigurePoser::Of(*model, *modelObject).name, "fall");
    clips->Play("FallingToHitTheFloor");
    Runtime::Frames(120);  // long after the clip has ended: still lying
    EXPECT_EQ(FigurePoser::Of(*model, *modelObject).name, "dead");

    // Loops run on game time, so two frames apart the stride has moved on.
    auto* walker = GameObject::Create("Father")->AddComponent<MeshRenderer>();
    walker->mesh = FigureArt::Get("Father");
    walker->pose = "walk";
    const FigurePoser::Pose a = FigurePoser::Of(*walker, *walker->gameObject());
    Runtime::Frames(2);
    const FigurePoser::Pose b = FigurePoser::Of(*walker, *walker->gameObject());
    EXPECT_EQ(a.name, "walk");
    EXPECT_GT(b.time, a.time);
}

}  // namespace
}  // namespace rw
