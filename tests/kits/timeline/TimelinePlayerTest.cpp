// A track played on scene objects, stepped by the frame loop at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "kits/timeline/Timeline.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// One recorded callback. The order of the entries is the order of the calls, and the frame tells
// when each one came.
struct Fired {
    std::string what;
    int frame;
};

// Builds a small scene in which the player sits on CutScene6 under a parent, with Father as its
// child and the camera and Ducks outside it. A test sets the track and binds its steps first, then
// switches cutScene on to start the play and steps it with Frames().
class TimelinePlayerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        root = GameObject::Create("CutScenes");
        cutScene = GameObject::Create("CutScene6", root);
        // Switched off before the player is added, so that nothing plays until a test has set the
        // track and its bindings.
        cutScene->SetActive(false);
        player = cutScene->AddComponent<TimelinePlayer>();
        camera = GameObject::Create("CutSceneCamera");
        father = GameObject::Create("Father", cutScene);
        ducks = GameObject::Create("Ducks");
        ducks->SetActive(false);
    }
    // Steps named in `names` write themselves to `fired` with the frame number they ran in.
    void BindRecording(const std::vector<std::string>& names) {
        // The name is captured by copy because the callback outlives this loop, and the vector is
        // often a temporary of the caller.
        for (const std::string& n : names) player->BindStep(n, [this, n] { fired.push_back({n, frame}); });
        player->SetFigureTriggerHook([this](GameObject& figure, const std::string& trigger) {
            fired.push_back({figure.name() + "." + trigger, frame});
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so callbacks see the number of the frame they are in;
            // the first is 1.
            ++frame;
            Runtime::Frame();
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Fired& f : fired) out.push_back(f.what);
        return out;
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        // Each match adds 1, as the comparison is a bool.
        for (const Fired& f : fired) n += f.what == what;
        return n;
    }

    // The Duck Hunting ending in miniature: lines, a figure's trigger, a switch and the end.
    static std::shared_ptr<TimelineTrack> Conversation() {
        // Each call builds a new track, so a test can add events to its own without affecting the
        // others.
        auto t = std::make_shared<TimelineTrack>();
        t->name = "Conversation";
        t->duration = 3;
        t->endStep = "CutScene_end";
        t->AddStep(0.5f, "ShowFatherText");
        t->AddTrigger(0.5f, "Father", "Talk");
        t->AddStep(1.0f, "ShowPlayerText");
        t->AddActivate(1.5f, "Ducks", true);
        // Two steps share this moment to show that ties fire in the order they were added.
        t->AddStep(2.0f, "ExcitedPlayerText");
        t->AddStep(2.0f, "BlackScreen");
        t->cameraObject = "CutSceneCamera";
        t->AddCameraKey(0, {0, 2, -6}, Quaternion::identity());
        // The last key comes a second before the track's end, which leaves time to see the camera
        // hold its pose.
        t->AddCameraKey(2, {4, 2, -6}, Quaternion::Euler(0, 90, 0));
        return t;
    }

    GameObject* root = nullptr;
    GameObject* cutScene = nullptr;
    GameObject* camera = nullptr;
    GameObject* father = nullptr;
    GameObject* ducks = nullptr;
    TimelinePlayer* player = nullptr;
    std::vector<Fired> fired;
    int frame = 0;
};

// The steps of Conversation() only. Father's trigger is recorded through the figure hook, and the
// Ducks switch leaves no record, so a full play gives six entries.
const std::vector<std::string> kSteps = {"ShowFatherText", "ShowPlayerText", "ExcitedPlayerText", "BlackScreen",
                                         "CutScene_end"};

TEST_F(TimelinePlayerTest, FiresEachEventOnceInOrderAtItsFrame) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    Frames(300);  // five seconds: well past the end

    const std::vector<std::string> order = {"ShowFatherText",    "Father.Talk", "ShowPlayerText",
                                            "ExcitedPlayerText", "BlackScreen", "CutScene_end"};
    // Has to stop the test on a mismatch, since the loop below indexes the six expected frames by
    // position.
    ASSERT_EQ(Names(), order);
    // 1/60 s frames: the event at t fires in frame round(60 t) counted from the first Update.
    const int expectedFrame[] = {30, 30, 60, 120, 120, 180};
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i].frame, expectedFrame[i]) << fired[i].what;
    EXPECT_TRUE(ducks->activeSelf());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(Log::Contains("not bound"));
}

TEST_F(TimelinePlayerTest, MovesTheCameraAlongItsKeysAndHoldsAfterTheLast) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    Frames(60);  // t = 1: halfway between the keys
    // Half of the way from x 0 to x 4, and below half of the turn from 0 to 90 degrees.
    EXPECT_NEAR(camera->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45.0f, 0.05f);
    Frames(120);  // t = 3: past the last key
    EXPECT_NEAR(camera->transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 0.05f);
}

TEST_F(TimelinePlayerTest, HoldsWhileTheTimeScaleIsZero) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    // Twenty frames are a third of a second, short of the first event at 0.5 s.
    Frames(20);
    Time::SetTimeScale(0);
    Frames(600);
    EXPECT_TRUE(fired.empty());
    EXPECT_NEAR(player->time(), 20 / 60.0f, 1e-4f);
    Time::SetTimeScale(1);
    Frames(10);
    ASSERT_EQ(Names(), (std::vector<std::string>{"ShowFatherText", "Father.Talk"}));
    // The test's counter includes the paused frames and the timeline doesn't: 20 + 600 + 10 = 630,
    // of which 30 played, and 30 / 60 is 0.5 s.
    EXPECT_EQ(fired[0].frame, 630);
}

TEST_F(TimelinePlayerTest, StopsWithItsObjectAndReplaysFromTheStartWhenSwitchedOnAgain) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    // 70 frames are about 1.17 s: past the two events at 0.5 s and the step at 1.0 s, before the
    // Ducks switch at 1.5 s.
    Frames(70);
    ASSERT_EQ(Names().size(), 3u);
    root->SetActive(false);  // the parent going off takes the player with it
    Frames(300);
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_FALSE(player->isPlaying());

    fired.clear();
    // The cut-scene's own flag was never cleared, so switching the parent on is enough to make it
    // active and start a new play.
    root->SetActive(true);
    Frames(300);
    EXPECT_EQ(CountOf("ShowFatherText"), 1);
    EXPECT_EQ(CountOf("CutScene_end"), 1);
    // All six entries, not just the three that were left, show that the replay began at time zero.
    EXPECT_EQ(Names().size(), 6u);
}

TEST_F(TimelinePlayerTest, AStepThatSwitchesItsOwnCutSceneOffEndsThePlay) {
    auto t = Conversation();
    t->AddStep(1.0f, "CutScene_end");  // same moment as ShowPlayerText, written after it
    player->track = t;
    // CutScene_end is left out here because it gets its own callback below, which also switches
    // the parent off.
    BindRecording({"ShowFatherText", "ShowPlayerText", "ExcitedPlayerText", "BlackScreen"});
    player->BindStep("CutScene_end", [this] {
        fired.push_back({"CutScene_end", frame});
        // This runs while the player is still firing its events, so the player must cope with
        // being switched off from inside a callback. Nothing after it may fire: neither the Ducks
        // switch at 1.5 s nor the track's own end step at 3 s.
        root->SetActive(false);
    });
    cutScene->SetActive(true);
    Frames(300);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ShowFatherText", "Father.Talk", "ShowPlayerText", "CutScene_end"}));
    EXPECT_FALSE(ducks->activeSelf());
}

TEST_F(TimelinePlayerTest, SkipFiresTheEndOnceAndAppliesTheRemainingSwitches) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    // 40 frames are about 0.67 s, so only the two events at 0.5 s have fired.
    Frames(40);
    player->SkipToEnd();
    // The second call must find the play already over; otherwise CutScene_end would be recorded
    // twice.
    player->SkipToEnd();
    Frames(300);
    // The steps skipped over don't run, but the state they would leave behind does arrive: the
    // Ducks are on and the camera is at its last key.
    EXPECT_EQ(Names(), (std::vector<std::string>{"ShowFatherText", "Father.Talk", "CutScene_end"}));
    EXPECT_TRUE(ducks->activeSelf());
    EXPECT_NEAR(camera->transform().position().x, 4.0f, 1e-4f);
    EXPECT_FALSE(player->isPlaying());

    // A play that already ended has nothing left to skip.
    fired.clear();
    player->SkipToEnd();
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimelinePlayerTest, StopEndsThePlayWithoutItsEnd) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    Frames(40);
    // Unlike SkipToEnd, this neither fires the end step nor switches the cut-scene's object.
    player->Stop();
    Frames(300);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ShowFatherText", "Father.Talk"}));
    EXPECT_TRUE(cutScene->activeSelf());
}

TEST_F(TimelinePlayerTest, FindsBoundObjectsFirstAndWarnsOfMissingOnes) {
    auto t = std::make_shared<TimelineTrack>();
    t->name = "Lookups";
    t->duration = 1;
    // The scene also holds an object really called Ducks, so only the binding can decide which of
    // the two is switched.
    t->AddActivate(0, "Ducks", true);    // bound below to a different object of another name
    t->AddActivate(0, "Father", false);  // a child of the cut-scene
    t->AddActivate(0, "Nobody", true);
    // Never bound, to show that such a step is logged and the rest of the track still plays.
    t->AddStep(0, "Unbound");
    player->track = t;
    GameObject* otherDucks = GameObject::Create("OtherDucks");
    otherDucks->SetActive(false);
    player->BindObject("Ducks", otherDucks);
    cutScene->SetActive(true);
    Frames(2);
    EXPECT_TRUE(otherDucks->activeSelf());
    EXPECT_FALSE(ducks->activeSelf());
    EXPECT_FALSE(father->activeSelf());
    EXPECT_TRUE(Log::Contains("timeline Lookups: no object \"Nobody\""));
    EXPECT_TRUE(Log::Contains("timeline Lookups: step \"Unbound\" at 0.00 s is not bound"));
}

TEST_F(TimelinePlayerTest, ALongFrameFiresEverythingDueInOrder) {
    player->track = Conversation();
    BindRecording(kSteps);
    cutScene->SetActive(true);
    // Frames() steps at the default length, so a frame of another length has to be counted by
    // hand.
    ++frame;
    Runtime::Frame(2.5);  // one hitch of 2.5 s
    // 2.5 s covers the events at 0.5, 0.5, 1.0, 2.0 and 2.0 s; the Ducks switch isn't recorded,
    // and the end at 3 s is still to come.
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(fired.back().frame, 1);
    // Half a second more brings the time from 2.5 s to the end at 3 s.
    Frames(30);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ShowFatherText", "Father.Talk", "ShowPlayerText", "ExcitedPlayerText",
                                                 "BlackScreen", "CutScene_end"}));
}

}  // namespace
}  // namespace rw
