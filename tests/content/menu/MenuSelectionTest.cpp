// Mode and level selection from stored progress: the sniper requirement, locks, captions, the
// preselected newest level, the list scrolled to it, and the mode bars.
#include "MenuTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/frontend/WeaponSelection.h"
#include "game/frontend/LevelSelection_Script.h"
#include "game/progress/HuntJournal.h"

namespace rw::test {
namespace {

class MenuSelection : public MenuTest {
protected:
    // Boots with that progress and opens the level screen of mode m.
    void OpenLevels(int m, const std::function<void()>& prefs) {
        Start([prefs] {
            Prefs::SetInt("LanguageSelected", 1);
            prefs();
        });
        Click("MainMenuNext_BtnClick");
        Click("WeaponsNext_BtnClick");
        Click("Mode_BtnClick" + std::to_string(m));
        Click("modeNextBtn");
        ASSERT_TRUE(Active("LevelsPanel"));
    }
    static UiRect Rect(const Handle<GameObject>& g) { return g->GetComponent<RectTransform>()->canvasRect(); }
    // `item` wholly inside the viewport, and the content covering the viewport end to end.
    static void ExpectInViewWithinEnds(const ScrollRect& scroll, const UiRect& item) {
        Canvas::ForceUpdateCanvases();
        const UiRect view = scroll.viewport->canvasRect();
        const UiRect content = scroll.content->canvasRect();
        EXPECT_GE(item.xMin(), view.xMin() - 0.5f);
        EXPECT_LE(item.xMax(), view.xMax() + 0.5f);
        if (content.width <= view.width) {
            EXPECT_NEAR(content.xMin(), view.xMin(), 0.5f) << "a list that fits stands at its start";
        } else {
            EXPECT_LE(content.xMin(), view.xMin() + 0.5f);
            EXPECT_GE(content.xMax(), view.xMax() - 0.5f);
        }
    }
    bool Child(int level, size_t child) {
        return menu->LevelSelectionScript->LevelButtons[level]->children()[child]->activeSelf();
    }
};

TEST_F(MenuSelection, DeerHuntingNeedsAnUnlockedSniperRifle) {
    struct Case {
        const char* name;
        int weapon;                 // selectWeapon before next
        std::vector<int> unlocked;  // weapon indices stored unlocked besides 0 and 1
        bool levelScreen;
        int weaponAfter;
        const char* line;  // the debug line written, or ""
    };
    const Case cases[] = {
        {"a rifle is found and picked", 1, {7, 9}, true, 8, "Yes Unlocked"},
        {"a rifle already chosen", 9, {8}, true, 9, ""},
        {"no rifle unlocked", 1, {4}, false, 1, "NotificationShow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProfile();
        Start([&c] {
            Prefs::SetInt("LanguageSelected", 1);
            for (int k : c.unlocked) Prefs::SetInt("WEAPONS_LOCK" + std::to_string(k), 1);
        });
        Click("MainMenuNext_BtnClick");
        Click("WeaponsNext_BtnClick");
        Click("Mode_BtnClick3");
        Sel::selectWeapon = c.weapon;
        Log::Clear();
        const int clicks = Played("Click");
        Click("modeNextBtn");
        EXPECT_EQ(Played("Click"), clicks + 1);  // one click for the press, the refusal too
        EXPECT_EQ(Active("LevelsPanel"), c.levelScreen);
        EXPECT_EQ(Active("SniperNotification"), !c.levelScreen);
        EXPECT_EQ(Active("ModeSelection"), !c.levelScreen);
        EXPECT_EQ(Sel::selectWeapon, c.weaponAfter);
        EXPECT_EQ(LogCount("Yes Unlocked"), std::string(c.line) == "Yes Unlocked" ? 1 : 0);
        EXPECT_EQ(LogCount("NotificationShow"), std::string(c.line) == "NotificationShow" ? 1 : 0);
        if (!c.levelScreen) {
            // The notice leads on: to the weapon screen, showing the first sniper rifle, or closed.
            Click("ModeToWeaponSelection");
            EXPECT_TRUE(Active("WeaponSelection"));
            EXPECT_FALSE(Active("SniperNotification"));
            EXPECT_EQ(Run("text WeaponName"), "Scout Sniper");
            EXPECT_EQ(Run("get MainMenuController.CurrentState"), "Weaponselection");
        }
        GameBoot::Shutdown();
    }
}

TEST_F(MenuSelection, AFreshProfileShowsTheFirstLevelUnlockedAndTheRestLocked) {
    OpenLevels(1, [] {});
    // Captions count from 1, button names from 0.
    EXPECT_EQ(Run("text LevelBtn_Click0"), "LEVEL 1");
    EXPECT_EQ(Run("text LevelBtn_Click9"), "LEVEL 10");
    EXPECT_TRUE(Child(0, 0));   // highlighted
    EXPECT_FALSE(Child(0, 2));  // no lock
    for (int k = 1; k < 10; ++k) {
        EXPECT_FALSE(Child(k, 0)) << k;
        EXPECT_TRUE(Child(k, 2)) << k;
    }
    EXPECT_EQ(Run("text DescriptionText"),
              "Level 1: Call the ducks down over the lake and shoot them before they fly off.");
    EXPECT_EQ(Run("get SelectedLevel"), "0");
    // A locked level does nothing, not even a click.
    const int clicks = Played("Click");
    Click("LevelBtn_Click4");
    EXPECT_EQ(Played("Click"), clicks);
    EXPECT_EQ(Run("get SelectedLevel"), "0");
    EXPECT_TRUE(Child(0, 0));
}

TEST_F(MenuSelection, StoredProgressUnlocksPreselectsAndScrollsToTheNewestLevel) {
    OpenLevels(1, [] { Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 7); });
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(Child(k, 2), k > 7) << k;
        EXPECT_EQ(Child(k, 0), k == 7) << k;
    }
    EXPECT_EQ(Run("get SelectedLevel"), "7");
    EXPECT_EQ(Run("text DescriptionText").rfind("Level 8: ", 0), 0u);
    // The newest level is in view, with the list inside its ends.
    ExpectInViewWithinEnds(*menu->LevelSelectionScript->scrollRect, Rect(menu->LevelSelectionScript->LevelButtons[7]));

    // An unlocked level takes the highlight and the description.
    Click("LevelBtn_Click2");
    EXPECT_TRUE(Child(2, 0));
    EXPECT_FALSE(Child(7, 0));
    EXPECT_EQ(Run("get SelectedLevel"), "2");
    EXPECT_EQ(Run("text DescriptionText").rfind("Level 3: ", 0), 0u);
    // The mode tabs show the chosen mode.
    auto& tabs = menu->LevelSelectionScript->ModesBtn;
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(tabs[m]->children()[1]->activeSelf(), m == 1);
        EXPECT_EQ(tabs[m]->children()[2]->activeSelf(), m != 1);
    }
}

TEST_F(MenuSelection, TheTutorialShowsSixLevels) {
    // 5 is the last index of six levels, so the newest level is also the last one shown.
    OpenLevels(0, [] { Prefs::SetInt("LEVELS_COMPLETED_DUCK0", 5); });
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Active("LevelBtn_Click" + std::to_string(k)), k < 6) << k;
    EXPECT_EQ(Run("get SelectedLevel"), "5");
}

TEST_F(MenuSelection, TheModeBarsShowTheShareOfLevelsUnlocked) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        Prefs::SetInt("LEVELS_COMPLETED_DUCK0", 5);
        Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 3);
        Prefs::SetInt("LEVELS_COMPLETED_DUCK3", 9);
    });
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick");
    // The share is the stored index over the mode's last index, not over its number of levels: 3
    // of 9 gives 33%, while 5 in the six-level tutorial and 9 in mode 3 are full. Mode 2 has
    // nothing stored and shows 0%.
    const char* captions[] = {"COMPLETED 100%", "COMPLETED 33%", "COMPLETED 0%", "COMPLETED 100%"};
    const float fills[] = {1, 3.0f / 9, 0, 1};
    for (int m = 0; m < 4; ++m) {
        // The path goes through the card because each mode card has a PercText of its own.
        EXPECT_EQ(Run("text MenuCanvas/ModeSelection/Mode_BtnClick" + std::to_string(m) + "/PercText"), captions[m])
            << m;
        GameObject* card = menu->ModeBtns[m].get();
        EXPECT_FLOAT_EQ(card->transform().Find("Progress")->gameObject()->GetComponent<Image>()->fillAmount(), fills[m])
            << m;
    }
}

// A list never scrolls past its ends: a finished mode shows its last level at the right edge with
// the levels before it beside it, and any other progress shows the newest level in view.
TEST_F(MenuSelection, TheLevelListShowsTheNewestLevelWithoutPassingItsEnds) {
    for (int progress : {0, 3, 8, 9}) {
        SCOPED_TRACE(progress);
        NewProfile();
        OpenLevels(1, [progress] { Prefs::SetInt("LEVELS_COMPLETED_DUCK1", progress); });
        const auto& buttons = menu->LevelSelectionScript->LevelButtons;
        const ScrollRect& scroll = *menu->LevelSelectionScript->scrollRect;
        ExpectInViewWithinEnds(scroll, Rect(buttons[progress]));
        int shown = 0;
        const UiRect view = scroll.viewport->canvasRect();
        for (const Handle<GameObject>& b : buttons)
            shown += Rect(b).xMin() >= view.xMin() - 0.5f && Rect(b).xMax() <= view.xMax() + 0.5f;
        EXPECT_GE(shown, 3) << "a lone level on an empty strip";
        if (progress == 9) {
            EXPECT_NEAR(Rect(buttons[9]).xMax(), view.xMax(), 30.0f);
        }
        GameBoot::Shutdown();
    }
}

// Back from a finished mode to another: the list goes back to the first level.
TEST_F(MenuSelection, AnotherModesListStartsFromItsOwnNewestLevel) {
    OpenLevels(1, [] { Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 9); });
    Click("Back_BtnClick");
    Click("Mode_BtnClick2");
    Click("modeNextBtn");
    ExpectInViewWithinEnds(*menu->LevelSelectionScript->scrollRect, Rect(menu->LevelSelectionScript->LevelButtons[0]));
}

// The weapon strip follows the arrows both ways and wraps, each weapon in view, never past the ends.
TEST_F(MenuSelection, TheWeaponStripKeepsTheWeaponOnShowInViewWithinItsEnds) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    Click("MainMenuNext_BtnClick");
    WeaponSelection* ws = menu->WeaponSelection->GetComponent<WeaponSelection>();
    const int n = static_cast<int>(ws->WeaponsBtn.size());
    for (const char* arrow : {"right", "Left"})
        for (int step = 0; step <= n; ++step) {
            Click(arrow, 0.1f);
            SCOPED_TRACE(std::string(arrow) + " " + Run("get WeaponSelection.CurrentIndex"));
            ExpectInViewWithinEnds(*ws->scrollRect, Rect(ws->WeaponsBtn[ws->CurrentIndex]));
        }
}

// The level screen's mode tabs switch its list to that mode; Deer Hunting without a sniper rifle is
// refused with the sniper notice, the list staying on the mode it showed.
TEST_F(MenuSelection, TheLevelScreensModeTabsSwitchTheList) {
    OpenLevels(1, [] {
        Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 3);
        Prefs::SetInt("LEVELS_COMPLETED_DUCK2", 6);
    });
    auto& tabs = menu->LevelSelectionScript->ModesBtn;
    auto selectedTab = [&tabs] {
        int shown = -1;
        for (int m = 0; m < 4; ++m)
            if (tabs[m]->children()[1]->activeSelf()) shown = m;
        return shown;
    };
    Click("ModeTab_BtnClick2");
    EXPECT_EQ(Run("get SelectedMode"), "2");
    EXPECT_EQ(selectedTab(), 2);
    EXPECT_EQ(Run("get SelectedLevel"), "6");
    EXPECT_FALSE(Child(6, 2));
    EXPECT_TRUE(Child(7, 2));
    EXPECT_EQ(Run("text DescriptionText").rfind("Level 7: ", 0), 0u);
    Click("ModeTab_BtnClick0");
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_FALSE(Active("LevelBtn_Click6"));  // the tutorial's six
    Click("ModeTab_BtnClick3");               // no rifle unlocked
    EXPECT_TRUE(Active("SniperNotification"));
    EXPECT_EQ(Run("get SelectedMode"), "0");
    EXPECT_EQ(selectedTab(), 0);
    EXPECT_EQ(Run("get MainMenuController.CurrentState"), "LevelSelecion");
}

// The level list lights each level's best stars from the journal, the shown mode's only.
TEST_F(MenuSelection, EachLevelShowsTheStarsOfItsBestHunt) {
    OpenLevels(1, [] {
        Prefs::SetInt("LEVELS_COMPLETED_DUCK1", 3);
        HuntRecord clean;
        clean.mode = 1, clean.level = 0, clean.completed = true, clean.seconds = 50;
        clean.shots = {{"Shotgun", 20, true, "Duck", HitZone::Body, 1}};
        HuntRecord sloppy = clean;
        sloppy.level = 2;
        sloppy.shots.push_back({"Shotgun", 30, false, "", HitZone::None, 0});
        sloppy.shots.push_back({"Shotgun", 30, false, "", HitZone::None, 0});
        HuntRecord otherMode = clean;
        otherMode.mode = 2, otherMode.level = 1;
        for (const HuntRecord* h : {&clean, &sloppy, &otherMode}) HuntJournal::Record(Prefs::Store(), *h, 0);
    });
    const auto& stars = menu->LevelSelectionScript->LevelStars;
    ASSERT_GE(stars.size(), 4u);
    const int expected[] = {3, 0, 1, 0};  // level 1's record belongs to another mode
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(stars[k].size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stars[k][i]->activeSelf(), i < expected[k]) << "level " << k << " star " << i;
    }
    // The lock keeps its place among the button's children.
    EXPECT_FALSE(Child(2, 2));
    EXPECT_TRUE(Child(4, 2));
}

}  // namespace
}  // namespace rw::test
