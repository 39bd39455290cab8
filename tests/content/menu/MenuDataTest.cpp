// The menu's data files: the shipped ones read, and a bad one is refused with its file, line and field.
#include <gtest/gtest.h>

#include "content/menu/MenuData.h"
#include "engine/core/Json.h"

namespace rw::test {
namespace {

// Loads the shipped menu files and checks their counts and a few known entries, then feeds small
// faulty texts to the same class's parsers and compares the whole error message. Load goes through
// the real data files, while the second test calls Json::Parse and then ParseLanguages or
// ParseMenu on text held in memory. A change to the shipped lists or to the wording of an error
// has to be made here too.
TEST(MenuData, TheShippedFilesHoldFourModesEightLanguagesAndTenWeapons) {
    MenuData d = MenuData::Load();
    ASSERT_EQ(d.modes.size(), 4u);
    EXPECT_EQ(d.modes[1].name, "Duck Hunting");
    ASSERT_EQ(d.languages.size(), 8u);
    EXPECT_EQ(d.languages[0].code, "en");
    EXPECT_EQ(d.languages[0].name, "English");
    EXPECT_EQ(d.languages[7].name, "Русский");
    EXPECT_EQ(d.weaponNames.size(), 10u);
    EXPECT_EQ(d.connectivityRecheckSeconds, 5);
}

TEST(MenuData, ABadFileIsNamedWithItsLineAndField) {
    struct Case {
        const char* text;
        bool languages;
        const char* message;
    };
    const Case cases[] = {
        {"{\"languages\": [\n {\"code\": \"en\", \"name\": \"English\"},\n {\"code\": \"en\", \"name\": \"Again\"}\n]}",
         true, "languages.json:3: field languages[1].code: \"en\" is listed twice"},
        {"{\"languages\": [\n {\"code\": \"de\"}\n]}", true, "languages.json:2: field languages[0].name: missing"},
        {"{\"languages\": []}", true, "languages.json:1: field languages: must name at least one language"},
        {"{\"modes\": [], \"moreGamesLink\": \"https://a.b\"}", false,
         "menu.json:1: field modes: must list the four modes"},
        {"{\"modes\": [{\"name\": \"A\", \"description\": \"a\"}, {\"name\": \"B\", \"description\": \"b\"},\n"
         "{\"name\": \"C\", \"description\": \"c\"}, {\"name\": \"D\", \"description\": \"d\"}],\n"
         "\"moreGamesLink\": \"javascript:alert(1)\"}",
         false, "menu.json:3: field moreGamesLink: must be an http or https address"},
        {"{\"modes\": [{\"name\": \"A\", \"description\": \"a\"}, {\"name\": \"B\", \"description\": \"b\"},\n"
         "{\"name\": \"C\", \"description\": \"c\"}, {\"name\": \"D\", \"description\": \"d\"}],\n"
         "\"moreGamesLink\": \"https://a.b\",\n\"connectivityRecheckSeconds\": 600}",
         false, "menu.json:4: field connectivityRecheckSeconds: must be from 0 to 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            // The name given to Parse is the one the error message starts with, so it has to match
            // the parser chosen on the next line.
            Json doc = Json::Parse(c.text, c.languages ? "languages.json" : "menu.json");
            if (c.languages) MenuData::ParseLanguages(doc);
            else
                MenuData::ParseMenu(doc);
            // Reached only when neither the parse nor the field checks threw, so a bad text that
            // is accepted fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace rw::test
