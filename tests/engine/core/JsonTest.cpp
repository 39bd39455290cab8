// The data reader's own limits: hostile nesting, numbers, texts and files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace rw {
namespace {

// Returns the error's text, or "accepted" when parsing succeeds. That word matches none of the
// expected fragments, so a document wrongly let through fails like a wrong message. Exceptions of
// another type are not caught and fail the test.
std::string ErrorOf(const std::string& text) {
    try {
        Json::Parse(text, "data.json");
    } catch (const DataError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(Json, HostileDocumentsAreRefusedWithFileLineAndField) {
    struct Case {
        const char* name;
        std::string text, message;
    };
    // In the raw control character case the literal is split because \x takes in all hex digits
    // that follow, and b is one. The R"(...)" cases hand the backslash escapes to the parser
    // undecoded, while the plain literals put the bytes themselves into the text.
    const Case cases[] = {
        {"30000 nested arrays", std::string(30000, '['), "data.json:1: field "},
        {"nesting inside a field", "{\"a\":\n" + std::string(100, '['), "data.json:2: field a"},
        {"number beyond a double", "{\"x\": 1e999}", "data.json:1: field x: number out of range"},
        {"negative number beyond a double", "{\"x\": [-1e400]}", "field x[0]: number out of range"},
        {"raw control character",
         "{\"t\": \"a\x01"
         "b\"}",
         "control character (\\u0001)"},
        {"raw tab", "{\"t\": \"a\tb\"}", "control character (\\u0009)"},
        {"escaped NUL", R"({"t": "a\u0000b"})", "NUL (\\u0000)"},
        {"escaped bell", R"({"t": "\u0007"})", "control character (\\u0007)"},
        {"escaped DEL", R"({"t": "\u007f"})", "control character (\\u007f)"},
        {"escaped carriage return", R"({"t": "a\rb"})", "control character (\\u000d)"},
        {"lone high surrogate", R"({"t": "\ud800x"})", "unpaired surrogate \\ud800"},
        {"lone low surrogate", R"({"t": "\udc00"})", "unpaired surrogate \\udc00"},
        {"high surrogate then a letter", R"({"t": "\ud800\u0041"})", "unpaired surrogate"},
        {"stray continuation byte", "{\"t\": \"a\x80\"}", "invalid UTF-8"},
        {"overlong slash", "{\"t\": \"\xC0\xAF\"}", "invalid UTF-8"},
        {"encoded surrogate", "{\"t\": \"\xED\xA0\x80\"}", "invalid UTF-8"},
        {"beyond U+10FFFF", "{\"t\": \"\xF4\x90\x80\x80\"}", "invalid UTF-8"},
        {"cut short", "{\"t\": \"\xE2\x82\"}", "invalid UTF-8"},
        {"invalid UTF-8 in a field name", "{\"\xFF\": 1}", "invalid UTF-8"},
        {"leading zero", "{\"x\":\n 007}", "data.json:2: a number with a leading zero"},
        {"negative leading zero", "{\"x\": [-01.5]}", "data.json:1: a number with a leading zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string what = ErrorOf(c.text);
        EXPECT_NE(what.find(c.message), std::string::npos) << what;
        // With a start position of 0, rfind can match only at the beginning, so this asks that the
        // message starts with the file name.
        EXPECT_EQ(what.rfind("data.json:", 0), 0u) << what;
    }
}

// The counterpart of the leading zero refusals: a zero followed by nothing, a point or an exponent
// is a valid number. The values are exact in binary, so they can be compared without a tolerance,
// and -0 equals 0.
TEST(Json, ZeroItselfAndNumbersAfterItStillRead) {
    const Json j = Json::Parse(R"({"a": [0, -0, 0.5, -0.25, 0e3, 10, 100]})", "data.json");
    const double expect[] = {0, 0, 0.5, -0.25, 0, 10, 100};
    ASSERT_EQ(j["a"].size(), std::size(expect));
    for (size_t i = 0; i < std::size(expect); ++i) EXPECT_EQ(j["a"][i].asNumber(), expect[i]);
}

TEST(Json, AFieldNoReadAskedForIsNamedAsUnknown) {
    const Json j = Json::Parse("{\"a\": 1, \"list\": [{\"b\": 2},\n {\"b\": 3, \"bee\": 4}], \"walked\": {\"x\": 1}}",
                               "data.json");
    (void)j["a"].asInt();
    // Asking for a field marks it as read, even though j is const. After these reads a, list, both
    // b fields and everything under walked are known, which leaves only bee, on the second line of
    // the text.
    for (const Json& item : j["list"].items()) (void)item.find("b");
    (void)j["walked"].members();  // a reader that walks a map knows every name in it
    try {
        j.refuseUnread();
        ADD_FAILURE() << "the unknown field passed";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "data.json:2: field list[1].bee: unknown field \"bee\"");
    }
    (void)j["list"][1].has("bee");
    EXPECT_NO_THROW(j.refuseUnread());
}

TEST(Json, DeepNestingIsNamedAtTheLimit) {
    // Exactly kMaxDepth levels must pass; the extra pair of brackets below makes it one too many.
    const std::string fine = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_NO_THROW(Json::Parse(fine, "data.json"));
    const std::string what = ErrorOf("[" + fine + "]");
    EXPECT_NE(what.find("nested more than 64 levels deep"), std::string::npos) << what;
}

TEST(Json, GoodTextsKeepTheirCharacters) {
    // The pair d83e dd86 joins into one character: 0x10000 + (0x3e << 10) + 0x186 = 0x1f986, which
    // is the four bytes f0 9f a6 86. Escaped newlines and tabs are accepted, unlike the other
    // control characters. The raw literal stops before the second text so that its bytes can be
    // written with \x.
    Json j = Json::Parse(std::string(R"({"t": "Ola \u00e5 \ud83e\udd86 line\nnext\ttab", "raw": ")") +
                             "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\xA6\x86\"}",
                         "data.json");
    EXPECT_EQ(j["t"].asString(), "Ola \xC3\xA5 \xF0\x9F\xA6\x86 line\nnext\ttab");
    EXPECT_EQ(j["raw"].asString(), "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\xA6\x86");
}

TEST(Json, NumbersOutOfTheirTypesRangeAreNamed) {
    Json j = Json::Parse(R"({"big": 1e308, "max": 3.4e38, "count": 2147483647, "neg": -1})", "data.json");
    // 1e308 fits a double but is far above the largest float, about 3.403e38, which 3.4e38 stays
    // just under. The number is therefore refused only when it is read as a float.
    EXPECT_THROW(j["big"].asFloat(), DataError);
    EXPECT_FLOAT_EQ(j["max"].asFloat(), 3.4e38f);
    EXPECT_DOUBLE_EQ(j["big"].asNumber(), 1e308);
    EXPECT_THROW(j["count"].asCount(1000), DataError);
    EXPECT_THROW(j["neg"].asCount(1000), DataError);
    // The upper limit is itself allowed.
    EXPECT_EQ(j["count"].asCount(2147483647), 2147483647);
    // The throw was already required above; this second call checks its wording.
    try {
        j["count"].asCount(1000);
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "data.json:1: field count: must be from 0 to 1000");
    }
}

TEST(Json, RangedFloatsAndGroundPlacesAreNamedWhenWrong) {
    const Json j = Json::Parse(R"({"ok": 0.5, "high": 2, "nan": "x", "at": [1, 2], "bad": [1, 2, 3]})", "d.json");
    // The default for a missing field comes back as given and is not held to the range: 7 is
    // returned although the range is 0 to 1.
    EXPECT_FLOAT_EQ(j.getFloatIn("missing", 7, 0, 1), 7);
    EXPECT_FLOAT_EQ(j.getFloatIn("ok", 7, 0, 1), 0.5f);
    EXPECT_EQ(j["at"].asXZ().x, 1);
    // The second number is the ground's z, but it is returned in the y of a two-part vector.
    EXPECT_EQ(j["at"].asXZ().y, 2);
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {[&] { j.getFloatIn("high", 0, 0, 1); }, "d.json:1: field high: must be from 0 to 1"},
        {[&] { j.getFloatIn("nan", 0, 0, 1); }, "d.json:1: field nan:"},
        {[&] { j["bad"].asXZ(); }, "d.json:1: field bad: must be [x, z]"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const DataError& e) {
            // Compares only the beginning, since the message for a text in place of a number goes
            // on after the field name.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// Every range read refuses with one wording, naming the file, the line and the field.
TEST(Json, RangeReadsKeepTheirEndsAndRefuseWithOneWording) {
    const Json j = Json::Parse("{\"zero\": 0,\n\"one\": 1, \"half\": 0.5, \"big\": 20000000}", "r.json");
    // A range of a single value shows that both ends are included. asFloatAbove differs: its lower
    // bound is excluded and its upper one included, so 1 passes for (0, 1] and 0 fails for above
    // 0.
    EXPECT_EQ(j["one"].asIntIn(1, 1), 1);
    EXPECT_EQ(j["zero"].asIntIn(0), 0);
    EXPECT_FLOAT_EQ(j["half"].asFloatIn(0.5f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(j["half"].asFloatAbove(0), 0.5f);
    EXPECT_FLOAT_EQ(j["one"].asFloatAbove(0, 1), 1);
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // The wording follows the bounds given: both ends, only a lower one, or an open lower end with
    // or without a top. A fraction is refused as not whole even where its value lies within the
    // range.
    const Case cases[] = {
        {[&] { j["zero"].asIntIn(1, 9); }, "r.json:1: field zero: must be from 1 to 9"},
        {[&] { j["zero"].asIntIn(1); }, "r.json:1: field zero: must be at least 1"},
        {[&] { j["big"].asIntIn(0, 10000000); }, "r.json:2: field big: must be from 0 to 10000000"},
        {[&] { j["half"].asIntIn(0); }, "r.json:2: field half: expected a whole number"},
        {[&] { j["half"].asFloatIn(0.75f, 4); }, "r.json:2: field half: must be from 0.75 to 4"},
        {[&] { j["zero"].asFloatAbove(0); }, "r.json:1: field zero: must be above 0"},
        {[&] { j["one"].asFloatAbove(0, 0.5f); }, "r.json:2: field one: must be above 0 and at most 0.5"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Json, OnlyRegularFilesOfBoundedSizeAreRead) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const std::string dir = ::testing::TempDir() + "rw-json-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    const std::string fifo = dir + "/fifo.json", big = dir + "/big.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        std::ofstream out(big);
        // The two quotes bring the file to two bytes over the limit. The stream closes at the end
        // of this block, so the full size is on disk before the file is parsed.
        out << '"' << std::string(Json::kMaxFileBytes, 'a') << '"';
    }
    struct Case {
        std::string path, message;
    };
    const Case cases[] = {
        {fifo, fifo + ": is not a regular file"},           // would block for ever waiting for a writer
        {"/dev/zero", "/dev/zero: is not a regular file"},  // would never end
        {dir, dir + ": is not a regular file"},
        {big, big + ": is larger than 16777216 bytes"},
        {dir + "/missing.json", dir + "/missing.json: cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Json::ParseFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // rmdir removes only an empty directory, so the files go first.
    std::remove(fifo.c_str());
    std::remove(big.c_str());
    rmdir(dir.c_str());
}

}  // namespace
}  // namespace rw
