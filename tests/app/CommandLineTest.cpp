/*
 * Checks how argument lists become a CommandLine, without starting the game. Parse does not throw
 * on bad input in these cases: it leaves a message in error(), which is empty when all went well.
 * Good lists are checked field by field, bad ones by the exact message, so rewording a message
 * means changing the table at the end.
 */
#include "app/driver/CommandLine.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

TEST(CommandLineTest, ReadsEveryFlagInEitherForm) {
    CommandLine cl = CommandLine::Parse({"--headless", "--prefs", "/tmp/p.db", "--seed=42", "--script", "demo.txt"});
    EXPECT_EQ(cl.error(), "");
    EXPECT_TRUE(cl.headless);
    EXPECT_FALSE(cl.help);
    EXPECT_EQ(cl.prefsPath, "/tmp/p.db");
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.scriptPath, "demo.txt");
    // bootOptions turns the word into the number the game stores: low is 0, medium 1.
    EXPECT_EQ(CommandLine::Parse({"--quality", "low"}).bootOptions(false).quality, 0);
    EXPECT_EQ(CommandLine::Parse({"--quality=medium"}).bootOptions(false).quality, 1);
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{}).bootOptions(false).quality);
}

TEST(CommandLineTest, NothingGivenMeansWindowedDefaults) {
    CommandLine cl = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_EQ(cl.error(), "");
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.prefsPath || cl.seed || cl.scriptPath);
    EXPECT_FALSE(cl.trace || cl.sizeGiven || cl.fullscreen);
}

TEST(CommandLineTest, TheWindowFlagsSayTheyWereGiven) {
    CommandLine cl = CommandLine::Parse({"--trace", "--height", "900", "--fullscreen"});
    EXPECT_EQ(cl.error(), "");
    EXPECT_TRUE(cl.trace);
    // One dimension is enough to count as a given size; the width keeps its default of 1280.
    EXPECT_TRUE(cl.sizeGiven);
    EXPECT_EQ(cl.height, 900);
    EXPECT_EQ(cl.width, 1280);
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_EQ(CommandLine::Parse({"--trace=yes"}).error(), "--trace takes no value");
}

struct BadCase {
    // One argument list and the whole message it must produce.
    std::vector<std::string> args;
    const char* error;
};

class CommandLineBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBadTest, NamesWhatIsWrong) {
    EXPECT_EQ(CommandLine::Parse(GetParam().args).error(), GetParam().error);
}

// The seed's limits are those of an unsigned 32-bit number: 4294967295 is the last one allowed, so
// 4294967296 is refused, as are a sign and trailing letters.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineBadTest,
    testing::Values(BadCase{{"--headles"}, "unknown argument \"--headles\""},
                    BadCase{{"--headless", "extra"}, "unknown argument \"extra\""},
                    BadCase{{"--prefs"}, "--prefs needs a value"}, BadCase{{"--prefs="}, "--prefs needs a file name"},
                    BadCase{{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
                    BadCase{{"--seed", "4294967296"},
                            "--seed needs a whole number from 0 to 4294967295, not \"4294967296\""},
                    BadCase{{"--seed", "12abc"}, "--seed needs a whole number from 0 to 4294967295, not \"12abc\""},
                    BadCase{{"--headless=yes"}, "--headless takes no value"},
                    BadCase{{"--quality", "ultra"}, "--quality needs low, medium or high, not \"ultra\""}));

}  // namespace
}  // namespace rw
