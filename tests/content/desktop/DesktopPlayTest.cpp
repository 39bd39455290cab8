// The whole game played with keys alone and with a pad alone, as the window feeds them: events go
// through DesktopInput (the keyboard's as SDL events, the pad's from SDL's virtual joystick through
// its game controller API), the look is wanted exactly while a level is in play, and nothing clicks
// a button by name. Frames are the fixed 1/60 s.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/driver/HeadlessDriver.h"
#include "content/boot/GameBoot.h"
#include "content/player/PlayerControlsLayout.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/SettingsPanel.h"
#include "game/play/GameManager.h"
#include "game/play/LevelInPlay.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/ads/ConsentService.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"
#include "render/gles/AdOverlay.h"
#include "render/input/DesktopInput.h"
#include "tests/support/boot/BootedTest.h"

namespace rw::test {
namespace {

enum class Device { Keyboard, Pad };

class DesktopRun : public BootedTest {
protected:
    DesktopRun() : BootedTest("rw-desktop") {}

    void SetUp() override {
        BootedTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index)) << "SDL's mapping database has no mapping for the pad";
        pad_ = SDL_GameControllerOpen(index);
        ASSERT_TRUE(pad_) << SDL_GetError();
        stick_ = SDL_GameControllerGetJoystick(pad_);
        // A virtual axis starts centred: the triggers rest at the far end.
        for (auto a : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            SDL_JoystickSetVirtualAxis(stick_, a, -32768);
        input_.takesNavigation = [](UiFocus::Action a) {
            return AdOverlay::TakesKey(a == UiFocus::Action::Back || a == UiFocus::Action::Submit);
        };
    }

    void TearDown() override {
        input_.takesNavigation = nullptr;
        if (pad_) SDL_GameControllerClose(pad_);
        SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        BootedTest::TearDown();
    }

    // Boots as a plain start does (the splash first) or straight into Duck Hunting level 1 with
    // `weapon` (an index) in hand.
    void Start(const std::string& firstScene, int weapon = 0) {
        BootOptions o = Options();
        o.firstScene = firstScene;
        if (firstScene == "GamePlay") {
            o.mode = 1;
            o.level = 0;
            o.weapon = weapon + 1;
        }
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        ConfigureAnalytics();
        for (int w = 0; w < 10; ++w) Prefs::SetInt("WEAPONS_LOCK" + std::to_string(w), 1);
        // Into a level: the player answered the ad consent form on an earlier run.
        if (firstScene == "GamePlay") Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
        Input::SetBindings(PlayerControlsLayout::DesktopBindings());
        driver_ = std::make_unique<HeadlessDriver>();
    }

    // One frame of the window: the mouse is wanted for look while a level is in play, the pad's
    // events are pumped, held directions repeat.
    void Frame() {
        input_.SetLookWanted(LevelInPlay::Now() && !AdOverlay::CurrentLayer().visible);
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_.Handle(e);
        input_.Tick(clock_);
        Runtime::Frame();
        clock_ += 1.0 / 60;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    void Key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        input_.Handle(e);
        Frames(2);
        e.type = SDL_KEYUP;
        input_.Handle(e);
        Frames(2);
    }
    void Button(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(stick_, b, 1);
        Frames(2);
        SDL_JoystickSetVirtualButton(stick_, b, 0);
        Frames(2);
    }
    // `pulled` of the right trigger's travel, 0..1. A joystick's axis spans -32768..32767, which the
    // controller mapping makes a trigger's 0..32767.
    void Trigger(float pulled) {
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   static_cast<Sint16>(std::lround(-32768 + pulled * 65535)));
        Frames(2);
    }

    enum class Act { Up, Down, Left, Right, Press, Back, Pause };
    void Do(Act a) {
        if (device_ == Device::Keyboard) {
            const SDL_Scancode keys[] = {SDL_SCANCODE_UP,    SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,
                                         SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE,
                                         SDL_SCANCODE_ESCAPE};
            Key(keys[static_cast<int>(a)]);
        } else {
            const SDL_GameControllerButton buttons[] = {
                SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
                SDL_CONTROLLER_BUTTON_START};
            Button(buttons[static_cast<int>(a)]);
        }
    }

    static std::string Focused() {
        Selectable* s = UiFocus::focused();
        return s ? s->gameObject()->name() : "none";
    }
    static std::string ReachableNames() {
        std::string out;
        for (Selectable* s : UiFocus::Reachable()) out += s->gameObject()->name() + " ";
        return out;
    }
    static bool Centre(const std::string& name, Vector2& at) {
        for (Selectable* s : UiFocus::Reachable())
            if (s->gameObject()->name() == name) {
                auto* rt = s->gameObject()->GetComponent<RectTransform>();
                at = rt->canvas()->CanvasToScreen(rt->canvasRect().center());
                return true;
            }
        return false;
    }

    // Moves the focus to the control of that name as a player would, a step at a time toward where
    // it is drawn, then presses it.
    void PressOn(const std::string& name) {
        Vector2 target;
        ASSERT_TRUE(Centre(name, target)) << name << " is not reachable; reachable: " << ReachableNames();
        if (Focused() == "none" || !UiFocus::visible()) Do(Act::Down);  // the first move only shows the focus
        for (int step = 0; step < 40 && Focused() != name; ++step) {
            Vector2 from;
            ASSERT_TRUE(Centre(Focused(), from)) << "the focus is on " << Focused() << ", not reachable";
            ASSERT_TRUE(Centre(name, target));
            const Vector2 d = target - from;
            // A focused slider takes Left and Right for itself: leave it upward or downward first.
            const bool slider = dynamic_cast<Slider*>(UiFocus::focused()) && std::fabs(d.y) > 1;
            if (slider || std::fabs(d.y) > std::fabs(d.x)) Do(d.y > 0 ? Act::Down : Act::Up);
            else
                Do(d.x > 0 ? Act::Right : Act::Left);
        }
        ASSERT_EQ(Focused(), name) << "the focus never reached " << name << "; reachable: " << ReachableNames();
        Do(Act::Press);
        Wait(0.6f);
    }

    std::string Run(const std::string& line) {
        std::optional<DriverReply> r = driver_->ExecuteLine(line);
        EXPECT_TRUE(r && r->ok()) << line << " -> " << (r ? r->StatusLine() : "no reply");
        return r ? r->text() : "";
    }
    bool Shown(const std::string& name) {
        std::optional<DriverReply> r = driver_->ExecuteLine("active " + name);
        return r && r->ok() && r->text() == "true";
    }

    // An interstitial between screens: its cover while it loads, then the ad, which back closes once
    // it may be closed.
    void PastTheAds() {
        for (int i = 0; i < 60; ++i) {
            if (AdOverlay::CurrentLayer().visible) Do(Act::Back);
            else if (!Shown("AdloadingPanel"))
                return;
            Wait(0.5f);
        }
        FAIL() << "an ad never let the player through";
    }

    void UntilLevel() {
        for (int f = 0; f < 60 * 30 && !(GameManager::Instance && SceneManager::loadedScenes().size() == 2); ++f)
            Frame();
        ASSERT_TRUE(GameManager::Instance && UI_MangerGamePlay::Instance) << "the level never came";
        Wait(2);
    }

    // Straight into Duck Hunting level 1 with the first weapon, past its objective, in play.
    void IntoDuckHuntingLevelOne() {
        Start("GamePlay", 0);
        UntilLevel();
        if (HasFatalFailure()) return;
        PressOn("ObjectiveOk");
        Wait(1);
        ASSERT_TRUE(LevelInPlay::Now());
    }

    Device device_ = Device::Pad;
    DesktopInput input_;
    SDL_GameController* pad_ = nullptr;
    SDL_Joystick* stick_ = nullptr;
    std::unique_ptr<HeadlessDriver> driver_;
    double clock_ = 100;
};

class DesktopPlay : public DesktopRun, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        DesktopRun::SetUp();
        device_ = GetParam();
    }
};

TEST_P(DesktopPlay, FromTheSplashIntoDuckHuntingLevelOneAndBackToTheMenu) {
    Start("Splash");
    Frames(2);
    // The splash's consent, then the ad consent form, each answered yes.
    while (Shown("ConsentPanel") || Shown("ConsentAllow_BtnClick")) {
        const std::string name = Shown("ConsentAllow_BtnClick") ? "ConsentAllow_BtnClick" : "ConsentPanelOkBTn";
        PressOn(name);
        if (HasFatalFailure()) return;
    }
    for (int f = 0; f < 60 * 20 && !MainMenuController::Instance; ++f) Frame();
    ASSERT_TRUE(MainMenuController::Instance) << "the menu never came";
    Wait(3);
    // A first run offers the languages; back closes the list.
    if (Shown("languageSelectionPanel")) {
        Do(Act::Back);
        Wait(1);
        EXPECT_FALSE(Shown("languageSelectionPanel"));
    }
    EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
    PressOn("MainMenuNext_BtnClick");
    if (Shown("InternetConnectivity_Panel")) PressOn("continueBtnClick");
    ASSERT_EQ(Run("text HeadingText"), "WEAPON SELECTION");
    PressOn("WeaponsNext_BtnClick");
    PastTheAds();
    ASSERT_EQ(Run("text HeadingText"), "MODE SELECTION");
    PressOn("Mode_BtnClick1");
    PressOn("modeNextBtn");
    ASSERT_EQ(Run("text HeadingText"), "LEVEL SELECTION");
    PressOn("LevelBtn_Click0");
    PressOn("LevelNext_BtnClick");
    PastTheAds();
    UntilLevel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Run("get SelectedMode"), "1");
    EXPECT_EQ(Run("get SelectedLevel"), "0");

    PressOn("ObjectiveOk");
    Wait(2);
    ASSERT_TRUE(LevelInPlay::Now());
    EXPECT_TRUE(input_.looking());
    Do(Act::Pause);
    Wait(1);
    PastTheAds();
    ASSERT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(input_.looking()) << "the pause frees the mouse";
    PressOn("Home");
    PastTheAds();
    for (int f = 0; f < 60 * 30 && !MainMenuController::Instance; ++f) Frame();
    ASSERT_TRUE(MainMenuController::Instance) << "the menu never came back";
    Wait(2);
    EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
}

TEST_F(DesktopRun, EveryWeaponFiresOnePullOfTheRightTrigger) {
    IntoDuckHuntingLevelOne();
    if (HasFatalFailure()) return;
    PlayerWeapons* set = PlayerWeapons::Active();
    ASSERT_TRUE(set);
    std::set<int> fired;
    for (int n = 0; n < 10; ++n) {
        FpsWeapon* w = set->currentWeapon();
        ASSERT_TRUE(w);
        const int slot = set->currentSlot();
        SCOPED_TRACE("slot " + std::to_string(slot));
        const int before = w->bulletsLeft;
        Trigger(1);  // two frames pulled: one shot even from the automatic one
        Trigger(0);
        EXPECT_EQ(w->bulletsLeft, before - 1) << "the trigger fired no shot";
        fired.insert(slot);
        Button(SDL_CONTROLLER_BUTTON_Y);  // the next weapon
        Wait(1.5f);
    }
    EXPECT_EQ(fired.size(), 10u) << "Y did not reach every weapon";
}

// Every slot from the pad: the d-pad's up holds the wheel open, the right stick points, letting go
// draws that gun; the ring shows the card pointed at lit, with the gun's name.
TEST_F(DesktopRun, ThePadsWheelDrawsTheGunOfEachSlot) {
    IntoDuckHuntingLevelOne();
    if (HasFatalFailure()) return;
    PlayerWeapons* set = PlayerWeapons::Active();
    ASSERT_TRUE(set);
    for (int slot : {3, 10, 1, 2, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
        const float a = 36.0f * static_cast<float>(slot - 1) * kDeg2Rad;
        // SDL's sticks grow downwards.
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_RIGHTX,
                                   static_cast<Sint16>(std::lround(std::sin(a) * 32000)));
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_RIGHTY,
                                   static_cast<Sint16>(std::lround(-std::cos(a) * 32000)));
        Frames(3);
        ASSERT_TRUE(Shown("WeaponWheel"));
        const std::string card = "WheelSlot" + std::to_string(slot);
        EXPECT_EQ(Run("text WheelName" + std::to_string(slot)),
                  std::to_string(slot) + "  " + set->slots[static_cast<size_t>(slot)].weapon->name);
        EXPECT_EQ(GameObject::Find(card)->GetComponent<Image>()->color.r > 0.5f, true) << "lit";
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_RIGHTX, 0);
        SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_RIGHTY, 0);
        Frames(2);
        SDL_JoystickSetVirtualButton(stick_, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
        Frames(2);
        EXPECT_FALSE(Shown("WeaponWheel"));
        Wait(1.5f);
        EXPECT_EQ(set->currentSlot(), slot);
        EXPECT_EQ(set->currentWeapon(), set->slots[static_cast<size_t>(slot)].weapon.get());
    }
}

TEST_P(DesktopPlay, EveryButtonOfTheMainMenuOpensAScreenThatBackLeavesAgain) {
    Start("Splash");
    Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
    Prefs::SetInt("LanguageSelected", 1);
    Prefs::SetInt("CosentPanel", 1);
    driver_->ExecuteLine("load MainMenu");
    for (int f = 0; f < 60 * 5 && !MainMenuController::Instance; ++f) Frame();
    ASSERT_TRUE(MainMenuController::Instance);
    Wait(2);
    const std::string menu = ReachableNames();
    for (const char* name : {"Shop_btnClick", "DailyRewardBTn_click", "AchievementBtn_Click", "Setting_BtnClick",
                             "ShowWatchVideoPanel_coins", "OnPlayerClick", "SelecteLanguage", "rateButton",
                             "moreButton", "privacyButton", "ExitBtn", "MainMenuNext_BtnClick"}) {
        SCOPED_TRACE(name);
        PressOn(name);
        if (HasFatalFailure()) return;
        PastTheAds();
        EXPECT_NE(ReachableNames(), menu) << "nothing opened";
        for (int i = 0; i < 4 && ReachableNames() != menu; ++i) {
            Do(Act::Back);
            Wait(0.8f);
            PastTheAds();
        }
        EXPECT_EQ(ReachableNames(), menu) << "back did not lead to the main menu";
        EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
    }
}

TEST_P(DesktopPlay, TheShouldersSwitchTheSettingsTabs) {
    Start("Splash");
    Prefs::SetInt(ads::ConsentService::kStoredKey, 1);
    Prefs::SetInt("LanguageSelected", 1);
    driver_->ExecuteLine("load MainMenu");
    for (int f = 0; f < 60 * 5 && !MainMenuController::Instance; ++f) Frame();
    Wait(2);
    PressOn("Setting_BtnClick");
    ASSERT_TRUE(Shown("SoundTab"));
    const SDL_GameControllerButton right = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    const SDL_Scancode tab = SDL_SCANCODE_TAB;
    if (device_ == Device::Pad) {
        Button(right);
        EXPECT_TRUE(Shown("AccessibilityTab"));
        for (int i = 0; i < SettingsPanel::kTabs - 3; ++i) Button(right);
        EXPECT_TRUE(Shown("ControlsTab")) << "round to the first";
        Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        EXPECT_FALSE(Shown("ControlsTab"));
        EXPECT_TRUE(Shown(std::string(SettingsPanel::kTabs == 5 ? "DisplayTab" : "AccessibilityTab")));
        // The shop's tabs the same way.
        Do(Act::Back);
        Wait(1);
        PressOn("Shop_btnClick");
        PastTheAds();
        const bool vcFirst = Shown("Panels0");
        Button(right);
        EXPECT_NE(Shown("Panels0"), vcFirst) << "the other tab";
        EXPECT_EQ(Shown("Panels1"), vcFirst);
    } else {
        // The keyboard reaches a tab with the focus and presses it.
        PressOn("SettingsTab_BtnClick0");
        EXPECT_TRUE(Shown("ControlsTab"));
        Key(tab);
        EXPECT_NE(Focused(), "SettingsTab_BtnClick0");
    }
}

// The completion and failure panels from the pad alone: the focus lands on the way on (Next, or
// Restart after a failure), and each of their buttons leads where it says.
TEST_F(DesktopRun, ThePadLeavesTheResultPanelsByEachOfTheirButtons) {
    enum class Outcome { Completed, Failed };
    enum class Lands { NextLevel, SameLevel, Menu };
    struct Case {
        Outcome outcome;
        const char* button;
        Lands lands;
    };
    const Case cases[] = {{Outcome::Completed, "Next", Lands::NextLevel},
                          {Outcome::Completed, "Restart", Lands::SameLevel},
                          {Outcome::Completed, "Home", Lands::Menu},
                          {Outcome::Failed, "Restart", Lands::SameLevel},
                          {Outcome::Failed, "Home", Lands::Menu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outcome == Outcome::Completed ? "completed, " : "failed, ") + c.button);
        IntoDuckHuntingLevelOne();
        if (HasFatalFailure()) return;
        GameManager* gm = GameManager::Instance.get();
        const Handle<GameManager> before(gm);
        if (c.outcome == Outcome::Completed)
            for (int k = 0; k < gm->CurrentLevel.Target; ++k) gm->EnemyKilled();
        else
            gm->StartRoutine(gm->LevelFailed(0));
        const std::string panel = c.outcome == Outcome::Completed ? "CompletePanel" : "FailedPanel";
        for (int f = 0; f < 60 * 20 && !Shown(panel); ++f) {
            // A closing scene the pad skips, as a player would.
            if (ReachableNames().find("SkipBtn") != std::string::npos) Do(Act::Back);
            Frame();
        }
        ASSERT_TRUE(Shown(panel));
        Wait(3);  // the panel's figures count up
        PastTheAds();
        EXPECT_FALSE(input_.looking()) << "the panel frees the mouse";
        Do(Act::Down);
        EXPECT_EQ(Focused(), c.outcome == Outcome::Completed ? "Next" : "Restart") << "the way on comes first";
        PressOn(c.button);
        if (HasFatalFailure()) return;
        PastTheAds();
        if (c.lands == Lands::Menu) {
            for (int f = 0; f < 60 * 30 && !MainMenuController::Instance; ++f) Frame();
            EXPECT_TRUE(MainMenuController::Instance) << "the menu never came";
        } else {
            for (int f = 0; f < 60 * 30 && before.get(); ++f) Frame();
            EXPECT_FALSE(before.get()) << "the level was never left";
            UntilLevel();
            if (HasFatalFailure()) return;
            EXPECT_EQ(Run("get SelectedLevel"), c.lands == Lands::NextLevel ? "1" : "0");
            EXPECT_FALSE(Shown(panel));
        }
        GameBoot::Shutdown();
    }
}

INSTANTIATE_TEST_SUITE_P(EachDevice, DesktopPlay, ::testing::Values(Device::Keyboard, Device::Pad),
                         [](const auto& info) { return info.param == Device::Keyboard ? "Keyboard" : "Pad"; });

}  // namespace
}  // namespace rw::test
