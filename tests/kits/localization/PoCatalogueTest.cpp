/*
 * Checks the parsing of gettext PO text into a catalogue and the errors for text or files that are
 * refused. Parse takes the text and a name used in messages; ParseFile takes a path and must also
 * reject what is not an ordinary file of limited size. Entries are then looked up by source text,
 * through Find for one translation or FindPlural for the whole list of forms, and both give null
 * when there is no entry. Refusals arrive as DataError, and the tests on bad text compare the
 * whole message, line number included.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "kits/localization/PoCatalogue.h"

namespace rw::loc {
namespace {

// The entry with the empty msgid is the PO header, which carries the charset. The doubled
// backslash leaves a \n escape in the text for the parser to decode.
const char* kHeader = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

TEST(PoCatalogue, ReadsWhatTranslatorsToolsWrite) {
    const std::string po = std::string(kHeader) +
                           "#. a comment for the translator\n"
                           "#: GamePlayHud.cpp:12\n"
                           "msgid \"Paused\"\nmsgstr \"Pause\"\n\n"
                           "msgid \"\"\n\"Two \"\n\"lines\"\nmsgstr \"Zwei\\n\"\n\"Zeilen \\\"hier\\\"\"\n\n"
                           "#, fuzzy\nmsgid \"Resume\"\nmsgstr \"Weiter?\"\n\n"
                           "msgid \"Home\"\nmsgstr \"\"\n\n"
                           "#~ msgid \"Old\"\n#~ msgstr \"Alt\"\n\n"
                           "msgctxt \"button\"\nmsgid \"Back\"\nmsgstr \"Zurück\"\n\n"
                           "msgid \"duck\"\nmsgid_plural \"ducks\"\nmsgstr[0] \"Ente\"\nmsgstr[1] \"Enten\"\n"
                           "msgid \"tab\"\nmsgstr \"a\\tb\\101\\x42\"\n";
    PoCatalogue c = PoCatalogue::Parse(po, "de.po");
    // An entry with a context is found under the context, a 0x04 byte and the msgid joined
    // together. The literal in the table is split after \x04 because B, a and c are hex digits and
    // would be read as part of the escape.
    struct Case {
        const char* id;
        const char* expected;  // null: no entry
    } cases[] = {
        {"Paused", "Pause"},
        {"Two lines", "Zwei\nZeilen \"hier\""},
        {"Resume", nullptr},  // fuzzy
        {"Home", nullptr},    // untranslated
        {"Old", nullptr},     // obsolete
        {"Back", nullptr},    // only with its context
        {"button\x04"
         "Back",
         "Zurück"},
        {"duck", "Ente"},
        {"ducks", "Ente"},  // a plural entry by its plural source too
        {"tab", "a\tbAB"},
    };
    // Strings on successive lines are joined with nothing between them, so "Two " and "lines" make
    // "Two lines". In the last entry octal \101 is A and hex \x42 is B.
    for (const Case& k : cases) {
        const std::string* got = c.Find(k.id);
        if (!k.expected) {
            EXPECT_EQ(got, nullptr) << k.id;
        } else {
            ASSERT_NE(got, nullptr) << k.id;
            EXPECT_EQ(*got, k.expected) << k.id;
        }
    }
    EXPECT_EQ(c.size(), 6u);
    ASSERT_NE(c.FindPlural("ducks"), nullptr);
    EXPECT_EQ(*c.FindPlural("ducks"), (std::vector<std::string>{"Ente", "Enten"}));
    // An entry without msgid_plural has no list of forms, though Find does return its text.
    EXPECT_EQ(c.FindPlural("Paused"), nullptr);
}

TEST(PoCatalogue, APluralEntryKeepsEveryFormAndTheHeaderItsRule) {
    const std::string po =
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
        "n%100>=20) ? 1 : 2);\\n\"\n\n"
        "msgid \"shoot {0} duck\"\nmsgid_plural \"shoot {0} ducks\"\n"
        "msgstr[0] \"{0} утку\"\nmsgstr[1] \"{0} утки\"\nmsgstr[2] \"{0} уток\"\n\n"
        "msgid \"half\"\nmsgid_plural \"halves\"\nmsgstr[0] \"a\"\nmsgstr[1] \"\"\nmsgstr[2] \"c\"\n";
    PoCatalogue c = PoCatalogue::Parse(po, "ru.po");
    EXPECT_EQ(c.pluralRule().forms(), 3);
    // By the header's rule 21%10 = 1 and 21%100 = 21, not 11, so 21 takes form 0. The default
    // two-form rule would give another answer.
    EXPECT_EQ(c.pluralRule().Index(21), 0);
    ASSERT_NE(c.FindPlural("shoot {0} duck"), nullptr);
    ASSERT_NE(c.FindPlural("shoot {0} ducks"), nullptr);
    // The singular and the plural source lead to the same three forms.
    EXPECT_EQ(*c.FindPlural("shoot {0} ducks"), *c.FindPlural("shoot {0} duck"));
    EXPECT_EQ((*c.FindPlural("shoot {0} ducks"))[2], "{0} уток");
    EXPECT_EQ(c.Find("half"), nullptr) << "a form left empty leaves the entry untranslated";
}

TEST(PoCatalogue, BadTextIsNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "de.po:2: expected a quoted string"},
        {"msgid \"a\"\n\nmsgstr \"b\"\n", "de.po:1: an entry with no msgstr"},
        {"msgid \"a\"\nmsgtext \"b\"\n", "de.po:2: unknown keyword msgtext"},
        {"msgid \"a\"\nmsgstr \"b\\q\"\n", "de.po:2: unknown escape \\q"},
        {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", "de.po:4: a second entry for \"a\""},
        {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
         "de.po:1: the header's charset is iso-8859-1, not UTF-8"},
        {"\"stray\"\n", "de.po:1: a string with no keyword before it"},
        {"msgid \"a\"\nmsgstr[0] \"b\"\n", "de.po:2: msgstr[0] in an entry with no msgid_plural"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr \"b\"\n", "de.po:3: a plural entry needs msgstr[0]"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"b\"\n", "de.po:3: msgstr[1] out of order"},
        {"msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n !! 1;\\n\"\n",
         "de.po:1: Plural-Forms: the plural expression does not parse"},
    };
    for (const Case& k : cases) {
        try {
            PoCatalogue::Parse(k.text, "de.po");
            // Reached only if Parse accepts the text; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << k.text;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
}

TEST(PoCatalogue, AMissingFileIsADataError) { EXPECT_THROW(PoCatalogue::ParseFile("/nonexistent/xx.po"), DataError); }

TEST(PoCatalogue, HostileTextIsRefusedNamingFileAndLine) {
    // One byte over the limit, so the smallest text that must be refused.
    const std::string big(PoCatalogue::kMaxTextBytes + 1, 'a');
    // Makes a header text far over 4096 bytes, so the text limit stops it before the plural rule
    // is parsed. The cases with 40 brackets and 200 "!" are short enough to get through to the
    // rule's own depth limit.
    const std::string deep = std::string(50000, '(') + "n" + std::string(50000, ')');
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"\\x4142\"\n", "de.po:2: a \\x escape past 0xFF"},
        {"msgid \"a\"\nmsgstr \"\\x" + std::string(5000, 'f') + "\"\n", "de.po:2: a \\x escape past 0xFF"},
        {"msgid \"a\"\nmsgstr \"" + big + "\"\n", "de.po:2: a text longer than 4096 bytes"},
        {"msgid \"a\"\nmsgstr \"\"\n\"" + big.substr(0, 3000) + "\"\n\"" + big.substr(0, 3000) + "\"\n",
         "de.po:4: a text longer than 4096 bytes"},
        {"msgid \"" + big + "\"\nmsgstr \"b\"\n", "de.po:1: a text longer than 4096 bytes"},
        {"msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=" + deep + ";\\n\"\n",
         "de.po:2: a text longer than 4096 bytes"},
        {"msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=" + std::string(40, '(') + "n" + std::string(40, ')') +
             ";\\n\"\n",
         "de.po:1: Plural-Forms: the plural expression nests deeper than 32"},
        {"msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=" + std::string(200, '!') + "n;\\n\"\n",
         "de.po:1: Plural-Forms: the plural expression nests deeper than 32"},
    };
    for (const Case& k : cases) {
        try {
            PoCatalogue::Parse(k.text, "de.po");
            ADD_FAILURE() << "accepted: " << k.text.substr(0, 80);
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
    // Inside the bounds, the same shapes read.
    const std::string fine = "msgid \"a\"\nmsgstr \"\\x41\\x00042" + std::string(4000, 'z') + "\"\n";
    // Leading zeros do not count against the 0xFF limit, so \x00042 is B, and the first z ends the
    // escape. Decoded, the text is 1 + 1 + 4000 = 4002 bytes, just inside the limit.
    EXPECT_EQ(PoCatalogue::Parse(fine, "de.po").Find("a")->substr(0, 3), "ABz");
}

// What stands where a catalogue should be: each is refused at once, naming the path, and read no
// further than the size bound.
TEST(PoCatalogue, OnlyARegularFileOfBoundedSizeIsRead) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rw-po-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left; an existing pipe would
    // make mkfifo fail.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.po");
    // Opening a pipe for plain reading waits until something writes to it, and nothing here does,
    // so a reader that skipped the type check would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.po").c_str(), 0600), 0);
    // The link leads to a device that never reaches an end. The check has to look at what the link
    // points to.
    fs::create_symlink("/dev/zero", dir / "zero.po");
    // One byte over the limit. A line of # is only a comment in a PO file, so the size is the one
    // reason to refuse it.
    std::ofstream(dir / "huge.po") << std::string(PoCatalogue::kMaxFileBytes + 1, '#');
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"folder.po", "is not a regular file"},
        {"fifo.po", "is not a regular file"},
        {"zero.po", "is not a regular file"},
        {"huge.po", "is larger than"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        try {
            PoCatalogue::ParseFile(path);
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const DataError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the path.
            EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rw::loc
