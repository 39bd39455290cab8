// Whole runs through the driver's Main: start-up, the services, and the ads command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <sstream>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "content/boot/GameBoot.h"
#include "engine/core/Log.h"
#include "engine/visual/QualitySettings.h"
#include "game/progress/GameSettings.h"
#include "tests/configserver/ConfigServer.h"

namespace rw {
namespace {

// What one run leaves: the reply stream, the error stream and the exit status. RunMain fills it by
// position, so the order of the fields matters.
struct RunResult {
    std::string out, err;
    int status;
};

// Plays a script through Main inside the test process, on a database named after the process id.
// That file is removed before and after, so each call is a first run with nothing stored. A test
// that needs a second start on the same store has to call Main itself, as several below do.
RunResult RunMain(std::vector<std::string> args, const std::string& script) {
    auto prefs = std::filesystem::temp_directory_path() / ("reedwater-boot-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(prefs);
    // The common flags go in ahead of the caller's, which is why args is taken by value.
    args.insert(args.begin(), {"--headless", "--prefs", prefs.string()});
    std::istringstream in(script);
    std::ostringstream out, err;
    // The echo switch outlives the run, so it is put back on once Main returns.
    Log::SetEcho(false);
    int status = HeadlessDriver::Main(CommandLine::Parse(args), in, out, err);
    Log::SetEcho(true);
    // The store leaves more files beside the database; a later call in this process uses the same
    // path and must not find them. Removing a file that does not exist is no error.
    for (auto* suffix : {"", "-wal", "-shm", ".bak", ".bak.1", ".lock"})
        std::filesystem::remove(prefs.string() + suffix);
    return {out.str(), err.str(), status};
}

TEST(Boot, AdsLoadInSimulatedTimeAndTheStateLineShowsThem) {
    // A first run: the consent form is up until the player answers; the ads start from the answer.
    RunResult r = RunMain({}, "ads\nseconds 1\nactive ConsentPanel\nclick ConsentAllow_BtnClick\nseconds 14\nads\n");
    // Stops here with the run's error text, since the replies read below mean nothing after a
    // failed start.
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    // The script has six commands and each answers with one line. The replies to both waits go
    // into the same string, read only to keep the later lines in step.
    std::string before, waited, form, answered, after;
    std::getline(lines, before);
    std::getline(lines, waited);
    std::getline(lines, form);
    std::getline(lines, answered);
    std::getline(lines, waited);
    std::getline(lines, after);
    EXPECT_EQ(form, "ok true");
    EXPECT_EQ(answered, "ok");
    // Before the answer every field is 0. Fourteen simulated seconds after it the service is up
    // and four kinds of ad are loaded, while rect stays 0.
    EXPECT_EQ(before, "ok init=0 banner=0 rect=0 interstitial=0 rewarded=0 appOpen=0 appOpenAdCounter=0 cover=0");
    EXPECT_EQ(after, "ok init=1 banner=1 rect=0 interstitial=1 rewarded=1 appOpen=1 appOpenAdCounter=0 cover=0");
}

// Two runs: one on a usable file, which must show no notice, then one on a path that cannot hold a
// file. RunMain picks its own path, so the second run is spelled out.
TEST(Boot, APlayerWhoseProgressCannotBeSavedIsToldOnceOnScreen) {
    RunResult saving = RunMain({}, "frames 2\nactive NoticeText\n");
    EXPECT_EQ(saving.out, "ok\nok false\n");

    // A folder where the file should be: nothing can be kept there.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("reedwater-boot-folder-" + std::to_string(::getpid()));
    // A directory at the database's path cannot be opened as a file, whatever rights the test runs
    // with.
    std::filesystem::create_directories(folder);
    // The notice is read after two frames and again 6.1 simulated seconds later, so it has to come
    // up at once and be gone by then.
    std::istringstream in("frames 2\nactive NoticeText\ntext NoticeLabel\nseconds 6.1\nactive NoticeText\n");
    std::ostringstream out, err;
    Log::SetEcho(false);
    const int status = HeadlessDriver::Main(CommandLine::Parse({"--headless", "--prefs", folder.string()}), in, out,
                                            err);
    Log::SetEcho(true);
    std::filesystem::remove_all(folder);
    // A store that cannot be written is not a failed start: the run goes on and ends with 0.
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(),
              "ok\nok true\nok Progress cannot be saved on this device. It is kept until the game closes.\nok\n"
              "ok false\n");
}

TEST(Boot, ProgressRestoredFromABackupIsToldOnceWithTheBackupsMoment) {
    namespace fs = std::filesystem;
    using namespace std::chrono;
    // The store and its backup get a folder of their own, emptied first in case an earlier process
    // with the same id left one behind.
    const fs::path dir = fs::temp_directory_path() / ("reedwater-boot-restore-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path prefs = dir / "prefs.db";
    // Unlike RunMain this keeps the files between calls, so one run finds what the last one left.
    // The status check is an EXPECT because an ASSERT returns without a value, which a lambda
    // returning a string cannot do.
    const auto run = [&](const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        Log::SetEcho(false);
        const int status = HeadlessDriver::Main(CommandLine::Parse({"--headless", "--prefs", prefs.string()}), in, out,
                                                err);
        Log::SetEcho(true);
        EXPECT_EQ(status, 0) << err.str();
        return out.str();
    };
    run("frames 2\n");  // a first run leaves a store and its backup
    const fs::path bak = prefs.string() + ".bak";
    // Setting the time of a missing file throws, so the backup's presence is settled first.
    ASSERT_TRUE(fs::exists(bak));
    // The notice takes its date from the backup's modification time: 3 January 2027 plus 8 h and
    // 35 min gives the "08:35" expected below. from_sys converts the calendar time to the clock
    // that file times use.
    fs::last_write_time(bak, file_clock::from_sys(sys_seconds{sys_days{2027y / January / 3} + 8h + 35min}));
    // Overwrites the whole store with 4096 letters, so the file is there but is no database. The
    // unnamed stream closes at the end of the statement, which puts the bytes in the file before
    // the next run opens it.
    std::ofstream(prefs, std::ios::trunc) << std::string(4096, 'x');

    const char* tz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards tz only
    // tells whether the variable was set at all.
    const std::string savedTz = tz ? tz : "";
    // The notice shows local time, so the zone is pinned to UTC; elsewhere 08:35 would come out as
    // another hour. tzset makes the C library read the variable again.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(run("frames 2\nactive NoticeText\ntext NoticeLabel\nseconds 6.1\nactive NoticeText\n"),
              "ok\nok true\nok Saved progress was damaged. It was restored from the backup of 3 January 2027, "
              "08:35.\nok\nok false\n");
    EXPECT_EQ(run("frames 2\nactive NoticeText\n"), "ok\nok false\n");  // told once: the next start is plain
    // Damaged again, and German chosen while the notice shows: the date follows the language.
    fs::last_write_time(bak, file_clock::from_sys(sys_seconds{sys_days{2027y / January / 3} + 8h + 35min}));
    std::ofstream(prefs, std::ios::trunc) << std::string(4096, 'x');
    // Language 1 is German, and one frame passes before the label is read again.
    const std::string german = run("frames 2\nlanguage 1\nframes 1\ntext NoticeLabel\n");
    // The line break and "ok " in front and the line break at the end tie the match to one whole
    // reply; the replies around it are left open.
    EXPECT_NE(german.find("\nok Der gespeicherte Fortschritt war beschädigt. Er wurde aus der Sicherung vom 3. Januar "
                          "2027, 08:35 Uhr wiederhergestellt.\n"),
              std::string::npos)
        << german;
    // Later tests share this environment. A variable that was not set is removed again and not
    // left with some value.
    if (tz) setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    fs::remove_all(dir);
}

// The consent form stays unanswered for the same 14 seconds that load the ads in the first test,
// so the missing answer is what holds them back.
TEST(Boot, AFirstRunStartsNoAdBeforeTheConsentAnswer) {
    RunResult r = RunMain({}, "seconds 14\nactive ConsentPanel\nads\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The text spans two replies: the form is still active, and the ads line after it begins with
    // init=0.
    EXPECT_NE(r.out.find("ok true\nok init=0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("interstitial=0 rewarded=0 appOpen=0"), std::string::npos) << r.out;
    // The menu has asked for its banner by now; the request waits for the answer.
    EXPECT_NE(r.out.find("banner=0 rect=0"), std::string::npos) << r.out;
}

TEST(Boot, OfflineLoadsNothing) {
    RunResult r = RunMain({"--offline"}, "seconds 14\nads\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the ad fields are matched, in pieces, so the rest of the state line may change without
    // touching this test.
    EXPECT_NE(r.out.find("banner=0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("interstitial=0 rewarded=0 appOpen=0"), std::string::npos) << r.out;
}

// The reply lines of a run, "ok " taken off.
std::vector<std::string> Replies(const std::string& out) {
    // "ok true" becomes "true", while a bare "ok" has no space after it and stays. An error line
    // is kept whole, so it stands out in a comparison.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l.rfind("ok ", 0) == 0 ? l.substr(3) : l);
    return lines;
}

// Starts the game through GameBoot and drives it line by line instead of through Main, because a
// script fixed in advance cannot wait for an answer that arrives in real time.
TEST(Boot, TheRemoteConfigurationFromTheFlagReplacesTheFourIds) {
    tools::ConfigServer::Options o;
    o.body =
        R"({"InterDuck": "unit-i/1", "RewardedDuck": "unit-r/2", "BannerDuck": "unit-b/3", "MRecDuck": "unit-m/4"})";
    // Declared ahead of the driver and alive until the end of the test, so it can answer for as
    // long as frames run.
    tools::ConfigServer server(o);
    ASSERT_TRUE(server.ok());
    auto prefs = std::filesystem::temp_directory_path() / ("reedwater-remote-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(prefs);
    CommandLine cl = CommandLine::Parse(
        std::vector<std::string>{"--headless", "--prefs", prefs.string(), "--remote-config", server.address()});
    ASSERT_TRUE(cl.ReportError(std::cerr));
    std::ostringstream err;
    Log::SetEcho(false);
    ASSERT_TRUE(GameBoot::Start(cl.bootOptions(true), err)) << err.str();
    HeadlessDriver driver;
    // A missing reply and an error both become "(no reply)", so the loop below keeps trying and a
    // failed check still prints something readable.
    auto get = [&](const std::string& field) {
        std::optional<DriverReply> r = driver.ExecuteLine("get AdsManagerCustom." + field);
        return r && r->ok() ? r->text() : std::string("(no reply)");
    };
    // The answer comes over a real socket, in real time: frames until it is in (bounded).
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (get("interId") != "unit-i/1" && std::chrono::steady_clock::now() < until) driver.ExecuteLine("frames 10");
    // The loop waits for this id alone, and the others are read without another frame, so all four
    // have to take effect together. After 20 seconds without an answer the loop ends and the check
    // fails here, with no hang.
    EXPECT_EQ(get("interId"), "unit-i/1");
    EXPECT_EQ(get("rewardedId"), "unit-r/2");
    EXPECT_EQ(get("bannerId"), "unit-b/3");
    EXPECT_EQ(get("RectangleBannerId"), "unit-m/4");
    // The answer carries no id for this one, so the built-in id must survive.
    EXPECT_EQ(get("appOpenId"), "reedwater-app-open");
    // However many frames the wait took, the configuration is asked for once.
    EXPECT_EQ(server.requestsServed(), 1);
    GameBoot::Shutdown();
    Log::SetEcho(true);
    for (auto* suffix : {"", "-wal", "-shm", ".bak"}) std::filesystem::remove(prefs.string() + suffix);
}

// A first run offline, from the splash: the consent form, the menu at 12 s, play opens the gate,
// its countdown finds nothing, and skip leads on through the screens into a level.
TEST(Boot, WithOfflineAPlayerStillReachesALevelThroughTheGate) {
    RunResult r = RunMain({"--offline"},
                          "seconds 1\nactive ConsentPanel\nclick ConsentDecline_BtnClick\nseconds 14\nscenes\n"
                          "click CrossBtn\nclick MainMenuNext_BtnClick\nseconds 1\nactive InternetConnectivity_Panel\n"
                          "click continueBtnClick\nseconds 6\ntext headingText\nclick SkipBtnClick\nseconds 1\n"
                          "click WeaponsNext_BtnClick\nseconds 1\nclick Mode_BtnClick1\nclick modeNextBtn\nseconds 1\n"
                          "click LevelBtn_Click0\nclick LevelNext_BtnClick\nseconds 9\nscenes\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // One entry for each of the 23 commands, so a click that finds no target shows at its own
    // place. The telling ones are the menu's scenes (5th), the gate (9th), its heading after the
    // countdown (12th) and the level's scenes (last).
    EXPECT_EQ(Replies(r.out), (std::vector<std::string>{"ok",
                                                        "true",
                                                        "ok",
                                                        "ok",
                                                        "MainMenu MenuLandscape",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "true",
                                                        "ok",
                                                        "ok",
                                                        "SORRY NO CONNECTION FOUND.",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "ok",
                                                        "DuckEnv GamePlay"}));
}

// The shipped address is a development server's; a headless run asks no server it was not given.
TEST(Boot, AHeadlessRunWithoutTheFlagAsksNoServerAndKeepsTheShippedIds) {
    // The log is kept across the runs of one process; lines from earlier tests would upset the
    // count below.
    Log::Clear();
    RunResult r = RunMain({}, "seconds 6\nget AdsManagerCustom.interId\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ok\nok reedwater-interstitial\n");
    std::vector<std::string> remote;
    for (const std::string& line : Log::Peek())
        if (line.find("Remote configuration: ") != std::string::npos) remote.push_back(line);
    // Exactly one line is wanted, and the check also guards the index that follows.
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_NE(remote[0].find("no address; the ids in force are kept"), std::string::npos) << remote[0];
}

// Four parts: a stored quality met by a second start, a change through the settings while running,
// a device's first-start choice, and the script command. Stored numbers are 0 low, 1 medium and 2
// high.
TEST(Boot, TheStoredGraphicsQualityIsAppliedAtStartUnlessTheRunAsksForAnother) {
    struct Case {
        std::string stored;  // a setpref line of the first run, or nothing
        std::vector<std::string> flags;
        std::string shown;
    };
    // With nothing stored the start is high; a stored 0 gives low; a stored 1 would give medium
    // but the flag wins; 9 is out of range and falls back to high.
    const Case cases[] = {{"", {}, "ok high"},
                          {"setpref GraphicsQuality int 0", {}, "ok low"},
                          {"setpref GraphicsQuality int 1", {"--quality", "high"}, "ok high"},
                          {"setpref GraphicsQuality int 9", {}, "ok high"}};
    auto prefs = std::filesystem::temp_directory_path() / ("reedwater-quality-" + std::to_string(::getpid()) + ".db");
    for (const Case& c : cases) {
        std::filesystem::remove(prefs);
        // Run 0 stores the value and run 1, on the same file, reports what its start made of it.
        // Only run 1 gets the flags, and only its output is checked.
        for (int run = 0; run < 2; ++run) {
            const std::string script = run == 0 ? c.stored + "\n" : "quality\n";
            std::vector<std::string> args = {"--headless", "--prefs", prefs.string()};
            if (run == 1) args.insert(args.end(), c.flags.begin(), c.flags.end());
            std::istringstream in(script);
            std::ostringstream out, err;
            Log::SetEcho(false);
            ASSERT_EQ(HeadlessDriver::Main(CommandLine::Parse(args), in, out, err), 0) << err.str();
            Log::SetEcho(true);
            if (run == 1) {
                EXPECT_EQ(out.str(), c.shown + "\n") << c.stored;
            }
        }
    }
    for (auto* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) std::filesystem::remove(prefs.string() + suffix);
    // A quality stored through the settings is in force by the end of its frame.
    {
        // The files were just removed, so this start has no stored quality and begins at high.
        CommandLine cl = CommandLine::Parse(std::vector<std::string>{"--headless", "--prefs", prefs.string()});
        std::ostringstream err;
        Log::SetEcho(false);
        ASSERT_TRUE(GameBoot::Start(cl.bootOptions(true), err)) << err.str();
        HeadlessDriver driver;
        EXPECT_EQ(driver.ExecuteLine("quality")->text(), "high");
        // Stored while the game runs; the frame after it picks the value up.
        GameSettings::SetInt(GameSettings::GraphicsQuality, 0);
        driver.ExecuteLine("frames 1");
        EXPECT_EQ(driver.ExecuteLine("quality")->text(), "low");
        GameSettings::SetInt(GameSettings::FieldOfView, 80);  // another setting leaves the choice alone
        // The store still says 0, low, while the command asks for medium. Were the quality applied
        // again on any change of a setting, the new field of view would pull it back to low within
        // the next frame.
        driver.ExecuteLine("quality medium");
        driver.ExecuteLine("frames 1");
        EXPECT_EQ(driver.ExecuteLine("quality")->text(), "medium");
        GameBoot::Shutdown();
        Log::SetEcho(true);
    }
    for (auto* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) std::filesystem::remove(prefs.string() + suffix);
    // A device's first-start choice is stored once, and never over the player's.
    for (const char* stored : {"", "high"}) {
        for (int run = 0; run < 2; ++run) {
            CommandLine cl = CommandLine::Parse(std::vector<std::string>{"--headless", "--prefs", prefs.string()});
            BootOptions o = cl.bootOptions(true);
            // Handed to both runs, so run 1 shows whether a choice already stored is respected.
            o.firstStartQuality = QualitySettings::Medium;
            std::ostringstream err;
            Log::SetEcho(false);
            ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
            HeadlessDriver driver;
            // Run 0 starts at medium either way. If it then stores 2, run 1 must show high
            // although the device still proposes medium; otherwise run 1 keeps medium.
            const std::string want = run == 1 && *stored ? stored : "medium";
            EXPECT_EQ(driver.ExecuteLine("quality")->text(), want) << stored << " run " << run;
            if (run == 0 && *stored) driver.ExecuteLine(std::string("setpref GraphicsQuality int 2"));
            GameBoot::Shutdown();
            Log::SetEcho(true);
        }
        for (auto* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) std::filesystem::remove(prefs.string() + suffix);
    }
    // The script command switches for the rest of the run.
    EXPECT_EQ(RunMain({}, "quality low\nquality\nquality ultra\n").out,
              "ok low\nok low\nerror: usage: quality [low|medium|high]\n");
}

TEST(Boot, ABadFillFileStopsTheRunNamingFileLineAndField) {
    auto bad = std::filesystem::temp_directory_path() / ("reedwater-bad-fill-" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, so the text is in the file before the run reads it.
        std::ofstream f(bad);
        // A string where the run will not take one. The field sits on the second line, which is
        // the 2 in the message expected below.
        f << "{\n  \"testMode\": \"yes\"\n}\n";
    }
    RunResult r = RunMain({"--ads", bad.string()}, "ads\n");
    std::filesystem::remove(bad);
    // Status 2 with no output shows that the run ended before the script's `ads` was answered.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(bad.string() + ":2: field testMode"), std::string::npos) << r.err;
}

// The first start speaks the system's language; a stored choice outlives a change of locale.
struct LocaleCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Null means the variable is not set during the case.
    const char *lcAll, *lcMessages, *lang;
    const char* stored;    // the stored choice before the start, or null for a first start
    const char* expected;  // `pref SelectedLang` after it
};
class FirstStartLanguage : public ::testing::TestWithParam<LocaleCase> {
protected:
    // The environment belongs to the whole process, so the case's locale must not reach later
    // tests. They get the fixed C locale, which means English.
    void TearDown() override {
        ::setenv("LANG", "C", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
    }
};

TEST_P(FirstStartLanguage, ComesFromTheLocaleUnlessAlreadyChosen) {
    const LocaleCase& c = GetParam();
    // Each of the three variables is either set or removed, so nothing from the machine's own
    // locale sways a case. setenv takes no null, hence the two branches.
    for (auto [name, value] : {std::pair{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}})
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    RunResult r;
    if (!c.stored) {
        r = RunMain({}, "pref SelectedLang\n");
    } else {
        const std::string script = std::string("setpref SelectedLang int ") + c.stored + "\n";
        // A second start on the same profile: the choice made the first time stays.
        auto prefs = std::filesystem::temp_directory_path() /
                     ("reedwater-boot-locale-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(prefs);
        std::istringstream first(script), second("pref SelectedLang\n");
        std::ostringstream out1, out2, err;
        Log::SetEcho(false);
        HeadlessDriver::Main(CommandLine::Parse({"--headless", "--prefs", prefs.string()}), first, out1, err);
        // The same locale is in force at both starts. With "3" stored under de_DE the answer must
        // be 3; a start that asked the locale again would say 1.
        HeadlessDriver::Main(CommandLine::Parse({"--headless", "--prefs", prefs.string()}), second, out2, err);
        Log::SetEcho(true);
        for (auto* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) std::filesystem::remove(prefs.string() + suffix);
        r.out = out2.str();
    }
    EXPECT_EQ(r.out, std::string("ok int ") + c.expected + "\n") << r.err;
}

// LC_ALL goes before LC_MESSAGES and that before LANG: French over German gives 2, Russian over
// German 7. Only the language part counts, so pt_BR.UTF-8@x is 5. C, an unsupported language and
// no variable at all give 0, English.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStartLanguage,
    ::testing::Values(LocaleCase{"LangAlone", nullptr, nullptr, "de_DE.UTF-8", nullptr, "1"},
                      LocaleCase{"LcAllBeatsLang", "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", nullptr, "2"},
                      LocaleCase{"LcMessagesBeatsLang", nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", nullptr, "7"},
                      LocaleCase{"EmptyLcAllIsSkipped", "", nullptr, "pl_PL", nullptr, "6"},
                      LocaleCase{"TerritoryAndModifierAreIgnored", nullptr, nullptr, "pt_BR.UTF-8@x", nullptr, "5"},
                      LocaleCase{"PlainCIsEnglish", nullptr, nullptr, "C.UTF-8", nullptr, "0"},
                      LocaleCase{"UnknownLanguageIsEnglish", nullptr, nullptr, "ja_JP.UTF-8", nullptr, "0"},
                      LocaleCase{"NothingSetIsEnglish", nullptr, nullptr, nullptr, nullptr, "0"},
                      LocaleCase{"AStoredChoiceStays", nullptr, nullptr, "de_DE.UTF-8", "3", "3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rw
