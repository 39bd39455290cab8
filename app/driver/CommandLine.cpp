/*
 * Turns the process arguments into a CommandLine value and passes the result on to start-up.
 * Parsing stops at the first mistake and keeps its message in error_, so a caller has to ask
 * ReportError before it uses the fields. After that the settings leave by two routes: bootOptions
 * copies the start-up flags into BootOptions, and OpenScript loads the command script into a
 * stream. The window size, frame cap, full screen and environment name are not copied there and
 * stay as public fields for the caller to read.
 */
#include "app/driver/CommandLine.h"

#include "app/driver/DriverText.h"
#include "app/driver/ScriptFile.h"
#include "engine/visual/QualitySettings.h"

namespace rw {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // argv[0] is the program name, so the copy starts at 1. With argc 0 or 1 the list is empty and
    // every field keeps its default.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // Only the first message is kept, and the loop condition below ends parsing as soon as there
    // is one.
    auto fail = [&cl](std::string message) {
        if (cl.error_.empty()) cl.error_ = std::move(message);
    };
    for (size_t i = 0; i < args.size() && cl.error_.empty(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only words that begin with "--" are split, at the first '='. `--prefs=a=b` gives the
        // flag `--prefs` and the value `a=b`, while `-h=1` stays whole and ends as an unknown
        // argument.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        // Takes the text after '=' if there was one, else the next word, moving i past it. Call it
        // at most once per flag, or a second word is swallowed. The next word is taken whatever it
        // looks like: `--prefs --headless` names a file called `--headless`. `--prefs=` yields an
        // empty string, not nullopt, which is why the file flags test for empty themselves.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            fail(flag + " needs a value");
            return std::nullopt;
        };
        // Refuses `--headless=1` and the like. The caller still sets its field afterwards, but the
        // recorded error ends the parse.
        auto noValue = [&] {
            if (inlineValue) fail(flag + " takes no value");
        };

        if (flag == "--headless") {
            noValue();
            cl.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            noValue();
            cl.help = true;
        } else if (flag == "--prefs") {
            if (auto v = value()) {
                if (v->empty()) fail("--prefs needs a file name");
                cl.prefsPath = *v;
            }
        } else if (flag == "--script") {
            if (auto v = value()) {
                if (v->empty()) fail("--script needs a file name");
                cl.scriptPath = *v;
            }
        } else if (flag == "--seed") {
            if (auto v = value()) {
                // A failed parse leaves seed without a value, and that is what the next line
                // tests. Seed 0 is a value like the others and passes.
                cl.seed = DriverText::ParseUnsigned(*v);
                if (!cl.seed) fail("--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"");
            }
        } else if (flag == "--offline" || flag == "--online") {
            noValue();
            (flag == "--offline" ? cl.offline : cl.online) = true;
            // Tested after either flag, so the clash is found in both orders, at the second of the
            // two.
            if (cl.offline && cl.online) fail("--offline and --online exclude each other");
        } else if (flag == "--ads") {
            if (auto v = value()) {
                if (v->empty()) fail("--ads needs a file name");
                cl.adsPath = *v;
            }
        } else if (flag == "--remote-config") {
            if (auto v = value()) {
                // rfind with position 0 can match only at the start, so this is a prefix test. It
                // is case-sensitive and does not look at the rest of the address.
                if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0)
                    fail("--remote-config needs an http:// or https:// address, not \"" + *v + "\"");
                cl.remoteConfig = *v;
            }
        } else if (flag == "--quality") {
            if (auto v = value()) {
                // A negative level means the name is unknown; quality then stays unset.
                const int level = QualitySettings::LevelNamed(*v);
                if (level < 0) fail("--quality needs low, medium or high, not \"" + *v + "\"");
                else
                    cl.quality = level;
            }
        } else if (flag == "--env") {
            if (auto v = value()) cl.env = *v;
        } else if (flag == "--fullscreen") {
            noValue();
            cl.fullscreen = true;
        } else if (flag == "--mode" || flag == "--level" || flag == "--weapon" || flag == "--width" ||
                   flag == "--height" || flag == "--fps") {
            if (auto v = value()) {
                auto n = DriverText::ParseUnsigned(*v);
                // Ranges: modes 0-3, weapon numbers 1-10 (index + 1), window sides and caps sensible.
                struct Range {
                    const char* name;
                    unsigned lo, hi;
                };
                // Both bounds are inclusive. A flag added to the condition above needs a row here
                // too, because r is used below without a null test, and a branch in the chain
                // below, whose last else takes whatever is left as --fps.
                static const Range ranges[] = {{"--mode", 0, 3},       {"--level", 0, 99},      {"--weapon", 1, 10},
                                               {"--width", 320, 7680}, {"--height", 240, 4320}, {"--fps", 10, 500}};
                const Range* r = nullptr;
                for (auto& x : ranges)
                    if (flag == x.name) r = &x;
                // The test for an empty n comes first because the others read it. `--fps 5`
                // parses, but 5 is below 10, so the message asks for a number from 10 to 500.
                if (!n || *n < r->lo || *n > r->hi) {
                    fail(flag + " needs a whole number from " + std::to_string(r->lo) + " to " + std::to_string(r->hi) +
                         ", not \"" + *v + "\"");
                } else {
                    // The cast cannot overflow: the largest upper bound in the table is 7680. This
                    // int hides the lambda of the same name from here on.
                    int value = static_cast<int>(*n);
                    if (flag == "--mode") cl.mode = value;
                    else if (flag == "--level")
                        cl.level = value;
                    else if (flag == "--weapon")
                        cl.weapon = value;
                    else if (flag == "--width")
                        cl.width = value;
                    else if (flag == "--height")
                        cl.height = value;
                    else {
                        // fps already holds 60 by default, so the number alone cannot tell `--fps
                        // 60` from no flag; fpsGiven records the difference.
                        cl.fps = value;
                        cl.fpsGiven = true;
                    }
                }
            }
        } else {
            // Quotes the word as typed, with its `=value` part, which flag has lost by now. No
            // value was taken in this branch, so i still points at the flag.
            fail("unknown argument \"" + args[i] + "\"");
        }
    }
    return cl;
}

// The window state comes from the parameter, not from the headless field, so the caller decides
// it; HeadlessDriver::Main passes true. The first scene depends on whether mode, level or weapon
// was given, not on its number, so `--level 0` also starts in GamePlay.
BootOptions CommandLine::bootOptions(bool headlessRun) const {
    BootOptions boot;
    boot.prefsPath = prefsPath;
    boot.seed = seed;
    boot.offline = offline;
    boot.online = online;
    boot.headless = headlessRun;
    boot.adsPath = adsPath;
    boot.remoteConfig = remoteConfig;
    boot.mode = mode;
    boot.level = level;
    boot.weapon = weapon;
    boot.quality = quality;
    // A named level starts in it; a plain start is the player's: splash, then the menu.
    boot.firstScene = mode || level || weapon ? "GamePlay" : "Splash";
    boot.refuseMissingLevel = true;
    boot.usage = Usage();
    return boot;
}

bool CommandLine::ReportError(std::ostream& err) const {
    if (error_.empty()) return true;
    err << "reedwater: " << error_ << '\n' << Usage();
    return false;
}

// Leaves the stream untouched unless a file was read. The result is also 0 when no script was
// asked for, so the caller must look at scriptPath to know which input to read.
int CommandLine::OpenScript(std::istringstream& script, std::ostream& err) const {
    if (!scriptPath) return 0;
    ScriptFile::Opened opened = ScriptFile::Open(*scriptPath);
    if (opened.status != 0) {
        err << "reedwater: " << opened.error << '\n';
        return opened.status;
    }
    script.str(std::move(opened.text));
    return 0;
}

// Printed after a flag error, shown by --help and passed on in BootOptions. The ranges and
// defaults in the text are typed by hand, so a change to the ranges table or to the default window
// size must be repeated here.
std::string CommandLine::Usage() {
    return "usage: reedwater [--headless] [--prefs FILE] [--seed N] [--script FILE] [options]\n"
           "  --headless     run without a window: read commands, reply one line each\n"
           "  --prefs FILE   settings file (default: $XDG_DATA_HOME/reedwater/prefs.db, else\n"
           "                 ~/.local/share/reedwater/prefs.db)\n"
           "  --seed N       seed the random numbers (0..4294967295) for a repeatable run\n"
           "  --script FILE  read commands from FILE instead of standard input\n"
           "  --offline      the game sees no internet connection\n"
           "  --online       the game sees an internet connection without probing for one\n"
           "  --ads FILE     ad network fill file (default: ads/fill.json in the game's data folder)\n"
           "  --remote-config URL  remote configuration address (default: data/services.json)\n"
           "  --mode M       start in mode M: 0 tutorial, 1 duck, 2 birds, 3 deer hunting\n"
           "  --level L      start at level L of the mode (0-based)\n"
           "  --weapon W     weapon number W (1-10: weapon index + 1)\n"
           "  --env NAME     window: show the environment NAME with a free camera\n"
           "  --width W      window width in pixels (default 1280)\n"
           "  --height H     window height in pixels (default 720)\n"
           "  --fullscreen   start in full screen (F11 toggles)\n"
           "  --fps N        frame-rate cap (default: the settings' choice, 60 at first)\n"
           "  --quality Q    graphics quality low, medium or high for this run (default: the\n"
           "                 stored choice, else high)\n"
           "  --help         show this text\n";
}

}  // namespace rw
