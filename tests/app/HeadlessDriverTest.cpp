/*
 * Drives the headless command interpreter at three depths: single commands through ExecuteLine,
 * whole scripts through Run on string streams, and the program entry through Main with real files
 * and flags. The first fixture opens an in-memory preference store and a quiet, empty log around
 * its tests, while the Main fixture gives a test its own scratch directory and lets Main set up
 * the rest. Commands act on process-wide state such as Time, Prefs, Log, DeviceClock and the
 * loaded scenes, so what a test changes there has to be put back before the next one. Checks
 * mostly compare exact reply text, then look at the engine state behind it, so that a refused
 * command is also seen to have changed nothing.
 */
#include "app/driver/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/driver/DriverReply.h"
#include "app/driver/ScriptFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "game/economy/DailyRewards.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class HeadlessDriverTest : public test::EngineTest {
protected:
    // The base set-up goes first and the log is cleared last, so lines written while the engine
    // starts are not counted by the log test. The in-memory store keeps setpref commands away from
    // files on disk.
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::OpenInMemory();
        Log::SetEcho(false);
        Log::Clear();
    }
    // The time scale is static and some tests leave it at 0.5 or 0, which would change the frame
    // counts of later tests. The store is closed after the engine teardown, so it is still open
    // while that runs.
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
        Prefs::Close();
        Log::Clear();
        Log::SetEcho(true);
    }
    // The status line of one command.
    std::string Reply(std::string_view line) {
        // Blank lines and comments give an empty optional. The marker text starts with neither
        // "ok" nor "error", so an unexpected silence fails a comparison instead of dereferencing
        // nothing.
        auto reply = driver.ExecuteLine(line);
        return reply ? reply->StatusLine() : "<no reply>";
    }
    // Everything the driver writes for a script, and its exit status.
    std::pair<std::string, int> RunScript(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        // Run has to finish before out.str() is read. Called inside the braces below it would come
        // second, since braced initialisers are evaluated left to right, and the text would be
        // empty.
        int status = driver.Run(in, out);
        return {out.str(), status};
    }
    HeadlessDriver driver;
};

TEST_F(HeadlessDriverTest, RepliesOneLinePerCommandAndNoneToBlanksOrComments) {
    // Seven lines give three replies, because the comments (one indented), the empty line and the
    // line of spaces give none. Two frames of 1/60 s make 0.033333335; the time reply holds game
    // time, real time and time scale, in that order.
    auto [out, status] = RunScript("# set-up\n\nframes 2\n   \ntime\n  # done\nquit\n");
    EXPECT_EQ(out, "ok\nok 0.033333335 0.033333335 1\nok\n");
    EXPECT_EQ(status, 0);
}

TEST_F(HeadlessDriverTest, QuitStopsReadingTheScript) {
    // Each line after quit would leave a trace if it ran: setpref would create the key AFTER, and
    // bogus would turn the exit status into 1.
    auto [out, status] = RunScript("quit\nsetpref AFTER int 1\nbogus\n");
    EXPECT_EQ(out, "ok\n");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(Prefs::HasKey("AFTER"));
}

struct ExitCase {
    const char* script;
    int status;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class HeadlessDriverExitTest : public HeadlessDriverTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(HeadlessDriverExitTest, ExitsOneWhenAnyCommandErred) {
    EXPECT_EQ(RunScript(GetParam().script).second, GetParam().status) << GetParam().script;
}

// An error sticks: "frames x" followed by a good "frames 1" still exits with 1. An error after
// quit does not count, because that line is not run, and an unclosed quote is an error like an
// unknown command.
INSTANTIATE_TEST_SUITE_P(Scripts, HeadlessDriverExitTest,
                         testing::Values(ExitCase{"", 0}, ExitCase{"frames 1", 0}, ExitCase{"frames 1\nquit\n", 0},
                                         ExitCase{"frames x\nframes 1\n", 1}, ExitCase{"bogus\nquit\n", 1},
                                         ExitCase{"quit\nbogus\n", 0}, ExitCase{"press \"open\n", 1},
                                         ExitCase{"# only a comment\n", 0}));

TEST_F(HeadlessDriverTest, BadArgumentsGetTheUsage) {
    EXPECT_EQ(Reply("frames"), "error: usage: frames N");
    EXPECT_EQ(Reply("frames -1"), "error: usage: frames N");
    EXPECT_EQ(Reply("frames 1 2"), "error: usage: frames N");
    EXPECT_EQ(Reply("seconds soon"), "error: usage: seconds S");
    // Standard float parsing accepts "inf", but no number of frames would ever reach it, so it has
    // to be refused like a word.
    EXPECT_EQ(Reply("seconds inf"), "error: usage: seconds S");
    EXPECT_EQ(Reply("setpref K bool 1"), "error: usage: setpref KEY int|float|string VALUE");
    EXPECT_EQ(Reply("pref"), "error: usage: pref KEY");
    EXPECT_EQ(Reply("bogus 1"), "error: unknown command: bogus");
    // A count of zero shows that none of the refused frames and seconds commands moved the game
    // before replying.
    EXPECT_EQ(Time::frameCount(), 0);
}

struct SecondsCase {
    float timeScale;
    const char* seconds;
    int frames;
    const char* timeAfter;
};

class HeadlessDriverSecondsTest : public HeadlessDriverTest, public testing::WithParamInterface<SecondsCase> {};

// The frame count and the time reply are checked separately: the first tells how long the driver
// ran, the second how the scale turned those frames into game time.
TEST_P(HeadlessDriverSecondsTest, AdvancesWholeFramesUntilTheGameTimePassed) {
    Time::SetTimeScale(GetParam().timeScale);
    EXPECT_EQ(Reply(std::string("seconds ") + GetParam().seconds), "ok");
    EXPECT_EQ(Time::frameCount(), GetParam().frames);
    EXPECT_EQ(Reply("time"), GetParam().timeAfter);
}

// A request shorter than a frame still costs a whole one: 0.01 s plays one frame and ends at
// 0.016666668. At scale 0.5 a frame adds 1/120 s of game time, so 1 s takes 120 frames and 2 real
// seconds. A request of 0 plays nothing.
INSTANTIATE_TEST_SUITE_P(
    Scales, HeadlessDriverSecondsTest,
    testing::Values(SecondsCase{1, "1", 60, "ok 1 1 1"}, SecondsCase{1, "0.5", 30, "ok 0.5 0.5 1"},
                    SecondsCase{1, "0.01", 1, "ok 0.016666668 0.016666668 1"}, SecondsCase{1, "0", 0, "ok 0 0 1"},
                    SecondsCase{0.5f, "1", 120, "ok 1 2 0.5"},
                    // Paused: real seconds count, so the driver moves on while game time stands still.
                    SecondsCase{0, "2", 120, "ok 0 2 0"}));

// Switches its target on once the game time reaches `at`.
class SwitchOnAt : public Component {
    RW_COMPONENT(SwitchOnAt)
public:
    // With the default of 0 the target goes on at the first Update, so the test sets this before
    // it lets a frame run.
    float at = 0;
    Handle<GameObject> target;
    void Update() override {
        // Time::time() is the scaled game time. The condition stays true after the switch, so the
        // target is set active again on later frames, and an unset target is skipped.
        if (Time::time() >= at && target) target->SetActive(true);
    }
};

TEST_F(HeadlessDriverTest, UntilPlaysOnUntilTheObjectIsOnAndRepliesTheSecondsItTook) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->SetActive(false);
    auto* timer = GameObject::Create("Timer")->AddComponent<SwitchOnAt>();
    // Frame 89 ends at about 1.483 s and frame 90 at 1.5 s. A threshold between the two makes
    // frame 90 the first to reach it, whatever the rounding of the summed frame times.
    timer->at = 1.49f;
    timer->target = lamp;
    // Stays off for the whole test. The later reply "was not on" rather than "no object" shows
    // that until also finds inactive objects by name.
    GameObject::Create("Dark")->SetActive(false);

    const std::string reply = Reply("until Lamp 5");
    // rfind with position 0 tests for a prefix. The assertion must stop the test here on an error
    // reply, because std::stof would throw on its text.
    ASSERT_EQ(reply.rfind("ok ", 0), 0u) << reply;
    EXPECT_NEAR(std::stof(reply.substr(3)), 1.5f, 0.02f);
    EXPECT_EQ(Time::frameCount(), 90);
    // An object that is already on is noticed before any frame is played, so the reply is 0 and
    // the count stays at 90.
    EXPECT_EQ(Reply("until Lamp"), "ok 0");
    EXPECT_EQ(Time::frameCount(), 90);

    // The limit of 0.5 s is 30 frames, which takes the count from 90 to 120. The error replies
    // after it add none.
    EXPECT_EQ(Reply("until Dark 0.5"), "error: until: Dark was not on after 0.5 s");
    EXPECT_EQ(Time::frameCount(), 120);
    EXPECT_EQ(Reply("until Nowhere"), "error: no object Nowhere");
    EXPECT_EQ(Reply("until"), "error: usage: until NAME|PATH [MAX_SECONDS]");
    EXPECT_EQ(Reply("until Lamp soon"), "error: usage: until NAME|PATH [MAX_SECONDS]");
    EXPECT_EQ(Time::frameCount(), 120);
}

TEST_F(HeadlessDriverTest, ClockSetsOrShiftsTheDeviceTimeTheGameSees) {
    // The frozen clock makes replies exact to the last digit. Shifts add up, each starting from
    // the previous result: 03:00 on the 25th plus 25 h is 04:00 on the 26th, then three days back
    // is the 23rd, and 90 minutes back is 02:30.
    DeviceClock::Freeze(*DateTime::Parse("2026-12-25T03:00:00+01:00"));
    EXPECT_EQ(Reply("clock"), "ok 2026-12-25T03:00:00.0000000+01:00");
    EXPECT_EQ(Reply("clock +25h"), "ok 2026-12-26T04:00:00.0000000+01:00");
    EXPECT_EQ(Reply("clock -3d"), "ok 2026-12-23T04:00:00.0000000+01:00");
    EXPECT_EQ(Reply("clock -90m"), "ok 2026-12-23T02:30:00.0000000+01:00");
    EXPECT_EQ(Reply("clock +30s"), "ok 2026-12-23T02:30:30.0000000+01:00");
    EXPECT_EQ(DeviceClock::Now().ToRoundTrip(), "2026-12-23T02:30:30.0000000+01:00");
    // A moment with another offset is a time-zone change too; without one it keeps the zone.
    EXPECT_EQ(Reply("clock 2027-01-01T00:00:00-10:00").substr(0, 21), "ok 2027-01-01T00:00:0");
    // Offsets are counted in minutes, so -10:00 is -600. The next command names no offset and must
    // leave this one in place.
    EXPECT_EQ(DeviceClock::Now().offsetMinutes(), -600);
    Reply("clock 2027-02-01T12:00:00");
    EXPECT_EQ(DeviceClock::Now().offsetMinutes(), -600);
    // In turn: a word, no unit, no sign, no digits, an unknown unit, two arguments, and a count
    // too large to accept. Smaller overshoots, as in the lines below, are accepted and stop at the
    // calendar's end.
    for (const char* bad :
         {"clock tomorrow", "clock +25", "clock 25h", "clock +h", "clock +25y", "clock a b", "clock +99999999999d"})
        EXPECT_EQ(Reply(bad).substr(0, 5), "error") << bad;
    // Shifts past the calendar stop at its ends, in either direction, and the clock comes back.
    DeviceClock::Freeze(*DateTime::Parse("2027-02-01T12:00:00+00:00"));
    // Twenty million days are more than 54,000 years, far beyond year 9999. The next shift starts
    // from that end already and must stay there.
    EXPECT_EQ(Reply("clock +20000000d"), "ok 9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(Reply("clock +3000000000s"), "ok 9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(Reply("clock -20000000d"), "ok 0001-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(Reply("clock -3000000000d"), "ok 0001-01-01T00:00:00.0000000+00:00");
    // One day after the lower end is 2 January of year 1, so the clock holds the limited moment
    // and not the distance by which the shift overshot.
    EXPECT_EQ(Reply("clock +1d"), "ok 0001-01-02T00:00:00.0000000+00:00");
    // The clock is process-wide, and left frozen in year 1 it would reach later tests.
    DeviceClock::UseDeviceTime();
}

TEST_F(HeadlessDriverTest, GetReachesTheRewardCalendar) {
    // Without a calendar in a loaded scene the path has nothing to read, and the reply is an error
    // instead of a default value.
    EXPECT_EQ(Reply("get DailyRewards.availableReward"), "error: no reward calendar in the loaded scenes");
    SceneManager::CreateScene("Menu");
    auto* daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
    daily->rewards.assign(7, "day");
    // The store from SetUp holds no earlier claim, so the check offers the first of the seven
    // rewards.
    daily->CheckRewards();
    EXPECT_EQ(Reply("get DailyRewards.availableReward"), "ok 1");
    EXPECT_EQ(Reply("set DailyRewards.lastReward 3"), "ok");
    // Reads the component directly, which shows that set wrote to the live object and not to a
    // copy.
    EXPECT_EQ(daily->lastReward, 3);
}

TEST_F(HeadlessDriverTest, PrefRepliesWithKindAndShortestValue) {
    EXPECT_EQ(Reply("pref MUSIC_VALUE"), "ok missing");
    EXPECT_EQ(Reply("setpref MUSIC_VALUE float 0.3"), "ok");
    EXPECT_EQ(Reply("pref MUSIC_VALUE"), "ok float 0.3");
    // 0.3 has no exact float, so the reply uses the shortest text that names the stored one. The
    // exact comparison shows that the text was parsed to the same float as the literal.
    EXPECT_EQ(Prefs::GetFloat("MUSIC_VALUE", 1), 0.3f);
    // Spaces around a number are dropped, whereas a string value keeps those at its end.
    EXPECT_EQ(Reply("setpref WEAPONS_LOCK2 int  -7 "), "ok");
    EXPECT_EQ(Reply("pref WEAPONS_LOCK2"), "ok int -7");
    // A stored zero must not read as "missing": whether a key exists is separate from its value.
    EXPECT_EQ(Reply("setpref ZERO int 0"), "ok");
    EXPECT_EQ(Reply("pref ZERO"), "ok int 0");
    EXPECT_EQ(Reply("setpref EMPTY string"), "ok");
    // The blank after the kind stays even when the value is empty, so the reply is "ok string "
    // with a trailing space.
    EXPECT_EQ(Reply("pref EMPTY"), "ok string ");
}

TEST_F(HeadlessDriverTest, StringValueIsTheRestOfTheLineAndKeysMayBeQuoted) {
    // Spaces between the kind and the value are skipped, but from the first character on the text
    // is taken as it stands, with its inner quotes and its two trailing spaces. Quotes delimit
    // only the key.
    EXPECT_EQ(Reply("setpref \"odd key; 'x'\" string   Anna \"the\" Hunter  "), "ok");
    EXPECT_EQ(Prefs::GetString("odd key; 'x'", ""), "Anna \"the\" Hunter  ");
    EXPECT_EQ(Reply("pref \"odd key; 'x'\""), "ok string Anna \"the\" Hunter  ");
}

TEST_F(HeadlessDriverTest, AWriteReplacesTheKindOfTheValue) {
    Reply("setpref K int 5");
    Reply("setpref K string five");
    // A key holds one value of one kind, so the string replaces the int instead of being stored
    // beside it.
    EXPECT_EQ(Reply("pref K"), "ok string five");
    Reply("setpref K float 5");
    EXPECT_EQ(Reply("pref K"), "ok float 5");
}

TEST_F(HeadlessDriverTest, ControlCharactersInAStoredStringStayOnOneLine) {
    Prefs::SetString("PLAYER_NAME", "two\nlines\tand\x01");
    EXPECT_EQ(Reply("pref PLAYER_NAME"), "ok string two\\nlines\\tand\\x01");
}

// Undoes DriverReply::OneLine, as a program reading our replies would.
std::string Unescape(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        // at() throws on a lone backslash at the end of the line, so a cut-off escape fails the
        // test instead of reading past the text.
        const char e = line.at(++i);
        // An \x escape takes exactly two hex digits. For "\x01" i stands on the x, substr(i + 1,
        // 2) gives "01", and i += 2 leaves it on the last digit for the loop to step over.
        if (e == 'n') out += '\n';
        else if (e == 'r')
            out += '\r';
        else if (e == 't')
            out += '\t';
        else if (e == '\\')
            out += '\\';
        else if (e == 'x')
            out += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16)), i += 2;
        else
            ADD_FAILURE() << "unknown escape \\" << e << " in " << line;
    }
    return out;
}

TEST_F(HeadlessDriverTest, ReplyEscapesCanBeUndoneEvenForBackslashes) {
    // "a\\n" (a backslash, then n) and "a\n" (a line break) used to read the same.
    for (std::string text : {std::string("a\\nb"), std::string("a\nb"), std::string("C:\\x01\\"), std::string("\\\\"),
                             std::string("tab\there\x01\x7f") + '\0' + "end", std::string("\xC3\xA5 \\t")}) {
        SCOPED_TRACE(text);
        const std::string line = DriverReply::OneLine(text);
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos);
        // A full round trip shows that no two of these texts share an escaped form. The samples
        // include a zero byte, 0x7f, a trailing backslash and a text that already looks like an
        // escape.
        EXPECT_EQ(Unescape(line), text);
    }
    EXPECT_NE(DriverReply::OneLine("a\\nb"), DriverReply::OneLine("a\nb"));
}

TEST_F(HeadlessDriverTest, AnOverlongInputLineIsAnErrorAndTheNextLineStillRuns) {
    // The 200000 bytes are over three times the limit, yet give one error: the rest of the line is
    // dropped up to its newline, not read as further commands.
    auto [out, status] = RunScript("time\n" + std::string(200000, 'x') + "\ntime\n");
    EXPECT_EQ(out, "ok 0 0 1\nerror: line longer than 65536 bytes\nok 0 0 1\n");
    EXPECT_EQ(status, 1);
}

TEST_F(HeadlessDriverTest, RejectsValuesThatAreNotOfTheNamedKind) {
    for (const char* line : {"setpref K int 1.5", "setpref K int", "setpref K int 99999999999", "setpref K float nan",
                             "setpref K float 1e39", "setpref K float"}) {
        // The values fail for different reasons: a fraction or nothing for an int, a number beyond
        // 32 bits, nan, and 1e39, which is above the largest float of about 3.4e38.
        std::string reply = Reply(line);
        EXPECT_EQ(reply.rfind("error: setpref: not a", 0), 0u) << line << " -> " << reply;
    }
    EXPECT_FALSE(Prefs::HasKey("K"));
}

TEST_F(HeadlessDriverTest, DelprefRemovesTheKey) {
    Prefs::SetInt("LanguageSelected", 0);
    EXPECT_EQ(Reply("delpref LanguageSelected"), "ok");
    EXPECT_EQ(Reply("pref LanguageSelected"), "ok missing");
    // Deleting an absent key succeeds, so a script can clear a key without asking for it first.
    EXPECT_EQ(Reply("delpref NEVER_THERE"), "ok");
}

TEST_F(HeadlessDriverTest, LogShowsTheLinesSinceTheLastLog) {
    Log::Info("first");
    Log::Warning("second");
    // Calls the driver directly because Reply keeps only the status line, while the log text is in
    // linesBefore.
    auto reply = driver.ExecuteLine("log");
    ASSERT_TRUE(reply.has_value());
    ASSERT_EQ(reply->linesBefore().size(), 2u);
    EXPECT_NE(reply->linesBefore()[0].find("first"), std::string::npos);
    EXPECT_EQ(reply->linesBefore()[0].rfind("log ", 0), 0u);
    EXPECT_NE(reply->linesBefore()[1].find("second"), std::string::npos);
    EXPECT_EQ(reply->StatusLine(), "ok 2");
    // Reading the log moves its mark, so a second log right after it has nothing to show.
    EXPECT_EQ(Reply("log"), "ok 0");
}

TEST_F(HeadlessDriverTest, LaterCommandsPlugInWithQuotedArgumentsAndCannotCrashTheRun) {
    std::vector<std::string> pressed;
    // The lambda holds pressed by reference, and the driver, a fixture member, outlives that
    // local. The command must therefore not run after this test body.
    driver.commands().Add("tap", "tap CONTROL", [&](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return driver.commands().UsageError("tap");
        pressed.push_back(cmd.arg(0));
        return DriverReply::Ok();
    });
    // The return type is written out because a body that only throws would deduce void. The driver
    // turns the exception into an error reply with the command's name in front, and the next line
    // still runs.
    driver.commands().Add("explode", "explode",
                          [](const DriverCommand&) -> DriverReply { throw std::runtime_error("no such scene"); });
    auto [out, status] = RunScript("tap \"Throw Grenade\"\ntap\nexplode\nframes 1\n");
    EXPECT_EQ(out, "ok\nerror: usage: tap CONTROL\nerror: explode: no such scene\nok\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Throw Grenade"}));
}

// Main() as the executable runs it, without the fixture's store.
class HeadlessDriverMainTest : public testing::Test {
protected:
    // The process id and test name keep parallel runs apart, and the first remove_all clears what
    // an interrupted run with the same id left behind.
    void SetUp() override {
        dir = std::filesystem::path(testing::TempDir()) /
              ("reedwater_driver_" + std::to_string(::getpid()) + "_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Log::SetEcho(false);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Log::SetEcho(true);
    }
    int Main(std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        // Both streams are emptied for each call, so checks on the text see the latest run alone
        // and tests may call Main repeatedly.
        out.str("");
        err.str("");
        return HeadlessDriver::Main(CommandLine::Parse(args), in, out, err);
    }
    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(HeadlessDriverMainTest, PrefsFileKeepsWritesBetweenRuns) {
    const std::string prefs = (dir / "prefs.db").string();
    EXPECT_EQ(Main({"--headless", "--prefs", prefs}, "setpref PLAYER_NAME string Anna\n"), 0);
    // This run can only answer from the file, so the first one must have written its value out
    // before Main returned. Neither input has a quit: the end of input also ends a run with 0.
    EXPECT_EQ(Main({"--headless", "--prefs", prefs}, "pref PLAYER_NAME\n"), 0);
    EXPECT_EQ(out.str(), "ok string Anna\n");
}

TEST_F(HeadlessDriverMainTest, ScriptFileIsReadInsteadOfTheInput) {
    const std::filesystem::path script = dir / "script.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Main opens it.
    std::ofstream(script) << "# demo\nframes 3\ntime\n";
    // "bogus" on the input would make the exit status 1, so 0 shows that it was not read.
    EXPECT_EQ(Main({"--headless", "--prefs", (dir / "p.db").string(), "--script", script.string()}, "bogus\n"), 0);
    EXPECT_EQ(out.str(), "ok\nok 0.05 0.05 1\n");
}

TEST_F(HeadlessDriverMainTest, FailsClearlyOnAMissingScriptOrABadFlag) {
    // A script that cannot be opened exits with 1, while an unknown flag exits with 2 and also
    // prints the usage.
    EXPECT_EQ(Main({"--headless", "--script", (dir / "absent.txt").string()}), 1);
    EXPECT_NE(err.str().find("cannot open script"), std::string::npos) << err.str();
    EXPECT_EQ(Main({"--headless", "--sed", "1"}), 2);
    EXPECT_NE(err.str().find("unknown argument \"--sed\""), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("usage: reedwater"), std::string::npos);
}

TEST_F(HeadlessDriverMainTest, UnboundedScriptAndAdsInputIsRefusedWithExitTwo) {
    const std::string fifo = (dir / "fifo").string(), big = (dir / "big.txt").string(),
                      wide = (dir / "wide.txt").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit, and all newlines, so the size is the only limit it breaks.
    std::ofstream(big) << std::string(ScriptFile::kMaxBytes + 1, '\n');
    std::ofstream(wide) << "frames 1\n" << std::string(ScriptFile::kMaxLineBytes + 1, 'x') << "\n";
    struct Case {
        std::vector<std::string> flags;
        std::string message;
    };
    const Case cases[] = {
        {{"--script", dir.string()}, "script " + dir.string() + " is not a regular file"},  // used to run nothing
        {{"--script", fifo}, "script " + fifo + " is not a regular file"},                  // used to block
        {{"--script", "/dev/zero"}, "script /dev/zero is not a regular file"},              // used to grow for ever
        {{"--script", big}, "script " + big + " is larger than 4194304 bytes"},
        {{"--script", wide}, "script " + wide + ": line 2 is longer than 65536 bytes"},
        {{"--ads", fifo}, fifo + ": is not a regular file"},
        {{"--ads", "/dev/zero"}, "/dev/zero: is not a regular file"},
        {{"--ads", dir.string()}, dir.string() + ": is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--headless", "--prefs", (dir / "p.db").string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        // The input holds a valid command, so falling back to it after the refusal would show up
        // as an "ok" in the output.
        EXPECT_EQ(Main(args, "frames 1\n"), 2);
        EXPECT_EQ(err.str(), "reedwater: " + c.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(HeadlessDriverMainTest, SeedMakesTheRandomNumbersRepeat) {
    // The numbers are drawn after Main has returned, so the seeding must outlast the run. Braces
    // fix the order of the three draws, and three of them make an accidental match between seeds 7
    // and 8 very unlikely.
    auto firstAfter = [&](const char* seed) {
        EXPECT_EQ(Main({"--headless", "--prefs", (dir / "p.db").string(), "--seed", seed}), 0);
        return std::vector<int>{Random::Range(0, 1000000), Random::Range(0, 1000000), Random::Range(0, 1000000)};
    };
    std::vector<int> a = firstAfter("7");
    EXPECT_EQ(firstAfter("7"), a);
    EXPECT_NE(firstAfter("8"), a);
}

TEST_F(HeadlessDriverMainTest, HelpListsTheFlagsAndTheCommands) {
    EXPECT_EQ(Main({"--help"}), 0);
    for (const char* part : {"--headless", "--prefs FILE", "--seed N", "--script FILE", "frames N", "seconds S",
                             "setpref KEY int|float|string VALUE", "delpref KEY", "quit"})
        EXPECT_NE(out.str().find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace rw
