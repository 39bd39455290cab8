#include "app/driver/CommandLine.h"

#include "app/driver/DriverText.h"

namespace rw {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    auto fail = [&cl](std::string message) {
        if (cl.error_.empty()) cl.error_ = std::move(message);
    };
    for (size_t i = 0; i < args.size() && cl.error_.empty(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            fail(flag + " needs a value");
            return std::nullopt;
        };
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
                cl.seed = DriverText::ParseUnsigned(*v);
                if (!cl.seed) fail("--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"");
            }
        } else {
            fail("unknown argument \"" + args[i] + "\"");
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "usage: reedwater [--headless] [--prefs FILE] [--seed N] [--script FILE]\n"
           "  --headless     run without a window: read commands, reply one line each\n"
           "  --prefs FILE   settings file (default: $XDG_DATA_HOME/reedwater/prefs.db)\n"
           "  --seed N       seed the random numbers (0..4294967295) for a repeatable run\n"
           "  --script FILE  read commands from FILE instead of standard input\n"
           "  --help         show this text\n";
}

}  // namespace rw
