// The chosen language in a level: the stored language applies from the first frame, the driver's
// text replies what the player reads, and a change of language reaches every label at once.
#include "kits/localization/Localization.h"
#include "tests/content/gameplay/GamePlayTest.h"

namespace rw::test {
namespace {

using loc::Localization;

int LanguageIndex(const std::string& code) {
    const auto& l = Localization::Languages();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].code == code) return static_cast<int>(i);
    return -1;
}

TEST_F(GamePlayTest, TheStoredLanguageShowsInTheLevelAndALanguageChangeReachesEveryLabel) {
    // A first run stores the language as the menu's language panel does; the next run starts in it.
    Start(1, 0, 1, [] { Prefs::SetInt("SelectedLang", 1); });
    EXPECT_EQ(Localization::CurrentLanguage(), 0);
    EXPECT_EQ(Run("text Resume"), "Resume");
    GameBoot::Shutdown();
    Start(1, 0, 1);
    ASSERT_EQ(Localization::Languages()[1].code, "de");
    EXPECT_EQ(Localization::CurrentLanguage(), 1);
    EXPECT_EQ(Run("text Resume"), "Fortsetzen");
    ASSERT_GE(Until([&] { return Run("text ObjectiveText").ends_with("5 Enten."); }, 10), 0)
        << "the objective never showed in German: " << Run("text ObjectiveText");
    EXPECT_EQ(Run("text ObjectiveText"),
              "Blas in den Entenlocker, damit die Enten auf dem See einfallen, und schieß dann 5 Enten.");

    Localization::SetLanguage(LanguageIndex("ru"));
    Runtime::Frame();
    EXPECT_EQ(Run("text Resume"), "Продолжить");
    EXPECT_EQ(Run("text ObjectiveText"), "Подуй в манок, чтобы утки сели на озеро, а затем подстрели 5\u00a0из них.");
    EXPECT_EQ(Run("text Score"), "0 / 5") << "numbers alone stay as they are";

    // The driver's language command chooses as the menu's panel does, without storing.
    EXPECT_EQ(Run("language"), std::to_string(LanguageIndex("ru")) + " ru");
    EXPECT_EQ(Run("language 2"), "2 fr");
    EXPECT_EQ(Run("text Resume"), "Reprendre");
    EXPECT_EQ(Status("language 8"), "error: language: no language \"8\" (0 to 7)");
    EXPECT_EQ(Run("pref SelectedLang"), "int 1") << "the stored choice stays";
}

}  // namespace
}  // namespace rw::test
