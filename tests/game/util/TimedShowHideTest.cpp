/*
 * Runs small show-and-hide components through simulated frames and checks which objects are active
 * just before and just after a wait ends. Each test builds its objects in the empty scene left by
 * the fixture, steps the runtime by a frame count, then reads activeSelf. Setting the time scale
 * to 0 separates components that count game time from those that count real time. The menu exit
 * hook is a static shared by all tests, so the fake menu sets and clears it with its own lifetime.
 */
#include <string>
#include <vector>

#include "engine/core/DeferActivation.h"
#include "game/util/Conponentonoff.h"
#include "game/util/DisableAfterDelay.h"
#include "game/util/DisablePanel.h"
#include "game/util/EnableGameobject.h"
#include "game/util/EnavbleMe.h"
#include "game/util/hideGameObjectCustom.h"
#include "tests/game/util/UtilTestSupport.h"

namespace rw::test {
namespace {

// Stands in for the menu controller: installs the exit-animation request while it lives.
class FakeMenu : public Component {
    RW_COMPONENT(FakeMenu)
public:
    // Panel names in the order their exit animation was requested, so a repeated request would
    // show up as a second entry.
    std::vector<std::string> playedOut;
    void Awake() override {
        // The hook can be called after this menu is gone, so it holds a Handle and tests it
        // instead of keeping a raw this pointer.
        DisableAfterDelay::menuPlayOutAnim = [h = Handle<FakeMenu>(this)](GameObject& panel) {
            if (h) h->playedOut.push_back(panel.name());
        };
    }
    void OnDestroy() override { DisableAfterDelay::menuPlayOutAnim = nullptr; }
};

// The 300 paused frames must add nothing to the wait. After the scale returns to 1, the panel is
// still on at frame 119 and off by frame 121, either side of 2 s at 60 frames a second.
TEST_F(UtilTest, DisablePanelShownWhilePausedWaitsForTwoSecondsOfGameTime) {
    Time::SetTimeScale(0);
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<DisablePanel>();
    Runtime::Frames(framesFor(5));
    EXPECT_TRUE(panel->activeSelf());
    Time::SetTimeScale(1);
    Runtime::Frames(framesFor(2) - 1);
    EXPECT_TRUE(panel->activeSelf());
    Runtime::Frames(2);  // the frame at 2 s, give or take the clock's rounding
    EXPECT_FALSE(panel->activeSelf());
}

// Two waits of 1.5 s add up to 3 s, so the panel would already be off if the first wait carried
// over. Only 90 + 31 = 121 frames after the second showing is it off.
TEST_F(UtilTest, DisablePanelStartsAFreshWaitEachTimeItIsShown) {
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<DisablePanel>();
    Runtime::Frames(framesFor(1.5f));
    panel->SetActive(false);  // drops the running wait
    panel->SetActive(true);
    Runtime::Frames(framesFor(1.5f));
    EXPECT_TRUE(panel->activeSelf());
    Runtime::Frames(framesFor(0.5f) + 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UtilTest, DisableAfterDelayPlaysTheMenuExitAnimationsInRealTimeEvenWhilePaused) {
    auto* menu = GameObject::Create("MainMenuController")->AddComponent<FakeMenu>();
    GameObject* panel = GameObject::Create("RewardPanel");
    panel->AddComponent<DisableAfterDelay>();
    Time::SetTimeScale(0);
    // Frames still carry real time at scale 0: nothing has played after 178 of them, and exactly
    // one request has been made by frame 181.
    Runtime::Frames(framesFor(3) - 2);
    EXPECT_TRUE(menu->playedOut.empty());
    Runtime::Frames(3);
    EXPECT_EQ(menu->playedOut, (std::vector<std::string>{"RewardPanel"}));
    EXPECT_TRUE(panel->activeSelf()) << "the panel animator, not this component, switches it off";
}

TEST_F(UtilTest, DisableAfterDelayWithIsDestroyRemovesItsObjectAndPlaysNothing) {
    auto* menu = GameObject::Create("MainMenuController")->AddComponent<FakeMenu>();
    GameObject* panel = GameObject::Create("Toast");
    panel->AddComponent<DisableAfterDelay>()->IsDestroy = true;
    // The Handle turns false once the object is destroyed, whereas the raw panel pointer must not
    // be used after the frames below.
    Handle<GameObject> h(panel);
    Runtime::Frames(framesFor(3) + 1);
    EXPECT_FALSE(h);
    EXPECT_TRUE(menu->playedOut.empty());
}

TEST_F(UtilTest, DisableAfterDelayWithoutAMenuControllerDoesNothing) {
    DisableAfterDelay::menuPlayOutAnim = nullptr;
    GameObject* panel = GameObject::Create("HintPanel");
    panel->AddComponent<DisableAfterDelay>();
    Runtime::Frames(framesFor(4));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UtilTest, EnableGameobjectAndHideGameObjectCustomWaitTheirKindOfTime) {
    // One row per component and time scale; realTime also picks which component is built.
    struct Case {
        bool realTime;
        float timeScale;
        bool expectChange;
    };
    const Case cases[] = {
        {false, 1, true},
        {false, 0, false},  // EnableGameobject: game time
        {true, 1, true},
        {true, 0, true},  // hideGameObjectCustom: real time
    };
    for (const auto& c : cases) {
        // SetUp prepares only the first case, so each pass resets the runtime to drop the objects
        // and elapsed time of the one before.
        Runtime::Reset();
        SceneManager::CreateScene("Case");
        GameObject* target = GameObject::Create("target");
        target->SetActive(c.realTime);  // the one hides it, the other shows it
        {
            // AddComponent would otherwise wake the component before its target and delay are
            // assigned; activation waits for the end of this block.
            DeferActivation scope;  // settings first, as a scene builder sets them
            GameObject* owner = GameObject::Create("owner");
            if (c.realTime) {
                auto* h = owner->AddComponent<hideGameObjectCustom>();
                h->obj = target;
                h->time = 1;
            } else {
                auto* e = owner->AddComponent<EnableGameobject>();
                e->_Object = target;
                e->_time = 1;
            }
        }
        Time::SetTimeScale(c.timeScale);
        const bool before = target->activeSelf();
        // After 59 frames no case may have changed, and after 62 the 1 s wait is over.
        // EnableGameobject at scale 0 is the one row that still shows no change.
        Runtime::Frames(framesFor(1) - 1);
        EXPECT_EQ(target->activeSelf(), before) << "real " << c.realTime << " scale " << c.timeScale;
        Runtime::Frames(3);
        EXPECT_EQ(target->activeSelf() != before, c.expectChange) << "real " << c.realTime << " scale " << c.timeScale;
    }
}

// No frame is run here, so the switch has to happen while the object is activated at the end of
// the deferred block.
TEST_F(UtilTest, EnavbleMeSwitchesItsObjectOnBeforeAnyStart) {
    GameObject* hidden = GameObject::Create("Loading");
    hidden->SetActive(false);
    {
        DeferActivation scope;  // as a scene builder does
        auto* e = GameObject::Create("boot")->AddComponent<EnavbleMe>();
        e->Object = hidden;
    }
    EXPECT_TRUE(hidden->activeSelf());
}

class ConponentonoffTest : public UtilTest {
protected:
    // The camera is added before Conponentonoff, so it is already on the object when that
    // component wakes. The two lists are filled after AddComponent, so they take effect only if
    // read later than that.
    void build(bool cameraOn) {
        on = GameObject::Create("scope");
        off = GameObject::Create("crosshair");
        GameObject* camObject = GameObject::Create("ZoomCamera");
        cam = camObject->AddComponent<Camera>();
        cam->SetEnabled(cameraOn);
        auto* c = camObject->AddComponent<Conponentonoff>();
        c->ObjectToOn = {on};
        c->ObjectToOff = {off};
    }
    GameObject* on = nullptr;
    GameObject* off = nullptr;
    Camera* cam = nullptr;
};

TEST_F(ConponentonoffTest, CameraOnAtStartAppliesInTheFirstFrame) {
    build(true);
    // Both objects start active; hiding this one first makes the switch to on visible in the
    // check.
    on->SetActive(false);
    Runtime::Frame();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    cam->SetEnabled(false);
    Runtime::Frame();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

// A camera that starts off does not count as a change, so both objects stay active for three
// frames. The lists are first applied when the camera goes on.
TEST_F(ConponentonoffTest, CameraOffAtStartChangesNothingUntilFirstEnabled) {
    build(false);
    Runtime::Frames(3);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    cam->SetEnabled(true);
    Runtime::Frame();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    off->SetActive(true);  // someone else's doing: frames without a camera change leave it
    Runtime::Frames(2);
    EXPECT_TRUE(off->activeSelf());
}

}  // namespace
}  // namespace rw::test
