// The autopilot's hand: a shot laid off by the error asked for misses more the larger the error, the
// level is still won, and an error out of range is refused with the command's usage.
#include <string>
#include <vector>

#include "tests/content/autoplay/AutoPlayRun.h"

namespace rw::test {
namespace {

class AimError : public AutoPlayRun {
protected:
    // The shots autoplay took to win Duck Hunting level 0 with a hand off by `degrees`; -1 when it lost.
    int ShotsToWin(const std::string& degrees) {
        const std::vector<std::string> r = Run(
            1, 0, 7, "setpref WEAPONS_LOCK6 int 1\nload GamePlay\nautoplay 600 " + degrees + "\nquit\n");
        for (const std::string& line : r)
            if (line.rfind("ok completed", 0) == 0) return std::stoi(line.substr(line.find(" shots ") + 7));
        ADD_FAILURE() << "not won with a hand off by " << degrees << " degrees";
        return -1;
    }
};

TEST_F(AimError, AHandOffByMoreTakesMoreShotsToWin) {
    const int steady = ShotsToWin("0");
    TearDown();
    SetUp();
    const int shaky = ShotsToWin("3");
    ASSERT_GT(steady, 0);
    EXPECT_EQ(steady, 5) << "a true hand misses nothing at the level's five ducks";
    EXPECT_GT(shaky, steady);
}

TEST_F(AimError, AnErrorOutOfRangeIsRefusedWithTheUsage) {
    for (const char* bad : {"-1", "90", "wobbly"}) {
        SCOPED_TRACE(bad);
        const std::vector<std::string> r = Run(1, 0, 7, std::string("load GamePlay\nautoplay 60 ") + bad + "\nquit\n");
        ASSERT_GE(r.size(), 2u);
        EXPECT_NE(r[1].find("autoplay [MAX_SECONDS [AIM_ERROR_DEGREES]]"), std::string::npos) << r[1];
    }
}

}  // namespace
}  // namespace rw::test
