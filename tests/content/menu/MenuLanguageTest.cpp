// The language panel drives the translations: a choice changes every text of the menu at once, is
// stored, and the next start shows the menu in it from the first frame.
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

}  // namespace
}  // namespace rw::test
