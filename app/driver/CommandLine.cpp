/*
 * Turns the process arguments into a CommandLine by way of a table. Parse looks up each argument
 * in kFlags, settles where its value comes from, range-checks whole numbers and lets the flag's
 * apply function store the result. The first problem lands in error_ and ends the parse, so flags
 * before it have taken effect and those after it are not looked at. Callers therefore go through
 * ReportError before relying on the fields. After that, bootOptions hands the start-up fields to
 * the boot and OpenScript loads the script text.
 */
#include "app/driver/CommandLine.h"

#include "app/driver/DriverText.h"
#include "app/driver/ScriptFile.h"
#include "engine/visual/QualitySettings.h"

namespace rw {

// Starts at 1 because argv[0] is the program's own name; with nothing after it the list is empty
// and the defaults stand.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

namespace {

// What a flag takes after it, and how its value lands on the CommandLine. `apply` returns the
// error message, empty when the value was good; a whole number arrives checked against lo..hi.
struct Flag {
    const char* name;
    enum class Takes { Nothing, Text, Whole } takes;
    // Inclusive bounds, read only for Takes::Whole; the other kinds fill in 0, 0.
    unsigned lo, hi;
    // A plain function pointer, so the lambdas in the table must not capture anything. `whole` is
    // 0 unless the flag takes a whole number, and `text` is empty for a flag that takes nothing.
    std::string (*apply)(CommandLine& cl, const std::string& text, int whole);
};

using T = Flag::Takes;

// An empty name gets this far through `--prefs=`, which does carry a value, only one of length
// zero. The callers have stored the path by then, so it is the returned message that marks it as
// bad.
std::string NeedsFile(const char* flag, const std::string& v) {
    return v.empty() ? std::string(flag) + " needs a file name" : std::string();
}

// Ranges: modes 0-3, weapon numbers 1-10 (index + 1), window sides and caps sensible.
const Flag kFlags[] = {
    {"--headless", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.headless = true;
         return std::string();
     }},
    {"--help", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.help = true;
         return std::string();
     }},
    {"-h", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.help = true;
         return std::string();
     }},
    {"--prefs", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         cl.prefsPath = v;
         return NeedsFile("--prefs", v);
     }},
    {"--script", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         cl.scriptPath = v;
         return NeedsFile("--script", v);
     }},
    {"--seed", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         // The test on the next line asks whether the optional holds a number, not whether that
         // number is nonzero, so `--seed 0` is a good seed.
         cl.seed = DriverText::ParseUnsigned(v);
         return cl.seed ? std::string() : "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
     }},
    {"--offline", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.offline = true;
         // Both flags make this check after setting their own field, so whichever comes second
         // reports the conflict and their order does not matter.
         return cl.online ? std::string("--offline and --online exclude each other") : std::string();
     }},
    {"--online", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.online = true;
         return cl.offline ? std::string("--offline and --online exclude each other") : std::string();
     }},
    {"--ads", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         cl.adsPath = v;
         return NeedsFile("--ads", v);
     }},
    {"--remote-config", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         cl.remoteConfig = v;
         // rfind with position 0 can match only at the start, which makes it a prefix test. It is
         // case-sensitive and looks at the scheme alone.
         if (v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0) return std::string();
         return "--remote-config needs an http:// or https:// address, not \"" + v + "\"";
     }},
    {"--quality", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         const int level = QualitySettings::LevelNamed(v);
         // Tested before storing, so `quality` stays unset when the name is unknown.
         if (level < 0) return "--quality needs low, medium or high, not \"" + v + "\"";
         cl.quality = level;
         return std::string();
     }},
    {"--env", T::Text, 0, 0,
     [](CommandLine& cl, const std::string& v, int) {
         cl.env = v;
         return std::string();
     }},
    {"--trace", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.trace = true;
         return std::string();
     }},
    {"--fullscreen", T::Nothing, 0, 0,
     [](CommandLine& cl, const std::string&, int) {
         cl.fullscreen = true;
         return std::string();
     }},
    {"--mode", T::Whole, 0, 3,
     [](CommandLine& cl, const std::string&, int n) {
         cl.mode = n;
         return std::string();
     }},
    {"--level", T::Whole, 0, 99,
     [](CommandLine& cl, const std::string&, int n) {
         cl.level = n;
         return std::string();
     }},
    {"--weapon", T::Whole, 1, 10,
     [](CommandLine& cl, const std::string&, int n) {
         // Kept as the 1-based number the player typed; bootOptions passes it on without turning
         // it into an index.
         cl.weapon = n;
         return std::string();
     }},
    {"--width", T::Whole, 320, 7680,
     [](CommandLine& cl, const std::string&, int n) {
         cl.width = n;
         // Either side sets this, and the other side keeps its default: `--width 1920` alone asks
         // for 1920 x 720.
         cl.sizeGiven = true;
         return std::string();
     }},
    {"--height", T::Whole, 240, 4320,
     [](CommandLine& cl, const std::string&, int n) {
         cl.height = n;
         cl.sizeGiven = true;
         return std::string();
     }},
    {"--fps", T::Whole, 10, 500,
     [](CommandLine& cl, const std::string&, int n) {
         cl.fps = n;
         // Tells `--fps 60` apart from the default, which is also 60.
         cl.fpsGiven = true;
         return std::string();
     }},
};

// Exact, case-sensitive match. The pointer leads into the static table, so it stays valid for the
// whole run; nullptr means there is no such flag.
const Flag* FlagNamed(const std::string& name) {
    for (const Flag& f : kFlags)
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // The error test in the condition is what stops the loop after apply returns a message.
    for (size_t i = 0; i < args.size() && cl.error_.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with `--` are split, and at the first '=': `--env=a=b` gives the
        // name `--env` and the value `a=b`, while `-h=1` stays whole and is unknown.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value has to be copied out before the resize below cuts it off.
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const Flag* flag = FlagNamed(name);
        if (!flag) {
            // Quotes args[i] rather than `name`, which may have lost its `=value` part by now.
            cl.error_ = "unknown argument \"" + args[i] + "\"";
            break;
        }
        if (flag->takes == T::Nothing) {
            // Tests for the presence of a value, so `--headless=` is refused just like
            // `--headless=1`.
            if (inlineValue) cl.error_ = name + " takes no value";
            else
                cl.error_ = flag->apply(cl, {}, 0);
            continue;
        }
        if (!inlineValue && i + 1 >= args.size()) {
            cl.error_ = name + " needs a value";
            break;
        }
        // Without an inline value the next argument is consumed whatever it looks like: `--prefs
        // --help` names a file called `--help`. The check above guarantees that it exists.
        const std::string value = inlineValue ? *inlineValue : args[++i];
        int whole = 0;
        if (flag->takes == T::Whole) {
            auto n = DriverText::ParseUnsigned(value);
            // With `--mode 4`, n is 4 and hi is 3, so the message reads: --mode needs a whole
            // number from 0 to 3, not "4".
            if (!n || *n < flag->lo || *n > flag->hi) {
                cl.error_ = name + " needs a whole number from " + std::to_string(flag->lo) + " to " +
                            std::to_string(flag->hi) + ", not \"" + value + "\"";
                break;
            }
            // The cast cannot overflow, since n is at most the flag's hi and the largest in the
            // table is 7680.
            whole = static_cast<int>(*n);
        }
        cl.error_ = flag->apply(cl, value, whole);
    }
    return cl;
}

BootOptions CommandLine::bootOptions(bool headlessRun) const {
    BootOptions boot;
    boot.prefsPath = prefsPath;
    boot.seed = seed;
    boot.offline = offline;
    boot.online = online;
    // Taken from the caller, who knows which kind of run this is; the `headless` field is not
    // consulted.
    boot.headless = headlessRun;
    boot.adsPath = adsPath;
    boot.remoteConfig = remoteConfig;
    // These three stay optionals, so a given 0 differs from no flag: `--mode 0` still makes the
    // firstScene test below true and starts in GamePlay.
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

// True means carry on, so a caller can write `if (!ReportError(err)) return 2;`.
bool CommandLine::ReportError(std::ostream& err) const {
    if (error_.empty()) return true;
    err << "reedwater: " << error_ << '\n' << Usage();
    return false;
}

// `script` is left untouched when there is no --script or the file fails, so the caller chooses
// its input by scriptPath and not by what the stream holds.
int CommandLine::OpenScript(std::istringstream& script, std::ostream& err) const {
    if (!scriptPath) return 0;
    ScriptFile::Opened opened = ScriptFile::Open(*scriptPath);
    if (opened.status != 0) {
        err << "reedwater: " << opened.error << '\n';
        return opened.status;
    }
    // str() replaces the stream's whole content and sets reading back to the start.
    script.str(std::move(opened.text));
    return 0;
}

// The ranges and defaults in this text are typed by hand. A change to a bound in kFlags or to a
// default in the class has to be repeated here.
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
           "  --trace        also print the developers' trace lines on standard error\n"
           "  --help         show this text\n";
}

}  // namespace rw
