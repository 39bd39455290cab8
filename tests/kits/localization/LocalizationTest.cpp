/*
 * Checks translation from the handling of numbers in a key up to the labels on screen. A source
 * text has its numbers taken out to form a key, the key finds a pattern, and the numbers are put
 * back where the pattern wants them. The fixture loads the shipped languages and installs a
 * translator that Text calls, so the tests can change language and read what a label displays. The
 * loaded languages and the current choice are static state shared by the tests, so teardown has to
 * undo them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace rw::loc {
namespace {

TEST(LocalizationKeys, NumbersBecomePlaceholdersAndGoBack) {
    struct Case {
        const char* source;
        const char* key;
        const char* pattern;  // a translation of the key
        const char* filled;
    } cases[] = {
        {"COMPLETED 45%", "COMPLETED {0}%", "{0} % GESCHAFFT", "45 % GESCHAFFT"},
        {"3 / 10", "{0} / {1}", "{1} : {0}", "10 : 3"},
        {"LEVEL 10", "LEVEL {0}", "POZIOM {0}", "POZIOM 10"},
        {"no numbers", "no numbers", "keine Zahlen", "keine Zahlen"},
        {"007", "{0}", "[{0}]", "[007]"},
        {"x", "x", "{2} {x} {", "{2} {x} {"},  // placeholders with no number stay as written
    };
    // KeyOf fills the list that Fill then reads. "3 / 10" gives the key "{0} / {1}" and the
    // numbers "3" and "10", so the pattern "{1} : {0}" yields "10 : 3". Numbers are kept as text,
    // which is how "007" keeps its zeros.
    for (const Case& c : cases) {
        std::vector<std::string> numbers;
        EXPECT_EQ(Localization::KeyOf(c.source, &numbers), c.key) << c.source;
        EXPECT_EQ(Localization::Fill(c.pattern, numbers), c.filled) << c.source;
    }
}

class LocalizationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("l10n");
        Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
        Text::SetTranslator([](const std::string& s) { return Localization::Translate(s); });
    }
    // The translator goes first because it calls into Localization, which is about to be emptied.
    // The language returns to the first so that a later test does not start in the one chosen
    // here.
    void TearDown() override {
        Text::SetTranslator({});
        Localization::SetLanguage(0);
        Localization::Unload();
        EngineTest::TearDown();
    }
    // Finds a language's position by its code, so the tests need not repeat the order of the list.
    // Gives -1 when the code is not listed.
    static int Index(const std::string& code) {
        const auto& l = Localization::Languages();
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].code == code) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LocalizationTest, TheShippedLanguagesLoadInTheirOrder) {
    const char* codes[] = {"en", "de", "fr", "es", "it", "pt", "pl", "ru"};
    const auto& l = Localization::Languages();
    // Has to be an ASSERT: the lines below index codes by the loaded count and read entry 7, which
    // would run past the end if the sizes differed.
    ASSERT_EQ(l.size(), std::size(codes));
    for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].code, codes[i]);
    EXPECT_EQ(l[7].name, "Русский");
    // Every catalogue translates the same entries as the English one.
    for (size_t i = 1; i < l.size(); ++i)
        EXPECT_EQ(Localization::Catalogue(static_cast<int>(i))->size(), Localization::Catalogue(0)->size())
            << l[i].code;
}

TEST_F(LocalizationTest, ChoosingALanguageChangesEveryLabelAtOnce) {
    GameObject* g = GameObject::Create("Labels");
    Text* title = GameObject::Create("Title", g)->AddComponent<Text>();
    Text* progress = GameObject::Create("Progress", g)->AddComponent<Text>();
    Text* score = GameObject::Create("Score", g)->AddComponent<Text>();
    title->text = "Paused";
    progress->text = "COMPLETED 33%";
    score->text = "3 / 5";
    EXPECT_EQ(title->Displayed(), "Paused");
    // The texts are not assigned again after the switch; Displayed has to follow the language by
    // itself. "COMPLETED 33%" is looked up as "COMPLETED {0}%", and the 33 goes into the German
    // pattern.
    Localization::SetLanguage(Index("de"));
    EXPECT_EQ(Localization::CurrentLanguage(), Index("de"));
    EXPECT_EQ(title->Displayed(), "Pause");
    EXPECT_EQ(progress->Displayed(), "33 % GESCHAFFT");
    EXPECT_EQ(score->Displayed(), "3 / 5") << "a text with no entry shows as it is";
    Localization::SetLanguage(Index("ru"));
    EXPECT_EQ(title->Displayed(), "Пауза");
    EXPECT_EQ(progress->Displayed(), "ПРОЙДЕНО 33%");
    // A new number under the same language uses the same entry, since only the placeholder's value
    // differs.
    progress->text = "COMPLETED 100%";
    EXPECT_EQ(progress->Displayed(), "ПРОЙДЕНО 100%");
    // Index 99 is past the eight languages loaded.
    Localization::SetLanguage(99);
    EXPECT_EQ(Localization::CurrentLanguage(), 0) << "an unknown language falls back to the first";
    EXPECT_EQ(title->Displayed(), "Paused");
}

TEST_F(LocalizationTest, ACountTakesItsLanguagesPluralForm) {
    // Writes the English plural wording for any count, even "break 1 bottles before they reach".
    // The English case for 1 therefore shows that the source language goes through its plural
    // forms too.
    auto objective = [](int bottles) {
        return "Shooting practice: break " + std::to_string(bottles) +
               " bottles before they reach the end of their line.";
    };
    struct Case {
        const char* code;
        int count;
        const char* expected;
    } cases[] = {
        {"en", 1, "Shooting practice: break 1 bottle before it reaches the end of its line."},
        {"en", 5, "Shooting practice: break 5 bottles before they reach the end of their line."},
        {"de", 1, "Schießübung: Triff 1 Flasche, bevor sie das Ende ihrer Bahn erreicht."},
        {"pl", 3, "Trening strzelecki: rozbij 3 butelki, zanim dojadą do końca trasy."},
        {"pl", 12, "Trening strzelecki: rozbij 12 butelek, zanim dojadą do końca trasy."},
        {"ru", 21, "Тренировка: разбей 21 бутылку, пока она не доехала до конца пути."},
        {"ru", 3, "Тренировка: разбей 3 бутылки, пока они не доехали до конца пути."},
        {"ru", 5, "Тренировка: разбей 5 бутылок, пока они не доехали до конца пути."},
    };
    // TranslateIn takes the language as an argument, so the current one is left alone. Russian 21
    // takes the form used for 1, since it ends in 1 but not in 11; Polish 12 takes the form for
    // many, although it ends in 2.
    for (const Case& c : cases) EXPECT_EQ(Localization::TranslateIn(Index(c.code), objective(c.count)), c.expected);
    // The singular source finds the same entry.
    EXPECT_EQ(Localization::TranslateIn(Index("ru"),
                                        "Shooting practice: break 2 bottle before it reaches the end of its line."),
              "Тренировка: разбей 2 бутылки, пока они не доехали до конца пути.");
}

TEST_F(LocalizationTest, BadLanguageListsAreNamedAndKeepWhatWasLoaded) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder. The locale folder stays empty, so a list that passes its own checks fails at opening
    // xx.po.
    auto dir = std::filesystem::temp_directory_path() / ("rw-l10n-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "locale");
    struct Case {
        const char* list;
        const char* message;  // the start of what the error says after the file name
    } cases[] = {
        {"{\"languages\": []}", ":1: field languages: expected a list of languages"},
        {"{\"languages\": [{\"code\": \"../x\", \"name\": \"X\"}]}", ":1: field languages[0].code: a language code"},
        {"{\"languages\": [{\"code\": \"xx\", \"name\": \"X\"}]}", "/locale/xx.po: cannot open the catalogue"},
        // Refused before a catalogue is looked for: there are none in this folder.
        {"{\"languages\": [{\"code\": \"xx\", \"name\": \"X\"},\n{\"code\": \"xx\", \"name\": \"Y\"}]}",
         ":2: field languages[1].code: \"xx\" is listed twice"},
        {nullptr, ":1: field languages: lists 10000 languages; at most 64"},
    };
    // Ten thousand entries with the same code. The expected message is about the number of
    // languages and not the repeated code, so the count must be checked before duplicates are.
    std::string many = "{\"languages\": [";
    for (int i = 0; i < 10000; ++i) many += std::string(i ? "," : "") + "{\"code\": \"xx\", \"name\": \"X\"}";
    many += "]}";
    const size_t before = Localization::Languages().size();
    for (const Case& c : cases) {
        // A null list stands for the long one built above. The temporary stream closes at the end
        // of this statement, so the file is complete before Load opens it.
        std::ofstream(dir / "languages.json", std::ios::trunc) << (c.list ? c.list : many.c_str());
        try {
            Localization::Load((dir / "languages.json").string(), (dir / "locale").string());
            ADD_FAILURE() << "accepted " << (c.list ? c.list : "the long list");
        } catch (const DataError& e) {
            // Searches within the message because it starts with a path that differs from run to
            // run.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refused list must leave the languages loaded by the fixture in place.
        EXPECT_EQ(Localization::Languages().size(), before);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rw::loc
