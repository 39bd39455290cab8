// The settings overlay over the pause panel: rebinding a key (a key another control holds is
// refused), Escape cancels a rebind without resuming the level, and the HUD, the bindings and the
// kill rumble follow what is chosen.
#include "GamePlayTest.h"

#include "content/player/PlayerControlsLayout.h"
#include "engine/visual/Camera.h"
#include "engine/visual/QualitySettings.h"
#include "game/field/ZoomInOut.h"
#include "game/frontend/SettingsPanel.h"
#include "game/play/Crosshair.h"
#include "game/progress/GameSettings.h"
#include "game/progress/PrefKey.h"
#include "game/util/SingleCharacotrDisplay.h"
#include "kits/localization/Localization.h"

namespace rw::test {
namespace {

using GS = GameSettings;

// Works the settings card through its named controls with text commands and raw device input, then
// compares what the widgets show with what the game holds. OpenControls reaches the page of key
// bindings, and Key supplies the answer to a waiting rebind. A new binding in GameSettings does
// not reach the input layer here, so a test that plays with a rebound input first hands the
// desktop bindings to Input::SetBindings. The tests of the bird caller, the scope and the rumble
// start a level and leave the card closed.
class SettingsOverlay : public GamePlayTest {
protected:
    void OpenControls() {
        Start(1, 0, 1);
        Run("click ObjectiveOk");
        Run("click PauseBtn");
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // still runs on.
        ASSERT_EQ(Run("click Setting_BtnClick"), "");
        Runtime::Frames(20);  // the card pops in, in real time
        Run("click SettingsTab_BtnClick0");
    }
    // Down for two frames and up for two more, so that code polling once a frame meets both states
    // before the test reads a result.
    static void Key(const char* key) {
        Input::DeviceButton(key, true);
        Runtime::Frames(2);
        Input::DeviceButton(key, false);
        Runtime::Frames(2);
    }
};

// Rows are numbered from 0, and a control with a gamepad button takes two of them. The 4 therefore
// holds only while the four controls before Jump have a key row each and no gamepad row.
constexpr const char* kJumpKey = "Rebind_BtnClick4";  // Forward, Back, Left, Right, then Jump's key

TEST_F(SettingsOverlay, AKeyAnotherControlHoldsIsRefusedAndAFreeOneIsTaken) {
    OpenControls();
    EXPECT_EQ(Run("text " + std::string(kJumpKey)), "Space");
    Run(std::string("click ") + kJumpKey);
    EXPECT_EQ(Run("text BindingMessage"), "Press a key. Escape cancels.");
    Key("W");
    EXPECT_EQ(Run("text BindingMessage"), "That input is already used by:");
    EXPECT_EQ(Run("text BindingHolder"), "Forward");
    // A refusal must leave both sides alone: Jump keeps Space, and Forward does not lose W.
    EXPECT_EQ(Run("get KeyBindJump"), "Space");
    EXPECT_EQ(Run("get KeyBindForward"), "W");

    Run(std::string("click ") + kJumpKey);
    Key("Mouse Left");  // the interface's own clicks are no answer
    // The rebind outlasts the mouse press, so J is taken without another click on the row.
    Key("J");
    EXPECT_EQ(Run("get KeyBindJump"), "J");
    EXPECT_EQ(Run("text " + std::string(kJumpKey)), "J");
    // Forward was named here by the refusal; an accepted key has to clear it.
    EXPECT_EQ(Run("text BindingHolder"), "");

    // The window takes the new key at once; here the bindings are set as it sets them.
    Input::SetBindings(PlayerControlsLayout::DesktopBindings(&GS::Binding));
    Input::DeviceButton("J", true);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetButton("Jump"));
    // J goes up before Space goes down, so that a Jump seen in the next frame could only come from
    // the old key.
    Input::DeviceButton("J", false);
    Input::DeviceButton("Space", true);
    Runtime::Frame();
    EXPECT_FALSE(Input::GetButton("Jump"));
    Input::DeviceButton("Space", false);
}

// The weapon slots and the wheel: an input a control has none of shows a dash, and its button takes one.
TEST_F(SettingsOverlay, AWeaponSlotTakesAPadButtonAndTheWheelAKey) {
    OpenControls();
    const auto actions = GS::Actions();
    // Finds a row's button by counting as the panel numbers its rows: in the order of the actions,
    // the key before the gamepad button. If an action's key is row 6 and it has a gamepad row,
    // that one is 7 and the next action starts at 8.
    auto row = [&](std::string_view control, bool pad) {
        int r = 0;
        for (size_t i = 0; i < actions.size(); ++i)
            for (bool p : {false, true}) {
                // An action with no gamepad row uses up no number. One that has the row but
                // nothing bound to it, such as Select Weapon 3, is still counted and shows a dash.
                if (p && !actions[i].padButton) continue;
                if (actions[i].control == control && p == pad) return "Rebind_BtnClick" + std::to_string(r);
                ++r;
            }
        ADD_FAILURE() << control << " has no row";
        return std::string();
    };
    EXPECT_EQ(Run("text " + row("Weapon Wheel", true)), "D-pad up");
    EXPECT_EQ(Run("text " + row("Weapon Wheel", false)), "-");
    const std::string slot3 = row("Select Weapon 3", true);
    EXPECT_EQ(Run("text " + slot3), "-");
    Run("click " + slot3);
    EXPECT_EQ(Run("text BindingMessage"), "Press a gamepad button. Escape cancels.");
    Key("Gamepad Back");
    EXPECT_EQ(Run("text " + slot3), "Back");
    // The setting keeps the device's full input name, where the row shows only Back. The true
    // picks the gamepad side of the control.
    EXPECT_EQ(GS::Binding(18, true), "Gamepad Back");
    Run("click " + row("Weapon Wheel", false));
    Key("G");
    EXPECT_EQ(Run("text " + row("Weapon Wheel", false)), "G");
}

TEST_F(SettingsOverlay, EscapeCancelsARebindAndLeavesTheLevelPaused) {
    OpenControls();
    Input::SetBindings(PlayerControlsLayout::DesktopBindings(&GS::Binding));
    Run(std::string("click ") + kJumpKey);
    Key("Escape");
    // A few more frames, so that a resume coming late from the same key press would show in the
    // checks below.
    Runtime::Frames(3);
    EXPECT_EQ(Run("active PausePanel"), "true");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Run("get KeyBindJump"), "Space");
    EXPECT_EQ(Run("text BindingMessage"), "");
    Key("Escape");  // no rebind waits now: Escape resumes
    EXPECT_EQ(Run("active PausePanel"), "false");
}

TEST_F(SettingsOverlay, TheHudFollowsTheChoicesAndResetBringsTheDefaultsBack) {
    OpenControls();
    // Each control is worked from its own page, hence the tab click before every group.
    Run("click SettingsTab_BtnClick3");
    Run("click ReticleColor");  // white to yellow
    Run("click ReticleShape");  // cross to dot
    Run("click SettingsTab_BtnClick1");
    EXPECT_EQ(Run("slider HudScale 1.2"), "1.2");
    Run("click GraphicsQuality");  // high to low, in force at once
    EXPECT_EQ(QualitySettings::level(), QualitySettings::Low);
    EXPECT_EQ(Run("text GraphicsQuality"), "Low");
    Run("click SettingsTab_BtnClick0");
    Run("slider StickSize 1.2");
    Run("click SettingsTab_BtnClick3");
    Run("slider TextSize 1.3");
    Run("click SettingsTab_BtnClick2");
    EXPECT_EQ(Run("slider SOUND_VALUE 0.4"), "0.4");
    // The HUD is read only after a frame has passed, which lets it take up the choices.
    Runtime::Frame();
    Crosshair* aim = Crosshair::Instance.get();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->color, Crosshair::PaletteColor(1));
    EXPECT_EQ(aim->shape, Crosshair::Shape::Dot);
    GameObject* pause = GameObject::Find("PauseBtn");
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(pause->transform().localScale().x, 1.2f);
    // The stick takes both factors, HudScale 1.2 times StickSize 1.2, which is 1.44; the pause
    // button takes HudScale alone.
    EXPECT_FLOAT_EQ(hud->PlayerJoystick->transform().localScale().x, 1.2f * 1.2f);
    EXPECT_FLOAT_EQ(hud->ObjectiveText->textComponent->fontSize, 40 * 1.3f);
    EXPECT_FLOAT_EQ(hud->SoundSlider->value(), 0.4f);  // the pause panel's own slider follows
    EXPECT_EQ(Run("get AudioListener.volume"), "0.4");

    Run("click ResetDefaults_BtnClick");
    Runtime::Frame();
    EXPECT_EQ(aim->color, Crosshair::PaletteColor(0));
    EXPECT_EQ(aim->shape, Crosshair::Shape::Cross);
    EXPECT_EQ(QualitySettings::level(), QualitySettings::High);
    EXPECT_FLOAT_EQ(pause->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(hud->ObjectiveText->textComponent->fontSize, 40);
    EXPECT_EQ(Run("get AudioListener.volume"), "1");
    EXPECT_FLOAT_EQ(hud->SoundSlider->value(), 1);
    // The reset removes the stored value instead of writing the default over it.
    EXPECT_EQ(Run("pref HudScale"), "missing");
}

TEST_F(SettingsOverlay, TheCallerOnAReboundPadButtonWalksThroughTheSameHelpAsTheButton) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    // A false result means that the binding was accepted; the presses below depend on it.
    ASSERT_FALSE(GS::Bind(9, true, "Gamepad Right Stick"));  // the bird caller
    Input::SetBindings(PlayerControlsLayout::DesktopBindings(&GS::Binding));
    ASSERT_EQ(Run("active FluitBtnHelp"), "true");
    // The old button is tried while the help is still up, since afterwards there would be nothing
    // to show whether it still called.
    Key("Gamepad Left Shoulder");  // its old button calls nothing now
    EXPECT_EQ(Run("active FluitBtnHelp"), "true");
    Key("Gamepad Right Stick");
    EXPECT_EQ(Run("active FluitBtnHelp"), "false");
    EXPECT_EQ(Prefs::GetInt(PrefKey::FluitHelp, 0), 1);
    Seconds(3.1f);
    EXPECT_EQ(Run("active HelpingText0"), "true");
}

TEST_F(SettingsOverlay, TheScopesZoomSliderShowsTheRiflesZoomAndNarrowsIt) {
    Start(3, 0, 8, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 7), 1); });
    Run("click ObjectiveOk");
    Seconds(3);
    EXPECT_EQ(Run("active ZoomSlider_Deer"), "false");
    Run("press Zoom");
    // Until gives the time it waited, or a negative number if the condition never came true.
    ASSERT_GE(Until([&] { return Active(hud->sniperScope_deer); }, 2), 0);
    Runtime::Frames(2);
    const float fov = Weapons()->currentWeapon()->zoomFov;
    // The slider runs against the field of view, which is 15 minus its value: 12 gives 3, so a
    // higher setting is a narrower view.
    EXPECT_EQ(Run("slider ZoomSlider_Deer 12"), "12");  // moving it reports its value
    EXPECT_FLOAT_EQ(Weapons()->currentWeapon()->zoomFov, 3);
    Runtime::Frames(2);
    EXPECT_FLOAT_EQ(Camera::main()->fieldOfView, 3);
    Run("release Zoom");
    Seconds(0.5f);
    // The rifle's own zoom is put back while the scope is down. The slider was left at 12, so it
    // can only match below if opening the scope sets it from the weapon.
    Weapons()->currentWeapon()->zoomFov = fov;
    Run("press Zoom");
    ASSERT_GE(Until([&] { return Active(hud->sniperScope_deer); }, 2), 0);
    Runtime::Frames(2);
    EXPECT_FLOAT_EQ(hud->gameObject()->GetComponent<ZoomInOut>()->_slider->value(), 15 - fov);
}

TEST_F(SettingsOverlay, AKillRumblesOnlyWhileVibrationIsOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        Start(1, 0, 1, [on] { GS::SetInt(GS::PadVibration, on ? 1 : 0); });
        Run("click ObjectiveOk");
        // Cleared after the start, so that only a rumble caused by the kill is counted.
        Log::Clear();
        gm->EnemyKilled();
        EXPECT_EQ(Log::Contains("vibrate:"), on);
        // Each pass ends its own game, so that the next Start begins afresh with the other
        // setting.
        GameBoot::Shutdown();
    }
}

// A player tells the tabs and the rows of a page apart by their names, in every language.
TEST_F(SettingsOverlay, NoTwoTabsOrRowsOfAPageReadTheSameInAnyLanguage) {
    OpenControls();
    GameObject* card = GameObject::Find("SettingsTab_BtnClick0")->parent();
    ASSERT_NE(card, nullptr);
    for (int language = 0; language < static_cast<int>(loc::Localization::Languages().size()); ++language) {
        loc::Localization::SetLanguage(language);
        SCOPED_TRACE(loc::Localization::Languages()[static_cast<size_t>(language)].code);
        std::vector<std::string> tabs;
        for (int tab = 0; tab < SettingsPanel::kTabs; ++tab)
            tabs.push_back(GameObject::Find("SettingsTab_BtnClick" + std::to_string(tab))
                               ->GetComponentInChildren<Text>()
                               ->Displayed());
        for (int tab = 0; tab < SettingsPanel::kTabs; ++tab) {
            Run("click SettingsTab_BtnClick" + std::to_string(tab));
            // Starting from the tab names makes a row that repeats a tab's name count as a
            // duplicate too.
            std::vector<std::string> shown = tabs;
            for (Text* t : card->GetComponentsInChildren<Text>())
                if (t->gameObject()->name().ends_with("Caption")) shown.push_back(t->Displayed());
            // Without a caption found, the search for duplicates would pass having compared the
            // tabs alone.
            ASSERT_GT(shown.size(), tabs.size()) << "tab " << tab << " has rows";
            std::vector<std::string> sorted = shown;
            // Sorting brings equal names side by side, which is the only place adjacent_find
            // looks.
            std::sort(sorted.begin(), sorted.end());
            // The message is evaluated only when the check fails, so the iterator read in it then
            // points at a real name.
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
                << "tab " << tab << " reads twice: " << *std::adjacent_find(sorted.begin(), sorted.end());
        }
    }
    // The language is shared static state, so the first one is put back for whatever runs next.
    loc::Localization::SetLanguage(0);
}

TEST_F(SettingsOverlay, TheResolutionScaleShowsAsAPercentage) {
    OpenControls();
    Run("click SettingsTab_BtnClick" + std::to_string(SettingsPanel::Display));
    EXPECT_EQ(Run("text ResolutionScaleValue"), "100%");
    EXPECT_EQ(Run("slider ResolutionScale 0.75"), "0.75");
    EXPECT_EQ(Run("text ResolutionScaleValue"), "75%");
    EXPECT_EQ(SettingsPanel::ValueText(0.5f, true), "50%");
    // 66.6 per cent reads as 67: the value is rounded, not cut off.
    EXPECT_EQ(SettingsPanel::ValueText(0.666f, true), "67%");
    EXPECT_EQ(SettingsPanel::ValueText(1.25f), "1.25") << "other sliders keep their number";
}

}  // namespace
}  // namespace rw::test
