// The menu as a player meets it: the first run's language panel, the road from the main menu into a
// level and back, the screen the menu opens after a level, back from each screen, the volumes kept
// across runs, the settings card clear of the banner, and the quit question.
#include "MenuTest.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/visual/Camera.h"
#include "game/play/BannerClearance.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/util/DisableAfterDelay.h"

namespace rw::test {
namespace {

// Plays the menu through its buttons and checks the panels, texts, stored prefs and static Sel
// values that follow, from the first start to quitting, including trips into a level and back.
// Start boots the game on the test's profile; Click, Run and Seconds then drive it, and `menu`
// gives direct access to the menu object. The prefs outlive GameBoot::Shutdown, so a second Start
// plays the next run of the same player, while NewProfile makes a new one. Time is counted in
// frames at 60 to the second, which is where the bounds of the waiting loops come from.
class MenuFlow : public MenuTest {};

TEST_F(MenuFlow, NothingOnTheModeScreenLiesOnAnythingElseOnAnyAspect) {
    Start();
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick");
    ASSERT_EQ(Run("text HeadingText"), "MODE SELECTION");
    GameObject* panel = menu->ModeSelection.get();
    std::vector<GameObject*> parts;
    // A name that is not found is left out without an error, so the count after the loop guards
    // the test: at least three of the four must be there, or the overlap check would pass on too
    // little.
    for (const char* name : {"WeaponButtons", "CustomBanner", "modeNextBtn", "Heading"})
        if (Transform* t = panel->transform().Find(name)) parts.push_back(t->gameObject());
    ASSERT_GE(parts.size(), 3u) << "the mode screen's row, house banner or button moved";
    for (const auto& card : menu->ModeBtns) parts.push_back(card.get());
    // Inside each card too: the name stays off the description, the description off the bar.
    std::vector<std::vector<GameObject*>> inside;
    for (const auto& card : menu->ModeBtns) {
        inside.emplace_back();
        for (const char* name : {"ModeName", "ModeAbout", "ProgressTrack", "PercText"})
            if (Transform* t = card->transform().Find(name)) inside.back().push_back(t->gameObject());
        ASSERT_EQ(inside.back().size(), 4u) << "a mode card's parts moved";
    }
    // Roughly 4:3, 16:9 and 21:9, so both the narrowest and the widest layout are measured.
    for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Canvas::SetScreenSize(screen);
        // The rectangles read below are only right for the new screen size once the canvases have
        // been laid out again.
        Canvas::ForceUpdateCanvases();
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b) {
                const UiRect p = parts[a]->GetComponent<RectTransform>()->canvasRect();
                const UiRect q = parts[b]->GetComponent<RectTransform>()->canvasRect();
                // The comparisons are strict, so parts that merely touch do not overlap: one
                // ending at x = 100 and the next starting at x = 100 pass.
                const bool overlap = p.xMin() < q.xMax() && q.xMin() < p.xMax() && p.yMin() < q.yMax() &&
                                     q.yMin() < p.yMax();
                EXPECT_FALSE(overlap) << parts[a]->name() << " on " << parts[b]->name();
            }
        // The parts were collected from top to bottom and canvas y grows upward, so each part's
        // top may reach at most half a unit above the bottom of the part before it. Only
        // neighbours are compared, which makes the order of the names in the list above matter.
        for (const auto& card : inside)
            for (size_t a = 0; a + 1 < card.size(); ++a) {
                const UiRect p = card[a]->GetComponent<RectTransform>()->canvasRect();
                const UiRect q = card[a + 1]->GetComponent<RectTransform>()->canvasRect();
                EXPECT_LE(q.yMax(), p.yMin() + 0.5f) << card[a]->name() << " runs into " << card[a + 1]->name();
            }
    }
}

TEST_F(MenuFlow, TheSettingsCardLiesBelowTheTopBannerOnEveryAspect) {
    Start();
    UiRect banner;
    // The banner arrives some time after the start, so up to 600 frames, ten seconds, are played
    // until its rectangle can be read.
    for (int i = 0; i < 600 && !BannerClearance::TopBanner(banner); ++i) Runtime::Frame();
    ASSERT_TRUE(BannerClearance::TopBanner(banner)) << "no banner came up";
    Click("Setting_BtnClick");
    ASSERT_TRUE(Active("SettingPannel"));
    GameObject* card = menu->SettingPannel->transform().Find("Card")->gameObject();
    for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Canvas::SetScreenSize(screen);
        Runtime::Frames(3);
        // The rectangle is read again for every size, since the one from before the resize no
        // longer fits the screen.
        ASSERT_TRUE(BannerClearance::TopBanner(banner));
        Canvas::ForceUpdateCanvases();
        auto* rt = card->GetComponent<RectTransform>();
        const float top = rt->canvas()->CanvasToScreen({0, rt->canvasRect().yMax()}).y;  // y down
        const float bottom = rt->canvas()->CanvasToScreen({0, rt->canvasRect().yMin()}).y;
        // The banner's rectangle has y growing upward and the card's edges were converted to y
        // growing downward, so the banner's lower edge is flipped. On a screen 720 high with the
        // banner's yMin at 620, it lies 100 from the top, and the card must start at 100 or lower.
        EXPECT_GE(top, screen.y - banner.yMin()) << "the card's top reaches under the banner";
        EXPECT_LE(bottom, screen.y + 0.5f) << "the card runs off the screen";
    }
}

TEST_F(MenuFlow, TheLanguagePanelOpensTwoSecondsAfterTheFirstPlainStartAndNeverAgain) {
    Start();
    Seconds(1.9f);
    EXPECT_FALSE(Active("languageSelectionPanel"));
    EXPECT_EQ(Run("pref LanguageSelected"), "missing");
    // Play within the two seconds does not cancel it: it opens over the weapon screen.
    Run("click MainMenuNext_BtnClick");
    // Together with the 1.9 seconds before, this passes the two-second mark by a tenth of a
    // second.
    Seconds(0.2f);
    EXPECT_TRUE(Active("languageSelectionPanel"));
    EXPECT_TRUE(Active("WeaponSelection"));
    // The flag is stored as the panel opens, before any language is picked, which is why closing
    // it with the cross still counts as shown.
    EXPECT_EQ(Run("pref LanguageSelected"), "int 1");
    Click("CrossBtn");
    EXPECT_FALSE(Active("languageSelectionPanel"));

    // Closed without a choice, it still never opens by itself again: not after another menu start in
    // this run, nor in the next run.
    Reload();
    Seconds(3);
    EXPECT_FALSE(Active("languageSelectionPanel"));
    // There is no NewProfile between the two runs, so the second one reads the flag the first one
    // stored.
    GameBoot::Shutdown();
    Start();
    Seconds(3);
    EXPECT_FALSE(Active("languageSelectionPanel"));
}

TEST_F(MenuFlow, AStartOnAnotherScreenThanTheMainMenuOpensNoLanguagePanel) {
    for (bool modeCompleted : {true, false}) {
        SCOPED_TRACE(modeCompleted ? "after a finished mode" : "after a weapon-change request");
        NewProfile();
        // The conditional picks one of the two static flags and the assignment sets that one, so
        // each pass starts the menu for a single reason.
        Start({}, [modeCompleted] { (modeCompleted ? Sel::isModeCompleted : Sel::IsSelection) = true; });
        Seconds(3);
        EXPECT_FALSE(Active("languageSelectionPanel"));
        EXPECT_EQ(Run("pref LanguageSelected"), "missing");
        GameBoot::Shutdown();
    }
}

TEST_F(MenuFlow, TheRoadFromTheMainMenuReachesTheChosenLevelWithTheChosenWeapon) {
    // With 3 stored for mode 2, the level screen is expected to preselect level 3 further down.
    Start([] { Prefs::SetInt("LEVELS_COMPLETED_DUCK2", 3); });
    // The first two weapons are the player's at every menu start.
    EXPECT_EQ(Run("pref WEAPONS_LOCK0"), "int 1");
    EXPECT_EQ(Run("pref WEAPONS_LOCK1"), "int 1");
    EXPECT_EQ(Run("pref WEAPONS_LOCK2"), "missing");
    Seconds(1);
    EXPECT_NE(Run("ads").find("banner=1"), std::string::npos);
    Click("MainMenuNext_BtnClick");
    EXPECT_EQ(Run("text HeadingText"), "WEAPON SELECTION");
    EXPECT_EQ(Run("text WeaponName"), "Field Pistol");
    Click("WeaponsNext_BtnClick");
    EXPECT_EQ(Run("text HeadingText"), "MODE SELECTION");
    Click("Mode_BtnClick2");
    Click("modeNextBtn");
    EXPECT_EQ(Run("text HeadingText"), "LEVEL SELECTION");
    EXPECT_EQ(Run("get SelectedLevel"), "3");  // the newest unlocked level, preselected
    Click("LevelBtn_Click1");
    EXPECT_EQ(Run("get SelectedLevel"), "1");
    Run("click LevelNext_BtnClick");
    EXPECT_TRUE(Active("LoadingScreen"));
    // Five seconds on the loading screen, then the level and its environment.
    for (int f = 0; f < 60 * 20 && !GameManager::Instance; ++f) Runtime::Frame();
    ASSERT_TRUE(GameManager::Instance) << "the gameplay scene never came";
    // The level is made of two scenes, and GameManager can exist before the environment has
    // joined, so the second one is waited for separately.
    for (int f = 0; f < 60 * 10 && SceneManager::loadedScenes().size() < 2; ++f) Runtime::Frame();
    Seconds(1);
    EXPECT_EQ(Run("scenes"), "BirdEnv GamePlay");
    EXPECT_EQ(Run("get SelectedMode"), "2");
    EXPECT_EQ(Run("get SelectedLevel"), "1");
    EXPECT_EQ(Run("get selectWeapon"), "1");
    // SelectedLevel counts from 0 while the label in the level counts from 1, so level 1 is shown
    // as "2".
    EXPECT_EQ(Run("text LevelNo"), "2");
    // The menu's instance must be gone once the level runs; UntilMenu relies on this to tell when
    // the menu is back.
    EXPECT_FALSE(Sel::Instance);
}

// Plays until the gameplay scene is set up after a level load.
void UntilLevel() {
    // Waits for both the manager and the second scene, for at most 20 seconds of frames, which
    // leaves room for the five seconds of the loading screen.
    for (int f = 0; f < 60 * 20 && !(GameManager::Instance && SceneManager::loadedScenes().size() == 2); ++f)
        Runtime::Frame();
    ASSERT_TRUE(GameManager::Instance && UI_MangerGamePlay::Instance) << "the level never came";
    Runtime::Frames(2);
}

// Plays until the menu is back after a level.
void UntilMenu() {
    // This works only once the level has replaced the menu; called earlier, it would find the old
    // instance and return at once.
    for (int f = 0; f < 60 * 20 && !Sel::Instance; ++f) Runtime::Frame();
    ASSERT_TRUE(Sel::Instance) << "the menu never came back";
    Runtime::Frames(30);
}

TEST_F(MenuFlow, TheMenuOpensTheScreenThePlayerLeftTheLevelFor) {
    struct Case {
        const char* leave;  // the level's way out
        int mode, level;
        const char* screen;  // the panel on show after the return
        const char* heading;
        int modeAfter;  // the selected mode after the return
        bool backShown;
    };
    // A finished mode leads on to the next one, 0 to 1 and 1 to 2, but mode 3 is the last and
    // stays selected. Going home or changing the weapon keeps the mode that was played.
    const Case cases[] = {
        {"home", 1, 0, "MainMenuPanel", "MAIN MENU", 1, false},
        {"finished tutorial", 0, 5, "ModeSelection", "MODE SELECTION", 1, true},
        {"finished duck hunting", 1, 9, "ModeSelection", "MODE SELECTION", 2, true},
        {"finished deer hunting", 3, 9, "ModeSelection", "MODE SELECTION", 3, true},
        {"change weapon", 1, 0, "WeaponSelection", "WEAPON SELECTION", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        NewProfile();
        Start([] { Prefs::SetInt("LanguageSelected", 1); });
        // Into the level through the menu's own road.
        Sel::SelectedMode = c.mode;
        Sel::SelectedLevel = c.level;
        Sel::selectWeapon = c.mode == 3 ? 8 : 1;
        menu->LevelNext_BtnClick();
        UntilLevel();
        UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
        // Copied into a std::string because comparing two C strings with == would compare their
        // addresses.
        const std::string leave = c.leave;
        if (leave == "home") hud->home();
        else if (leave == "change weapon")
            hud->SniperWeaponSeletionClick();
        else
            hud->Next();
        UntilMenu();
        EXPECT_TRUE(Active(c.screen));
        EXPECT_EQ(Run("text HeadingText"), c.heading);
        EXPECT_EQ(Sel::SelectedMode, c.modeAfter);
        EXPECT_EQ(Active("Back_BtnClick"), c.backShown);
        EXPECT_EQ(Active("ExitBtn"), !c.backShown);
        // The menu must clear both flags once it has acted on them, or its next start would open
        // on the wrong screen again.
        EXPECT_FALSE(Sel::isModeCompleted);
        EXPECT_FALSE(Sel::IsSelection);
        // A finished mode highlights the mode it leads on to.
        if (std::string(c.screen) == "ModeSelection") {
            // The first child of each mode button is its highlight, and exactly one of the four
            // may be lit.
            for (int m = 0; m < 4; ++m)
                EXPECT_EQ(Sel::Instance->ModeBtns[m]->children()[0]->activeSelf(), m == c.modeAfter) << m;
        }
        GameBoot::Shutdown();
    }
}

TEST_F(MenuFlow, BackFromEachScreenLeadsToTheOneBeforeIt) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick");
    Click("modeNextBtn");
    ASSERT_TRUE(Active("LevelsPanel"));
    // The road above in reverse. Each step starts from the screen the step before it reached, so
    // the order of the entries cannot change.
    const struct {
        const char* screen;
        const char* heading;
    } steps[] = {
        {"ModeSelection", "MODE SELECTION"}, {"WeaponSelection", "WEAPON SELECTION"}, {"MainMenuPanel", "MAIN MENU"}};
    for (const auto& s : steps) {
        Click("Back_BtnClick");
        EXPECT_TRUE(Active(s.screen)) << s.screen;
        EXPECT_EQ(Run("text HeadingText"), s.heading);
        EXPECT_FALSE(Active("LevelsPanel"));
    }
    // On the main menu the header shows exit again, and the weapon stand and its camera are off.
    EXPECT_TRUE(Active("ExitBtn"));
    EXPECT_FALSE(Active("Back_BtnClick"));
    EXPECT_FALSE(Active("WeaponSelection"));
    EXPECT_FALSE(Active("WeaponStand"));
}

TEST_F(MenuFlow, TheWeaponOnShowTurnsUnderTheOneCameraOfTheWeaponScreen) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    EXPECT_FALSE(Active("WeaponStand"));
    // Behind the main menu: the landscape's camera when there is a landscape, else none.
    EXPECT_TRUE(!Camera::main() || Camera::main()->gameObject()->name() == "MenuCamera");
    Click("MainMenuNext_BtnClick");
    ASSERT_TRUE(Active("WeaponStand"));
    ASSERT_TRUE(Camera::main());
    EXPECT_EQ(Camera::main()->gameObject()->name(), "SelectionCamera");
    EXPECT_EQ(Camera::all().size(), 1u);
    // The chosen weapon alone is on the stand, and the camera circles it.
    EXPECT_TRUE(Active("Weapon0"));
    EXPECT_FALSE(Active("Weapon1"));
    Transform& cam = Camera::main()->transform();
    const Vector3 pivot = GameObject::Find("GunRoot")->transform().position();
    // A copy of the position, while `cam` is a reference to the live transform, so the two can be
    // compared after the camera has moved.
    const Vector3 from = cam.position();
    Seconds(2);
    // Both checks together describe a circle: the camera has moved by more than 0.05, yet its
    // distance from the pivot is the same to within a thousandth.
    EXPECT_GT(Vector3::Distance(cam.position(), from), 0.05f);
    EXPECT_NEAR(Vector3::Distance(cam.position(), pivot), Vector3::Distance(from, pivot), 1e-3f);
    Click("WeaponsNext_BtnClick");
    EXPECT_FALSE(Active("WeaponStand"));
    // Leaving the weapon screen turns the stand off together with its camera, and the mode screen
    // has no main camera of its own.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(MenuFlow, TheSettingsOpenOnTheVolumesAndResetPutsTheDefaultsBack) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    Click("Setting_BtnClick");
    EXPECT_TRUE(Active("SoundTab"));
    EXPECT_FALSE(Active("ControlsTab"));
    // Both volumes are first moved off their defaults, 1 for sound and 0.5 for music, so the
    // checks after the reset prove that it changed them.
    Run("slider BgSoundSlider 0.3");
    Run("slider BgMusicSlider 0.1");
    Click("SettingsTab_BtnClick0");
    EXPECT_FALSE(Active("SoundTab"));
    EXPECT_EQ(Run("slider LookSensitivity 2.5"), "2.5");
    EXPECT_EQ(Run("text LookSensitivityValue"), "2.5");
    Click("InvertLook");
    EXPECT_EQ(Run("get InvertLook"), "1");
    EXPECT_EQ(Run("text InvertLook"), "On");
    Click("ResetDefaults_BtnClick");
    EXPECT_EQ(Run("get InvertLook"), "0");
    EXPECT_EQ(Run("text InvertLook"), "Off");
    EXPECT_EQ(Run("get LookSensitivity"), "1");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_FLOAT_EQ(menu->BGMusicSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(menu->BgMusicSlider->value(), 0.5f);
    Click("SettingBack_BtnClick");
    Click("Setting_BtnClick");
    // The card was closed while on the other tab, so this shows that opening it picks the volumes
    // rather than the tab last used.
    EXPECT_TRUE(Active("SoundTab")) << "it opens on the volumes again";
}

TEST_F(MenuFlow, TheVolumesAreRestoredOnTheSlidersAtTheNextStart) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        Prefs::SetFloat("MUSIC_VALUE", 0.2f);
    });
    Click("Setting_BtnClick");
    EXPECT_EQ(Run("slider BgMusicSlider 0.2"), "0.2");
    EXPECT_EQ(menu->BgSoundSlider->value(), 1.0f);
    // The sound slider was set to its default during the restore; a stored value here would mean
    // that setting a slider from code is taken for the player's own change.
    EXPECT_EQ(Run("pref SOUND_VALUE"), "missing");  // restoring writes nothing
    EXPECT_FLOAT_EQ(menu->BGMusicSource->volume, 0.2f);
    // The sound slider works through the listener's volume, so the music source has to ignore that
    // volume, or moving one slider would change both.
    EXPECT_TRUE(menu->BGMusicSource->ignoreListenerVolume);
    Run("slider BgSoundSlider 0.3");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    Click("SettingBack_BtnClick");
    EXPECT_FALSE(Active("SettingPannel"));

    GameBoot::Shutdown();
    // The listener's volume is static and is not tied to one run. Setting it to 1 makes sure that
    // the 0.3 found after the restart comes from the stored value.
    AudioListener::SetVolume(1);
    Start();
    EXPECT_FLOAT_EQ(menu->BgSoundSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    EXPECT_FLOAT_EQ(menu->BgMusicSlider->value(), 0.2f);
    // Put back so that tests running later in the same process do not start at a lowered volume.
    AudioListener::SetVolume(1);
}

TEST_F(MenuFlow, QuitAsksFirstAndYesEndsTheRun) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    // Only the difference from this count matters, as the ads shown up to here are not the
    // subject: opening the quit question adds one, and answering no adds none.
    const int before = Interstitials();
    Click("ExitBtn");
    EXPECT_TRUE(Active("PopUpDialog"));
    EXPECT_EQ(Run("text heading"), "EXIT GAME");
    EXPECT_EQ(Run("text description"), "DO YOU WANT TO QUIT THE GAME?");
    EXPECT_EQ(Interstitials(), before + 1);
    EXPECT_FALSE(Application::quitRequested());
    Click("no");
    EXPECT_FALSE(Active("PopUpDialog"));
    EXPECT_EQ(Interstitials(), before + 1);  // no closes without another
    EXPECT_FALSE(Application::quitRequested());

    Click("ExitBtn");
    Run("click yes");
    EXPECT_TRUE(Application::quitRequested());
    // The driver stops at the quit: what follows in the script is not run, and the run ends well.
    std::istringstream rest("frames 1\ntext HeadingText\n");
    std::ostringstream out;
    // A quit counts as a normal end, so the result is 0, and the empty output shows that neither
    // of the two commands ran.
    EXPECT_EQ(driver->Run(rest, out), 0);
    EXPECT_EQ(out.str(), "");
    GameBoot::Shutdown();
    // Shutdown also has to close the prefs store, so that nothing of this run is left installed
    // for the next.
    EXPECT_FALSE(Prefs::IsInstalled());
}

TEST_F(MenuFlow, ATimedPanelOfTheMenuPlaysOutAfterItsDelayEvenWhilePaused) {
    Start();
    GameObject* panel = GameObject::Create("TimedNotice");
    panel->AddComponent<DisableAfterDelay>();
    // At scale 0 the game's scaled time stands still, so the panel can only go away if its delay
    // is counted in real time.
    Time::SetTimeScale(0);
    for (int f = 0; f < 170; ++f) Runtime::Frame();  // 2.8 s of real time
    EXPECT_TRUE(panel->activeSelf());
    // 170 frames are about 2.83 seconds and 190 about 3.17, so the delay is pinned between the
    // two.
    for (int f = 0; f < 20; ++f) Runtime::Frame();
    EXPECT_FALSE(panel->activeSelf());  // no exit animation of its own: played out at once
    // The scale is static and would otherwise leave whatever runs next frozen.
    Time::SetTimeScale(1);
    GameBoot::Shutdown();
    // The flag is static too, so it must read false after the shutdown, or it would carry over
    // into the next run.
    EXPECT_FALSE(DisableAfterDelay::menuPlayOutAnim);
}

}  // namespace
}  // namespace rw::test
