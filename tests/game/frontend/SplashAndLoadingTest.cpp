// The splash's wait and consent, and the loading screen facing a scene nobody registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loading.h"
#include "game/frontend/SplashScreen.h"
#include "tests/support/EngineTest.h"

namespace rw::test {
namespace {

// Runs the splash and the loading screen frame by frame and watches which scene is active. The
// splash tests register small scene builders that read the fixture's fields, so a test sets the
// fields first and then loads the splash again. Both screens end in a scene load, by a press or
// after twelve seconds for the splash, after a five-second wait and its work for the loading
// screen. A marker object stands in for the real menu. Frames are counted as sixty to the second,
// and waits are measured in game time.
std::string ActiveScene() {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : "";
}

class SplashTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::OpenInMemory();
        SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
        // Runs at every load of the splash, not now, so it picks up the link, step count and
        // consent flag as they stand at that moment.
        SceneManager::Register("Splash", [this](Scene&) {
            GameObject* root = GameObject::Create("SplashScreen");
            GameObject* panel = GameObject::Create("LoadingPanel", root);
            // Hidden before the splash is added, so that showing it is left to the component.
            panel->SetActive(false);
            auto* s = root->AddComponent<SplashScreen>();
            s->LoadingPanel = panel;
            s->privacyLink = link;
            // A step does nothing but count itself, which lets a test see that the steps ran and
            // ran once.
            for (int i = 0; i < needSteps; ++i) s->MenuNeeds.push_back([this] { ++stepsRun; });
            if (withConsentPanel) s->ConsentPanel = GameObject::Create("ConsentPanel", root);
        });
        Application::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        SceneManager::LoadScene("Splash");
        Runtime::Frames(2);  // built, then started
    }
    void TearDown() override {
        // The handler captures this fixture and must not outlive it.
        Application::SetUrlHandler({});
        EngineTest::TearDown();
        Prefs::Close();
    }
    // Looked up afresh at each call, since a reload replaces the object. It gives null once the
    // menu has taken over.
    static SplashScreen* Splash() {
        GameObject* g = GameObject::Find("SplashScreen");
        return g ? g->GetComponent<SplashScreen>() : nullptr;
    }
    // Frames until the menu is in or `seconds` of game time have passed; the game time it came at.
    static double SecondsUntilMenu(double seconds) {
        // Counted from the call, not from the splash's start, so a caller allows for time already
        // gone. Running out is no failure here; the caller checks the active scene.
        const double end = Time::timeAsDouble() + seconds;
        while (ActiveScene() != "MainMenu" && Time::timeAsDouble() < end) Runtime::Frame();
        return Time::timeAsDouble();
    }
    std::string link = "https://example.com/privacy";
    std::vector<std::string> opened;
    // Read by the scene builder, so a change takes effect at the next load of the splash.
    int needSteps = 0, stepsRun = 0;
    bool withConsentPanel = false;
};

// The menu's needs take a frame each; a key, a pad button or a click goes on only once they are
// done, and a press made before then is not kept for later.
TEST_F(SplashTest, APressGoesOnOnlyOnceTheMenuIsReady) {
    struct Case {
        const char* what;
        const char* input;  // a device press, or null for a click on the splash
        bool consentOpen;
        bool goesOn;
    };
    const Case cases[] = {
        {"a key", "J", false, true},
        {"a pad button", "Gamepad A", false, true},
        {"a click", nullptr, false, true},
        {"a key while the privacy question is open", "Return", true, false},
        {"a click while the privacy question is open", nullptr, true, false},
    };
    // A click calls the splash's handler directly. A device press is held for one frame and
    // released, so that the next press of the same button is a new one.
    auto press = [](const Case& c) {
        if (!c.input) return Splash()->GoOn();
        Input::DeviceButton(c.input, true);
        Runtime::Frame();
        Input::DeviceButton(c.input, false);
    };
    for (const Case& c : cases) {
        // At one step a frame, forty steps leave plenty of frames for a press before the menu is
        // ready.
        needSteps = 40;
        stepsRun = 0;
        withConsentPanel = c.consentOpen;
        // SetUp has already loaded a splash with no steps; this load builds one with the values
        // just set.
        SceneManager::LoadScene("Splash");
        Runtime::Frames(2);
        const double started = Time::timeAsDouble();
        ASSERT_FALSE(Splash()->menuReady()) << c.what;
        press(c);
        Runtime::Frames(3);
        EXPECT_EQ(ActiveScene(), "Splash") << c.what << ": went on before the menu was ready";
        // Bounded at 100 frames, well above the forty steps, so a splash that never gets ready
        // fails the assertion below instead of hanging the test.
        for (int i = 0; i < 100 && !Splash()->menuReady(); ++i) Runtime::Frame();
        ASSERT_TRUE(Splash()->menuReady()) << c.what;
        EXPECT_EQ(stepsRun, needSteps) << c.what;
        // Room for an early press to take effect late, if it had been remembered.
        Runtime::Frames(3);
        EXPECT_EQ(ActiveScene(), "Splash") << c.what << ": an early press was kept";
        press(c);
        Runtime::Frames(2);
        EXPECT_EQ(ActiveScene() == "MainMenu", c.goesOn) << c.what;
        if (c.goesOn) {
            // The whole case takes roughly fifty frames, under a second, so two seconds tells a
            // press apart from the twelve-second wait.
            EXPECT_LT(Time::timeAsDouble() - started, 2.0) << c.what;
        }
        // Nobody presses: the menu still comes 12 seconds after the start.
        if (!c.goesOn) {
            // Twelve more seconds from here reach past the twelve counted from the start, since
            // part of the wait is already gone.
            const double at = SecondsUntilMenu(12);
            EXPECT_EQ(ActiveScene(), "MainMenu") << c.what;
            EXPECT_NEAR(at - started, SplashScreen::kDelaySeconds, 0.1) << c.what;
        }
    }
}

TEST_F(SplashTest, TheLoadingBarFollowsTheMenusNeeds) {
    needSteps = 4;
    stepsRun = 0;
    SceneManager::LoadScene("Splash");
    Runtime::Frame();  // built
    GameObject* bar = GameObject::Create("Bar");
    // Assigned between building and starting: after one frame the object exists but its first step
    // has not run, so no fill is missed.
    Splash()->LoadingBar = bar->AddComponent<Image>();
    std::vector<float> fills;
    // Four steps fill a quarter each, one a frame; the fifth frame finds nothing left and the bar
    // stays full.
    for (int i = 0; i < 5; ++i) {
        Runtime::Frame();
        fills.push_back(Splash()->LoadingBar->fillAmount());
    }
    EXPECT_EQ(fills, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
}

TEST_F(SplashTest, ShowsTheLoadingPanelAndHandsOverToTheMenuTwelveSecondsAfterItStarted) {
    const double started = Time::timeAsDouble();
    ASSERT_NE(Splash(), nullptr);
    EXPECT_TRUE(GameObject::Find("LoadingPanel"));
    // Just short of the twelve seconds, so a menu that came early is caught. The extra second
    // below then brackets the moment from the other side.
    SecondsUntilMenu(11.9);
    EXPECT_EQ(ActiveScene(), "Splash");
    const double at = SecondsUntilMenu(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_NEAR(at - started, SplashScreen::kDelaySeconds, 0.05);
    EXPECT_NE(GameObject::Find("MenuMarker"), nullptr);
}

TEST_F(SplashTest, AcceptingFiveSecondsInStoresTheConsentAndDoesNotDelayTheMenu) {
    const double started = Time::timeAsDouble();
    SecondsUntilMenu(5);
    EXPECT_FALSE(Prefs::HasKey("CosentPanel"));
    // The key checked around this call is spelled as the code stores it; another spelling would
    // read as no consent.
    Splash()->ConsentPanelOkBTn();
    EXPECT_EQ(Prefs::GetInt("CosentPanel", 0), 1);
    EXPECT_TRUE(GameObject::Find("LoadingPanel"));
    // Ten seconds more end at 15. If accepting had restarted the wait, the menu would be due at 17
    // and would not be in yet.
    const double at = SecondsUntilMenu(10);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_NEAR(at - started, SplashScreen::kDelaySeconds, 0.05);
}

TEST_F(SplashTest, ThePauseHoldsTheWaitBecauseItCountsGameTime) {
    Time::SetTimeScale(0);
    // Fifteen seconds of frames, longer than the whole wait, yet none of it counts at a time scale
    // of 0.
    Runtime::Frames(60 * 15);
    EXPECT_EQ(ActiveScene(), "Splash");
    Time::SetTimeScale(1);
    // Nearly the full wait is still ahead, hence thirteen seconds from here.
    SecondsUntilMenu(13);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SplashTest, ThePrivacyButtonOpensTheLinkThroughTheSafeOpenerOnly) {
    Splash()->PrivacyPolicy();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], link);
    // An address that is no web page never reaches the opener.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "--help", ""}) {
        Splash()->privacyLink = bad;
        Splash()->PrivacyPolicy();
    }
    // Still the one address from the first press: none of the four was passed on.
    EXPECT_EQ(opened.size(), 1u);
}

// The share is elapsed time over the twelve-second wait: 3 / 12 = 0.25. Time before the start
// gives 0 and time past the end gives 1, so a bar driven by it stays in range.
TEST(SplashWait, ShareOfTheWaitGoneByIsClamped) {
    struct Case {
        float elapsed, share;
    };
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{3, 0.25f}, Case{12, 1}, Case{30, 1}})
        EXPECT_FLOAT_EQ(SplashScreen::WaitShare(c.elapsed), c.share) << c.elapsed;
}

// ---- the loading screen and a scene nobody registered ------------------------------------------

class LoadingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Clear();
        // The paused test below leaves the scale at 0, which would otherwise carry over into the
        // next one.
        Time::SetTimeScale(1);
        SceneManager::CreateScene("GamePlay");
        pausePanel = GameObject::Create("PausePanel");
        screen = GameObject::Create("loading");
        // Off before the component is added, so Loading does not start until a test shows the
        // screen.
        screen->SetActive(false);
        loader = screen->AddComponent<Loading>();
        loader->LoadingText = GameObject::Create("LoadingText", screen)->AddComponent<Text>();
        loader->LoadingText->text = "0%";
    }
    void TearDown() override { EngineTest::TearDown(); }
    GameObject* pausePanel = nullptr;
    GameObject* screen = nullptr;
    Loading* loader = nullptr;
};

TEST_F(LoadingTest, ASceneNobodyRegisteredIsLoggedAndThePlayerStaysWhereTheyWere) {
    Time::SetTimeScale(0);  // a paused level's home button
    screen->SetActive(true);
    loader->LoadScene("NoSuchScene");
    // The refusal happens inside LoadScene itself: the screen is already hidden again before a
    // frame has run.
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(pausePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);  // still paused: the player is still on the pause panel
    bool logged = false;
    // Draining empties the log, so the result is gathered in a flag while the lines are at hand.
    for (const std::string& line : Log::Drain()) logged = logged || line.find("NoSuchScene") != std::string::npos;
    EXPECT_TRUE(logged);
    // Six seconds of frames outlast the five-second wait, so a load that was merely delayed would
    // show up here.
    Runtime::Frames(60 * 6);
    EXPECT_EQ(ActiveScene(), "GamePlay");
    EXPECT_FALSE(loader->operation());
}

TEST_F(LoadingTest, ARegisteredSceneStillLoadsAfterTheWait) {
    SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
    screen->SetActive(true);
    loader->LoadScene("MainMenu");
    // 300 frames for the wait and ten more for the scene to be switched.
    Runtime::Frames(60 * 5 + 10);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST(LoadingShare, EachStageFillsItsOwnPartOfTheBar) {
    using S = Loading::Stage;
    struct Case {
        S stage;
        float done;
        bool toLevel;
        float share;
    };
    // On the way to a level the wait fills 0 to 0.6, the switch goes to 0.7, the environment to
    // 0.95 and Ready is 1, so a half-loaded environment gives 0.7 + 0.25 x 0.5 = 0.825. Elsewhere
    // there is no environment: the wait goes to 0.85 and the switch to 1. Progress outside 0 to 1
    // is clamped, so the bar cannot run into the next stage's part.
    for (Case c : {Case{S::Waiting, 0, true, 0}, Case{S::Waiting, 0.5f, true, 0.3f}, Case{S::Waiting, 1, true, 0.6f},
                   Case{S::Switching, 1, true, 0.7f}, Case{S::Environment, 0.5f, true, 0.825f},
                   Case{S::Environment, 1, true, 0.95f}, Case{S::Ready, 0, true, 1}, Case{S::Waiting, 1, false, 0.85f},
                   Case{S::Switching, 0.5f, false, 0.925f}, Case{S::Switching, 1, false, 1},
                   Case{S::Waiting, 2, false, 0.85f}, Case{S::Waiting, -1, true, 0}})
        EXPECT_NEAR(Loading::Share(c.stage, c.done, c.toLevel), c.share, 1e-5f)
            << static_cast<int>(c.stage) << " " << c.done << " " << c.toLevel;
}

TEST(LoadingShare, TheWaitFollowsTheSlowerOfTheClockAndTheWork) {
    struct Case {
        float seconds;
        int done, steps;
        float share;
    };
    // The smaller of seconds / 5 and done / steps wins: 2.5 s with 1 of 4 steps gives 0.25, with 4
    // of 4 gives 0.5. With no steps the clock alone counts, which also avoids dividing by zero.
    for (Case c : {Case{2.5f, 0, 0, 0.5f}, Case{2.5f, 1, 4, 0.25f}, Case{2.5f, 4, 4, 0.5f}, Case{5, 4, 4, 1},
                   Case{9, 2, 4, 0.5f}, Case{0, 4, 4, 0}, Case{-1, 0, 0, 0}})
        EXPECT_NEAR(Loading::WaitDone(c.seconds, c.done, c.steps), c.share, 1e-5f) << c.seconds << " " << c.done;
}

TEST_F(LoadingTest, TheWorkAheadRunsAStepAFrameDuringTheWaitAndAllOfItBeforeTheLoad) {
    SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
    std::vector<int> ran;
    // A static hook that holds a reference to the local list, so it must be taken off at the end
    // of the test.
    Loading::StepsFor = [&ran](const std::string& scene) {
        EXPECT_EQ(scene, "MainMenu");
        std::vector<Loading::Step> steps;
        for (int i = 0; i < 3; ++i) steps.push_back([&ran, i] { ran.push_back(i); });
        return steps;
    };
    std::string told;
    loader->onDestination = [&told](const std::string& scene, bool continued) {
        EXPECT_FALSE(continued);
        told = scene;
    };
    screen->SetActive(true);
    loader->LoadScene("MainMenu");
    // Told within LoadScene, before a frame has run and so before the first step of work.
    EXPECT_EQ(told, "MainMenu");
    EXPECT_EQ(loader->LoadingText->text, "0%");
    Runtime::Frame();
    EXPECT_EQ(ran, std::vector<int>({0}));
    Runtime::Frames(2);
    EXPECT_EQ(ran, std::vector<int>({0, 1, 2}));
    // The work is done after three frames, but the clock is not, and the load waits for both.
    EXPECT_FALSE(loader->operation());
    Runtime::Frames(60 * 5 + 10);
    // Still three after the whole wait: a finished step is not run again.
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    Loading::StepsFor = nullptr;
}

TEST_F(LoadingTest, TheScreenOfTheNextSceneCarriesTheBarOnUntilItsSceneIsReady) {
    SceneManager::Register("GamePlay", [](Scene&) { GameObject::Create("GamePlayMarker"); });
    screen->SetActive(true);
    loader->LoadScene("GamePlay");
    // One frame past the wait, so the load has begun and the bar stands in the switching part,
    // between 0.6 and 0.7.
    Runtime::Frames(60 * 5 + 1);
    // Read now, because the new scene replaces the one this loader belongs to.
    const float left = loader->shown();
    EXPECT_GE(left, Loading::Share(Loading::Stage::Waiting, 1, true) - 1e-5f);
    EXPECT_LE(left, Loading::Share(Loading::Stage::Switching, 1, true));
    // The next scene's own screen, as the gameplay scene builds it.
    GameObject* next = GameObject::Create("nextLoading");
    GameObject::DontDestroyOnLoad(next);  // it outlives the scene the load replaces, as the next scene's would
    next->SetActive(false);
    auto* arriving = next->AddComponent<Loading>();
    arriving->LoadingText = GameObject::Create("NextText", next)->AddComponent<Text>();
    bool continued = false;
    arriving->onDestination = [&continued](const std::string&, bool c) { continued = c; };
    auto environment = SceneManager::LoadSceneAsync("NoEnvironmentHere", LoadSceneMode::Additive);
    // The new screen is not given the old one here, yet it opens at the old bar's place and
    // reports the destination as continued. A restart from zero would make the bar jump back.
    arriving->Arrive("GamePlay", environment);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(continued);
    EXPECT_GE(arriving->shown(), left - 1e-5f);
    Runtime::Frame();  // the environment loads on
    // Reports that the set-up is finished; this starts the count of settling frames instead of
    // hiding the screen at once.
    arriving->Arrived();
    // It stands while what the set-up switched on takes its place, then goes.
    for (int f = 1; f < Loading::kSettleFrames; ++f) {
        Runtime::Frame();
        EXPECT_TRUE(next->activeSelf()) << f;
    }
    Runtime::Frame();
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(arriving->shown(), 1);
    EXPECT_EQ(arriving->LoadingText->text, "100%");
}

TEST_F(LoadingTest, AWayOutTakenWhileTheLevelsScreenGoesKeepsTheScreenUp) {
    SceneManager::Register("MainMenu", [](Scene&) { GameObject::Create("MenuMarker"); });
    screen->SetActive(true);
    // No environment to wait for, so the screen needs nothing but the call to Arrived before it
    // may go.
    loader->Arrive("GamePlay", nullptr);
    Runtime::Frame();
    loader->Arrived();
    // Home pressed in the very frame the level shows.
    loader->LoadScene("MainMenu");
    // Two frames beyond the point where the arrival would have hidden the screen. The new load has
    // to cancel that, or the player would sit out the wait for the menu without a loading screen.
    Runtime::Frames(Loading::kSettleFrames + 2);
    EXPECT_TRUE(screen->activeSelf());
    Runtime::Frames(60 * 5 + 10);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

}  // namespace
}  // namespace rw::test
