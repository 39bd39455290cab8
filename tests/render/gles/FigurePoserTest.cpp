/*
 * Checks which pose name and time FigurePoser::Of picks for a drawn model. The pose can come from
 * an Animator on a parent, an Animation beside the renderer, the state of a flock bird, or the
 * renderer's own hint when nothing overrules it. The tests build a small object tree, run frames
 * so the components can act, and then ask for the pose again. Animator triggers and flight need
 * frames before they show, while a clip shows as soon as Play returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/FigureArt.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/MeshRenderer.h"
#include "kits/flock/Flock.h"
#include "render/gles/FigurePoser.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

struct PoseFixture : test::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("t");
    }
};

// Builds a controller whose states are each entered by a trigger of the same name, so a test can
// call SetTrigger with the state it wants. Idle holds until a trigger comes.
std::shared_ptr<const AnimatorController> Moves() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* s : {"Idle", "Walking", "Aimed", "Dead"}) {
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses, not letters.
        c->states.push_back({s, "", 1, std::string(s) != "Dead", {}});
        c->transitions.push_back({"", s, s, 1, true});
    }
    c->defaultState = "Idle";
    return c;
}

// A deer-like figure: the animator on the body, the drawn model a child of it.
TEST_F(PoseFixture, AnimatorStatesPoseTheModelBelowThem) {
    struct Case {
        const char* trigger;
        const char* pose;
    };
    // Without a trigger the default Idle state decides. Aimed expects the idle pose, and Dead is
    // read one frame after its trigger, so the deer is still falling.
    const Case cases[] = {{nullptr, "idle"}, {"Walking", "walk"}, {"Aimed", "idle"}, {"Dead", "fall"}};
    for (const Case& c : cases) {
        GameObject* body = GameObject::Create("Deer");
        auto* animator = body->AddComponent<Animator>();
        animator->SetController(Moves());
        // The renderer sits on a child, so the poser has to look above the model to find the
        // animator.
        auto* model = GameObject::Create("Model", body)->AddComponent<MeshRenderer>();
        model->mesh = FigureArt::Get("Deer");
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
    clips->clips = {{"falling", 1, WrapMode::Loop}, {"FallingToHitTheFloor", 0.6f, WrapMode::Once}};
    auto* model = modelObject->AddComponent<MeshRenderer>();
    model->mesh = FigureArt::Get("Duck");
    model->pose = "flap";
    Runtime::Frame();
    // Clips are attached but none has been played, so the hint still stands.
    EXPECT_EQ(FigurePoser::Of(*model, *modelObject).name, "flap");
    clips->Play("falling");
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

// Shot, a deer goes down over the fall's length from the moment it was hit, then lies still.
TEST_F(PoseFixture, AShotDeerFallsThenLies) {
    GameObject* body = GameObject::Create("Deer");
    auto* animator = body->AddComponent<Animator>();
    animator->SetController(Moves());
    auto* model = GameObject::Create("Model", body)->AddComponent<MeshRenderer>();
    model->mesh = FigureArt::Get("Doe");
    // Half a minute's worth of nothing is not needed: thirty idle frames are enough to expose a
    // fall clocked from the deer's creation instead of from the hit.
    Runtime::Frames(30);
    animator->SetTrigger("Dead");
    Runtime::Frame();
    // Starts below any real pose time, so a first sample at 0 still counts as progress.
    float last = -1;
    int falling = 0;
    for (int i = 0; i < 120; ++i) {
        const FigurePoser::Pose p = FigurePoser::Of(*model, *model->gameObject());
        if (p.name == "fall") {
            // Strict growth also catches a fall that starts over after the deer has lain down.
            EXPECT_GT(p.time, last);
            EXPECT_LT(p.time, FigureArt::kDeerFallSeconds);
            last = p.time;
            ++falling;
        } else {
            EXPECT_EQ(p.name, "dead") << "frame " << i;
            EXPECT_GT(falling, 0) << "lay down without falling";
        }
        Runtime::Frame();
    }
    EXPECT_GT(falling, 10);
    EXPECT_EQ(FigurePoser::Of(*model, *model->gameObject()).name, "dead");
}

// A flock duck sent to a spot glides in, brakes over the last metres, sits, and climbs away when
// the spot lets it go.
TEST_F(PoseFixture, ADuckGlidesInBrakesSitsAndTakesOff) {
    GameObject* tmpl = GameObject::CreateTemplate("Duck");
    auto* drawn = GameObject::Create("Model", tmpl)->AddComponent<MeshRenderer>();
    drawn->mesh = FigureArt::Get("Duck");
    GameObject* fo = GameObject::Create("Flock");
    fo->transform().SetPosition({0, 10, 0});
    auto* flock = fo->AddComponent<FlockController>();
    flock->birdTemplate = tmpl;
    flock->childAmount = 1;
    flock->roamingArea = {20, 3, 20};
    GameObject* so = GameObject::Create("Spot");
    so->transform().SetPosition({0, 0, 30});
    auto* spot = so->AddComponent<LandingSpot>();
    // The flock is fully set up before this frame, in which it makes its one bird from the
    // template.
    Runtime::Frame();
    ASSERT_EQ(flock->memberCount(), 1);
    FlockMember* bird = flock->members().front();
    // Looked up on the bird itself, since the renderer made above belongs to the template.
    const MeshRenderer* model = bird->gameObject()->GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(model);
    bird->LandOn(spot);
    std::vector<std::string> seen;
    // Records a pose only when it differs from the last one, so the list gives the order of poses
    // and not their length.
    auto note = [&] {
        const std::string pose(FigurePoser::Of(*model, *model->gameObject()).name);
        if (seen.empty() || seen.back() != pose) seen.push_back(pose);
    };
    // The cap of 900 frames ends the loop for a bird that does not land, and the comparison at the
    // end then fails.
    for (int i = 0; i < 900 && bird->state() != FlockMember::State::Landed; ++i) {
        note();
        if (seen.back() == "land") {
            EXPECT_LT(Vector3::Distance(bird->transform().position(), so->transform().position()),
                      FigurePoser::kLandingDistance + 0.5f);
        }
        Runtime::Frame();
    }
    // The loop stops as soon as the state is Landed, before noting it, so this call is what
    // records the sitting pose.
    note();
    bird->TakeOff();
    Runtime::Frame();
    note();
    EXPECT_EQ(seen, (std::vector<std::string>{"glide", "land", "sit", "takeoff"}));
}

}  // namespace
}  // namespace rw
