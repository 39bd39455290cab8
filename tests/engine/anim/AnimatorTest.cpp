/*
 * Drives an Animator through a small state machine frame by frame and compares the state it
 * reports, and the events its hooks write, with what is expected. figure() builds the common
 * setup: three states that share one RecordingHook, and transitions fired by a trigger or by exit
 * time. A test assigns the controller, sets triggers and then runs frames, because triggers and
 * hooks act in the frame step and not in the call. Further tests cover Validate, copies of a
 * template, the IK pass and a time scale of zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        Log::Clear();
    }
    void TearDown() override { EngineTest::TearDown(); }
};

// Writes "enter X" / "exit X" into a shared list; counts its own calls to show each animator has a copy.
class RecordingHook : public StateHook {
    RW_STATE_HOOK(RecordingHook)
public:
    explicit RecordingHook(std::vector<std::string>* out) : out_(out) {}
    int calls = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        ++calls;
        out_->push_back("enter " + s.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        ++calls;
        out_->push_back("exit " + s.name);
    }

private:
    // Not owned: the list is a local of the test and has to stay alive while frames still run the
    // hooks. A copied hook copies the pointer, so copies write into the same list.
    std::vector<std::string>* out_;
};

// Builds a fresh controller on each call, so a test may edit states or transitions without
// touching another's. No default state is named; the tests expect the machine to start in Idle,
// the first in the list.
std::shared_ptr<AnimatorController> figure(std::vector<std::string>* events) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "figure";
    auto hook = std::make_shared<RecordingHook>(events);
    c->states = {
        {"Idle", "calm", 1.0f, true, {hook}},
        {"Talk", "speaking", 2.0f, true, {hook}},
        {"ExcitedJump", "speaking", 0.5f, false, {hook}},
    };
    // Fields run from, to, trigger, exit time. An empty from matches whichever state is current.
    // An empty trigger leaves the move to the exit time, counted in lengths of the state: 1.0 on
    // the 0.5 s jump is 0.5 s.
    c->transitions = {
        {"", "Talk", "Talk"},
        {"", "Idle", "Idle"},
        {"", "ExcitedJump", "ExcitedJump"},
        {"ExcitedJump", "Idle", "", 1.0f},  // back to idle once the jump has played
    };
    return c;
}

TEST_F(AnimatorTest, TriggerChangesStateAndTagAndHooksFireOnEnterAndExit) {
    std::vector<std::string> events;
    auto* a = GameObject::Create("father")->AddComponent<Animator>();
    a->SetController(figure(&events));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // The state already reads as Idle before a frame has run, but its enter hook waits for this
    // first step.
    Runtime::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle"}));

    a->SetTrigger("Talk");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "triggers act in the Animation phase";
    Runtime::Frame();
    AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(s.IsName("Talk"));
    EXPECT_TRUE(s.IsTag("speaking"));
    EXPECT_FALSE(s.IsTag("calm"));
    EXPECT_FLOAT_EQ(s.normalizedTime, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Talk"}));

    Runtime::Frames(60);  // one second into a two-second state
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ExitTimeTransitionReturnsAfterTheStateHasPlayed) {
    std::vector<std::string> events;
    auto* a = GameObject::Create("player")->AddComponent<Animator>();
    a->SetController(figure(&events));
    a->SetTrigger("ExcitedJump");
    Runtime::Frame();  // enters Idle, then the trigger moves it on in the same step
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("ExcitedJump"));
    // The jump lasts 0.5 s, or 30 frames. The entering frame adds no time, so 29 more reach 29/30
    // and the state holds; two more pass 30/30 and the exit transition fires. Stopping one frame
    // short of the boundary and one past it keeps float rounding out of the result.
    Runtime::Frames(29);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("ExcitedJump"));
    Runtime::Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(events.back(), "enter Idle");
}

TEST_F(AnimatorTest, UnusedTriggerIsDroppedAfterOneStep) {
    std::vector<std::string> events;
    auto c = figure(&events);
    // With named sources, the Idle trigger is known but can act just from Talk. If it stayed set,
    // it would send the machine back to Idle once Talk was reached, and the last check would fail.
    c->transitions = {{"Idle", "Talk", "Talk"}, {"Talk", "Idle", "Idle"}};
    auto* a = GameObject::Create("dog")->AddComponent<Animator>();
    a->SetController(c);
    Runtime::Frame();
    a->SetTrigger("Idle");  // no transition from Idle listens for it
    Runtime::Frame();
    a->SetTrigger("Talk");
    Runtime::Frame();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Talk"));
    Runtime::Frames(5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Talk")) << "the old Idle trigger must not fire later";
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsTheCurrentStateUnlessAllowed) {
    std::vector<std::string> events;
    auto c = figure(&events);
    auto* a = GameObject::Create("deer")->AddComponent<Animator>();
    a->SetController(c);
    Runtime::Frame();
    a->SetTrigger("Idle");
    Runtime::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle"}));

    auto again = figure(&events);
    // Index 1 is the any-state transition to Idle in figure(), so reordering that list would
    // change what is tested here.
    again->transitions[1].canTransitionToSelf = true;
    // A new controller starts over in its default state, which gives the first "enter Idle" in the
    // list below.
    a->SetController(again);
    events.clear();
    Runtime::Frame();
    a->SetTrigger("Idle");
    Runtime::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Idle"}));
}

TEST_F(AnimatorTest, UnknownTriggerWarnsAndChangesNothing) {
    std::vector<std::string> events;
    auto* a = GameObject::Create("father")->AddComponent<Animator>();
    a->SetController(figure(&events));
    Log::SetEcho(false);
    a->SetTrigger("Dispersed");
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("no trigger 'Dispersed'"));
    EXPECT_FALSE(a->IsTriggerSet("Dispersed"));
}

TEST_F(AnimatorTest, SwitchedOffFigureHoldsAndRestartsInTheDefaultState) {
    std::vector<std::string> events;
    GameObject* go = GameObject::Create("player");
    auto* a = go->AddComponent<Animator>();
    a->SetController(figure(&events));
    a->SetTrigger("Talk");
    Runtime::Frame();
    go->SetActive(false);
    Runtime::Frames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Talk"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0) << "held while switched off";
    a->SetTrigger("Talk");  // set while off, as a figure's own script does when switched on
    go->SetActive(true);
    Runtime::Frame();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Talk"));
    // No "exit Talk" stands between the two runs: switching the object off drops the state without
    // calling its exit hook. The restart enters Idle first, then the trigger set while off moves
    // it to Talk in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Talk", "enter Idle", "exit Idle",
                                                "enter Talk"}));
}

TEST_F(AnimatorTest, CopiesFromATemplatePlayTheirOwnHooks) {
    std::vector<std::string> events;
    GameObject* tmpl = GameObject::CreateTemplate("deer");
    tmpl->AddComponent<Animator>()->SetController(figure(&events));
    GameObject* one = GameObject::CreateFrom(*tmpl, {}, {});
    GameObject* two = GameObject::CreateFrom(*tmpl, {}, {});
    one->GetComponent<Animator>()->SetTrigger("Talk");
    Runtime::Frame();
    EXPECT_TRUE(one->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Talk"));
    EXPECT_TRUE(two->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // The template adds no event of its own; if it ran as well, its entry of Idle would make five.
    EXPECT_EQ(events.size(), 4u);  // two entries of Idle, one exit, one entry of Talk
}

TEST_F(AnimatorTest, ValidateNamesTheFault) {
    struct Case {
        const char* what;
        void (*edit)(AnimatorController&);
        // A fragment of the message, looked up with find, so the wording around it may change
        // without breaking the case.
        const char* expected;
    };
    const Case cases[] = {
        {"unknown target",
         [](AnimatorController& c) {
             c.transitions.push_back({"", "Swim", "Swim"});
         },
         "to unknown state 'Swim'"},
        {"unknown source",
         [](AnimatorController& c) {
             c.transitions.push_back({"Run", "Idle", "Idle"});
         },
         "from unknown state 'Run'"},
        {"bad default", [](AnimatorController& c) { c.defaultState = "Sit"; }, "default state 'Sit'"},
        {"zero length", [](AnimatorController& c) { c.states[0].length = 0; }, "'Idle' has length <= 0"},
        {"duplicate", [](AnimatorController& c) { c.states.push_back(c.states[0]); }, "'Idle' appears twice"},
        {"no condition",
         [](AnimatorController& c) {
             c.transitions.push_back({"", "Idle", ""});
         },
         "neither a trigger nor a from state"},
    };
    std::vector<std::string> events;
    // An empty string means no fault was found. Checking the unedited controller first shows that
    // a message in the loop comes from the edit alone.
    EXPECT_EQ(figure(&events)->Validate(), "");
    for (const auto& k : cases) {
        auto c = figure(&events);
        k.edit(*c);
        EXPECT_NE(c->Validate().find(k.expected), std::string::npos) << k.what << ": " << c->Validate();
    }
}

// Puts both hands on markers, as a rider's hands go to the handlebars.
class HandsOnMarkers : public Component, public AnimatorIKHandler {
    RW_COMPONENT(HandsOnMarkers)
public:
    Handle<GameObject> leftHandle;
    int passes = 0;
    void OnAnimatorIK(Animator& a, int) override {
        ++passes;
        if (leftHandle) {
            a.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
            a.SetIKPosition(AvatarIKGoal::LeftHand, leftHandle->transform().position());
        }
    }
};

TEST_F(AnimatorTest, IkPassPlacesHandGoalsEveryFrameAndClearsThemWhenNobodySetsThem) {
    std::vector<std::string> events;
    GameObject* rider = GameObject::Create("rider");
    auto* a = rider->AddComponent<Animator>();
    a->SetController(figure(&events));
    auto* ik = rider->AddComponent<HandsOnMarkers>();
    GameObject* marker = GameObject::Create("bar");
    marker->transform().SetPosition({1, 2, 3});
    ik->leftHandle = marker;
    Runtime::Frames(2);
    EXPECT_EQ(ik->passes, 2);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::LeftHand), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);

    // Disabling the handler stops the calls, so passes stays at 2. The weight of 1 from the frame
    // before must not linger: a goal has to be set again in each pass to keep its weight.
    ik->SetEnabled(false);
    Runtime::Frame();
    EXPECT_EQ(ik->passes, 2);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
}

TEST_F(AnimatorTest, PausedGameHoldsTheState) {
    std::vector<std::string> events;
    auto* a = GameObject::Create("player")->AddComponent<Animator>();
    a->SetController(figure(&events));
    a->SetTrigger("ExcitedJump");
    Runtime::Frame();
    Time::SetTimeScale(0);
    // 120 frames are 2 s at normal speed, four times the jump's 0.5 s, so without the pause the
    // figure would have returned to Idle long before.
    Runtime::Frames(120);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("ExcitedJump"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

}  // namespace
}  // namespace rw::test
