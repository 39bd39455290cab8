/*
 * Checks that a label translates its text only for display and leaves the source string alone. The
 * result is kept until the text changes or the translations are declared changed. The translator
 * is shared by all labels, so the fixture removes it after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class TextTranslationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("text");
        label = GameObject::Create("Label")->AddComponent<Text>();
    }
    // The test's translator refers to locals that are gone by now, so it is removed before the
    // base class tears the engine down.
    void TearDown() override {
        Text::SetTranslator({});
        EngineTest::TearDown();
    }
    Text* label = nullptr;
};

TEST_F(TextTranslationTest, ALabelShowsItsTextTranslatedAndKeepsTheSource) {
    label->text = "Home";
    EXPECT_EQ(label->Displayed(), "Home") << "no translator: the text as it is";
    int lookups = 0;
    std::string language = "de";
    Text::SetTranslator([&](const std::string& s) {
        ++lookups;
        return s == "Home" ? (language == "de" ? std::string("Menü") : std::string("Меню")) : s;
    });
    EXPECT_EQ(label->Displayed(), "Menü");
    EXPECT_EQ(label->text, "Home");
    EXPECT_EQ(label->Displayed(), "Menü");
    EXPECT_EQ(lookups, 1) << "a label drawn again looks nothing up";
    language = "ru";
    EXPECT_EQ(label->Displayed(), "Menü") << "until the translations are said to change";
    Text::TranslationsChanged();
    EXPECT_EQ(label->Displayed(), "Меню");
    label->text = "Pause";
    EXPECT_EQ(label->Displayed(), "Pause") << "a text with no translation shows as it is";
    // Back to a text that has a translation, so only the localize flag can explain the
    // untranslated result.
    label->text = "Home";
    label->localize = false;
    EXPECT_EQ(label->Displayed(), "Home") << "a label that is not localised shows its text";
}

}  // namespace
}  // namespace rw
