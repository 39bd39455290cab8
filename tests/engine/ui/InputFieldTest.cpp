#include <set>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace rw::test {
namespace {

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* rt = Element("Name", root(), {0, 0}, {100, 100}, {400, 80});
        field = rt->gameObject()->AddComponent<InputField>();
        label = Element("Text", rt->gameObject(), {0, 0}, {0, 0}, {400, 80}, false)->gameObject()->AddComponent<Text>();
        field->textComponent = label;
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Element("Elsewhere", root(), {0, 0}, {800, 800}, {100, 100});
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickFocusesTypingEditsAndSubmitEndsTheEdit) {
    EventSystem::TypeText("ignored");  // nothing focused yet
    Click({200, 140});
    EXPECT_TRUE(field->isFocused());
    EventSystem::TypeText("Zo\xC3\xAB");  // "Zoë"
    EventSystem::Backspace();             // removes the whole ë
    EventSystem::TypeText("e");
    Runtime::Frame();
    EXPECT_EQ(field->text(), "Zoe");
    EXPECT_EQ(label->text.rfind("Zoe", 0), 0u);  // and the caret, when it is on
    EventSystem::Submit();
    Runtime::Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "Zoe");
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Click({200, 140});
    EventSystem::TypeText("Ann");
    // Lands on the other element, which covers 800 to 900 on both axes.
    Click({850, 850});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
}

TEST_F(InputFieldTest, TypedTextIsCleanedAndLimitedInCharacters) {
    struct Case {
        const char* typed;
        int limit;
        const char* expected;
    } cases[] = {
        {"a\nb\tc\x7F"
         "d",
         0, "abcd"},  // control characters
        {"\xFF(\xC3"
         "x\xE2\x82",
         0, "(x"},  // invalid and cut-off sequences
        {"\xC0\xAF"
         "ok",
         0, "ok"},  // an overlong slash
        {"h\xC3\xA9llo w\xC3\xB6rld", 5, "h\xC3\xA9llo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        field->SetText("");
        field->characterLimit = c.limit;
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

// A field that opens with a name in it: the first key typed replaces the name (it does not append
// to it), a Backspace clears it, and the caret blinks after the text only while the field is focused.
TEST_F(InputFieldTest, TheOldTextIsReplacedByTypingAndACaretBlinksWhileFocused) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;  // "\b" is a Backspace
        const char* expected;
    } cases[] = {
        {"typing replaces", {"B", "o"}, "Bo"},
        {"a Backspace clears, then types", {"\b", "C"}, "C"},
        {"nothing typed keeps it", {}, "Player"},
        {"a control character alone replaces nothing", {"\n", "D"}, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetTextWithoutNotify("Player");
        Click({200, 140});
        for (const std::string& k : c.keys) {
            if (k == "\b") EventSystem::Backspace();
            else
                EventSystem::TypeText(k);
        }
        std::set<std::string> shown;
        for (int f = 0; f < 90; ++f) {
            Runtime::Frame();
            shown.insert(label->text);
        }
        EXPECT_EQ(shown, (std::set<std::string>{c.expected, std::string(c.expected) + InputField::kCaret}));
        EventSystem::Submit();
        Runtime::Frame();
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_EQ(label->text, c.expected);
    }
}

}  // namespace
}  // namespace rw::test
