/*
 * Checks how one line of driver input is split into a command name and arguments. Parse returns an
 * empty optional for two different reasons, a line with nothing to run and a malformed line, and
 * the error string tells them apart. Callers must therefore look at both.
 */
#include "app/driver/DriverCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace rw {
namespace {

// Puts the name first and the arguments after it, so one comparison checks their number, order and
// text.
std::vector<std::string> Words(const DriverCommand& cmd) {
    std::vector<std::string> out{cmd.name()};
    for (size_t i = 0; i < cmd.argCount(); ++i) out.push_back(cmd.arg(i));
    return out;
}

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

class DriverCommandSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(DriverCommandSplitTest, SplitsIntoWords) {
    std::string error;
    auto cmd = DriverCommand::Parse(GetParam().line, error);
    ASSERT_TRUE(cmd.has_value()) << error;
    EXPECT_EQ(Words(*cmd), GetParam().words);
}

// Quotes may open in the middle of a word, so ab"c d"e becomes abc de, and an empty pair still
// counts as an argument. A backslash escapes a quote or a backslash within quotes but is plain
// text outside them. A # starts a comment at the head of a line, not after a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverCommandSplitTest,
    testing::Values(SplitCase{"press \"Throw Grenade\"", {"press", "Throw Grenade"}},
                    SplitCase{"  frames\t 60  ", {"frames", "60"}},
                    SplitCase{"say \"he said \\\"hi\\\" \\\\o/\"", {"say", "he said \"hi\" \\o/"}},
                    SplitCase{"x ab\"c d\"e", {"x", "abc de"}},
                    SplitCase{"x \"\" y", {"x", "", "y"}},
                    SplitCase{"x a\\b", {"x", "a\\b"}},
                    SplitCase{"frames 1\r\n", {"frames", "1"}},
                    SplitCase{"pref # not a comment", {"pref", "#", "not", "a", "comment"}},
                    SplitCase{"pref \"Ünïcode key\"", {"pref", "Ünïcode key"}}));

TEST(DriverCommandTest, BlankAndCommentLinesAreNoCommandAndNoError) {
    for (const char* line : {"", "   ", "\t", "\r", "# note", "   # indented note", "#"}) {
        // Starting from a non-empty string proves that Parse clears the error itself.
        std::string error = "stale";
        EXPECT_FALSE(DriverCommand::Parse(line, error).has_value()) << '"' << line << '"';
        EXPECT_EQ(error, "") << '"' << line << '"';
    }
}

TEST(DriverCommandTest, UnterminatedQuoteIsAnError) {
    // In the second line the backslash escapes the last quote, so the word stays open.
    for (const char* line : {"press \"Throw", "x \"a\\\"", "\""}) {
        std::string error;
        EXPECT_FALSE(DriverCommand::Parse(line, error).has_value()) << line;
        EXPECT_EQ(error, "unterminated quote") << line;
    }
}

TEST(DriverCommandTest, RestIsTheRawLineAfterTheGivenArguments) {
    std::string error;
    auto cmd = DriverCommand::Parse("setpref \"my key\" string   a \"b\"  c ", error);
    ASSERT_TRUE(cmd.has_value());
    EXPECT_EQ(cmd->arg(0), "my key");
    // Two arguments are skipped, then the blanks before the next word. Inner quotes, double spaces
    // and the trailing space stay as typed.
    EXPECT_EQ(cmd->rest(2), "a \"b\"  c ");
    EXPECT_EQ(cmd->rest(0), "\"my key\" string   a \"b\"  c ");
    EXPECT_EQ(cmd->rest(5), "");
    auto bare = DriverCommand::Parse("setpref K string", error);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->rest(2), "");
}

}  // namespace
}  // namespace rw
