// The language panel drives the translations: a choice changes every text of the menu at once, is
// stored, and the next start shows the menu in it from the first frame.
#include <set>

#include "engine/ui/InputField.h"
#include "tests/content/menu/MenuTest.h"

namespace rw::test {
namespace {

TEST_F(MenuTest, ChoosingALanguageChangesTheMenuAtOnceAndTheNextStartKeepsIt) {
    Start();
    EXPECT_EQ(Run("text HeadingText"), "MAIN MENU");
    Seconds(3);  // the first run opens the language panel by itself
    ASSERT_TRUE(Active("languageSelectionPanel"));
    Click("Русский");
    EXPECT_EQ(Run("text HeadingText"), "ГЛАВНОЕ МЕНЮ");
    EXPECT_EQ(Run("text MainMenuNext_BtnClick"), "ИГРАТЬ");
    EXPECT_EQ(Run("pref SelectedLang"), "int 7");
    Click("Deutsch");
    EXPECT_EQ(Run("text HeadingText"), "HAUPTMENÜ");

    GameBoot::Shutdown();
    Start();
    EXPECT_EQ(Run("language"), "1 de");
    EXPECT_EQ(Run("text HeadingText"), "HAUPTMENÜ");
}

// The player's name is the player's: typed over the old one, shown as typed in every language and at
// the next start, while the default name is the game's word and reads in the language shown.
TEST_F(MenuTest, ThePlayersNameIsNeverTranslated) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        Prefs::SetInt("SelectedLang", 1);
    });
    EXPECT_EQ(Run("text playernameHeader"), "Spieler");
    Click("OnPlayerClick");
    InputField* field = GameObject::Find("playerNameInput")->GetComponent<InputField>();
    field->Focus();
    EventSystem::TypeText("Settings");  // the old name goes with the first key
    Runtime::Frame();
    Click("okBtn");
    EXPECT_EQ(Run("pref PLAYER_NAME"), "string Settings");
    EXPECT_EQ(Run("text playernameHeader"), "Settings");
    Run("language 7");
    EXPECT_EQ(Run("text playernameHeader"), "Settings");
    GameBoot::Shutdown();
    Start();
    EXPECT_EQ(Run("text playernameHeader"), "Settings");
    EXPECT_EQ(Run("text playerNameInput"), "Settings");
}

// The controls' key names read in the language shown; letters stay as the keyboard prints them.
TEST_F(MenuTest, KeyNamesAreTranslated) {
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        Prefs::SetInt("SelectedLang", 1);
    });
    Click("Setting_BtnClick");
    std::set<std::string> shown;
    for (int row = 0; row < 60; ++row) {
        const std::string r = Status("text Rebind_BtnClick" + std::to_string(row));
        if (r.rfind("ok ", 0) == 0) shown.insert(r.substr(3));
    }
    EXPECT_TRUE(shown.count("Leertaste"));
    EXPECT_TRUE(shown.count("Umschalt L"));
    EXPECT_TRUE(shown.count("W"));
    EXPECT_FALSE(shown.count("Space"));
    EXPECT_FALSE(shown.count("Left Shift"));
}

}  // namespace
}  // namespace rw::test
