// The menu's screen transitions as one table: from each screen, each event leads to a state, a
// heading, a header button and an interstitial request or none.
#include "MenuTest.h"

namespace rw::test {
namespace {

// Adds no members of its own: Start, Click, Run, Active and the interstitial count come from
// MenuTest. Both the table test and the hand-written walks below check the same outputs, namely
// CurrentState, the heading and which header button shows.
class MenuTransitions : public MenuTest {};

// Rows don't depend on each other, because each one runs on a new profile and replays its whole
// path from the main menu.
struct Transition {
    // Empty means the main menu itself, with no clicks before the event.
    const char* from;   // how the start state is reached, clicks separated by spaces
    const char* event;  // the click under test
    const char* state;  // CurrentState after it
    const char* heading;
    const char* header;  // the header button shown after it: "ExitBtn" or "Back_BtnClick"
    int interstitials;   // requests made by the event
    const char* shown;   // a panel active after it
    const char* hidden;  // a panel inactive after it ("" none)
};

// clang-format off
const Transition kTable[] = {
    {"", "MainMenuNext_BtnClick", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 0, "WeaponSelection", "MainMenuPanel"},
    {"MainMenuNext_BtnClick", "WeaponsNext_BtnClick", "ModeSelection", "MODE SELECTION", "Back_BtnClick", 1, "ModeSelection", "WeaponSelection"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick", "modeNextBtn", "LevelSelecion", "LEVEL SELECTION", "Back_BtnClick", 0, "LevelsPanel", "ModeSelection"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick modeNextBtn", "LevelNext_BtnClick", "LevelSelecion", "LEVEL SELECTION", "Back_BtnClick", 1, "LoadingScreen", ""},
    {"MainMenuNext_BtnClick", "Back_BtnClick", "MainMenu", "MAIN MENU", "ExitBtn", 1, "MainMenuPanel", "WeaponSelection"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick", "Back_BtnClick", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 0, "WeaponSelection", "ModeSelection"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick modeNextBtn", "Back_BtnClick", "ModeSelection", "MODE SELECTION", "Back_BtnClick", 1, "ModeSelection", "LevelsPanel"},
    {"", "Shop_btnClick", "MainMenu", "MAIN MENU", "Back_BtnClick", 0, "ShopPenel", ""},
    {"Shop_btnClick", "Back_BtnClick", "MainMenu", "MAIN MENU", "ExitBtn", 1, "MainMenuPanel", "ShopPenel"},
    {"MainMenuNext_BtnClick Shop_btnClick", "Back_BtnClick", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 1, "WeaponSelection", "ShopPenel"},
    {"MainMenuNext_BtnClick visiShopForGuns", "Back_BtnClick", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 1, "WeaponSelection", "ShopPenel"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick Shop_btnClick", "Back_BtnClick", "ModeSelection", "MODE SELECTION", "Back_BtnClick", 1, "ModeSelection", "ShopPenel"},
    {"MainMenuNext_BtnClick WeaponsNext_BtnClick modeNextBtn Shop_btnClick", "Back_BtnClick", "LevelSelecion", "LEVEL SELECTION", "Back_BtnClick", 1, "LevelsPanel", "ShopPenel"},
    {"", "DailyRewardBTn_click", "MainMenu", "MAIN MENU", "Back_BtnClick", 0, "DailyReward", ""},
    {"DailyRewardBTn_click", "daily_rewardBackbtn", "MainMenu", "MAIN MENU", "ExitBtn", 1, "MainMenuPanel", "DailyReward"},
    {"MainMenuNext_BtnClick DailyRewardBTn_click", "daily_rewardBackbtn", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 1, "WeaponSelection", "DailyReward"},
    {"", "Setting_BtnClick", "MainMenu", "MAIN MENU", "ExitBtn", 0, "SettingPannel", ""},
    {"MainMenuNext_BtnClick", "Setting_BtnClick", "Weaponselection", "WEAPON SELECTION", "Back_BtnClick", 0, "SettingPannel", ""},
    {"", "AchievementBtn_Click", "MainMenu", "MAIN MENU", "ExitBtn", 0, "AchievementPanel", ""},
    {"AchievementBtn_Click", "AchievementBack_BtnClick", "MainMenu", "MAIN MENU", "ExitBtn", 0, "MainMenuPanel", "AchievementPanel"},
};
// clang-format on

TEST_F(MenuTransitions, EachEventLeadsWhereTheTableSays) {
    // SCOPED_TRACE puts the path and the event into each failure message, since the expectations
    // alone don't tell which row failed.
    for (const Transition& t : kTable) {
        SCOPED_TRACE(std::string(t.from) + " | " + t.event);
        NewProfile();
        Start([] { Prefs::SetInt("LanguageSelected", 1); });
        std::istringstream steps(t.from);
        // Extraction splits on whitespace, so "MainMenuNext_BtnClick WeaponsNext_BtnClick" gives
        // two clicks, each with its half second to settle, and an empty path gives none.
        for (std::string step; steps >> step;) Click(step);
        // The baseline is taken after the path's clicks because those make requests too. The third
        // row passes WeaponsNext_BtnClick, which asks for one interstitial, yet expects 0 from
        // modeNextBtn.
        const int before = Interstitials();
        Click(t.event);
        EXPECT_EQ(Run("get MainMenuController.CurrentState"), t.state);
        EXPECT_EQ(Run("text HeadingText"), t.heading);
        EXPECT_TRUE(Active(t.header));
        // Exactly one of the two header buttons may show, so the one the row doesn't name has to
        // be inactive.
        EXPECT_FALSE(Active(std::string(t.header) == "ExitBtn" ? "Back_BtnClick" : "ExitBtn"));
        EXPECT_EQ(Interstitials() - before, t.interstitials);
        EXPECT_TRUE(Active(t.shown));
        // An empty string starts with its terminator, so rows with "" skip the check, such as the
        // settings opened over the main menu.
        if (*t.hidden) {
            EXPECT_FALSE(Active(t.hidden));
        }
        // The game has to be down before the next row's NewProfile deletes the settings files and
        // Start boots again.
        GameBoot::Shutdown();
    }
}

// Covers the one screen with nothing to go back to: the press still sounds, but state, panel and
// interstitial count stay as they were.
TEST_F(MenuTransitions, BackOnTheMainMenuOnlyClicks) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    const int clicks = Played("Click"), before = Interstitials();
    // The method is called directly because the main menu shows ExitBtn in place of the Back
    // button.
    menu->Back_BtnClick();
    // A direct call skips the settle time that Click adds, so it is given here.
    Seconds(0.5f);
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(Interstitials(), before);
    EXPECT_EQ(Run("get MainMenuController.CurrentState"), "MainMenu");
    EXPECT_TRUE(Active("MainMenuPanel"));
}

// Out of the shop over a selection screen, Back still leads back, screen by screen, to the main menu.
TEST_F(MenuTransitions, AfterTheShopBackStillLeadsHome) {
    Start([] { Prefs::SetInt("LanguageSelected", 1); });
    // The shop is opened and closed over the weapon, mode and level screens in turn. Each next
    // step then also proves that the screen under the shop still works.
    for (const char* step : {"MainMenuNext_BtnClick", "WeaponsNext_BtnClick", "modeNextBtn"}) {
        Click(step);
        Click("Shop_btnClick");
        Click("Back_BtnClick");
        EXPECT_FALSE(Active("ShopPenel")) << step;
    }
    // The walk starts on the level screen, so three presses pass the mode and weapon screens and
    // end on the main menu.
    for (const char* heading : {"MODE SELECTION", "WEAPON SELECTION", "MAIN MENU"}) {
        // An assertion rather than an expectation: without the Back button the remaining presses
        // would mean nothing.
        ASSERT_TRUE(Active("Back_BtnClick")) << heading;
        Click("Back_BtnClick");
        EXPECT_EQ(Run("text HeadingText"), heading);
    }
    EXPECT_TRUE(Active("ExitBtn"));
    EXPECT_FALSE(Active("Back_BtnClick"));
}

}  // namespace
}  // namespace rw::test
