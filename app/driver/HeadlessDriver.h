#pragma once
// The headless driver: runs the game with no window at the fixed headless frame (1/60 s of real time
// per frame), from a script of commands, one reply line per command (see DriverReply.h).
//
// Commands now: frames N, seconds S, time, pref KEY, setpref KEY int|float|string VALUE, delpref KEY,
// log, quit. Subsystems add theirs through commands().
//
// The settings store must be installed (Prefs::Open / OpenInMemory) before commands that use it run;
// Main() does that from the command line.
#include <iosfwd>
#include <optional>
#include <string_view>

#include "app/driver/CommandLine.h"
#include "app/driver/CommandRegistry.h"

namespace rw {

class HeadlessDriver {
public:
    HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    CommandRegistry& commands() { return commands_; }

    // One script line. nullopt for a blank line or a comment, which get no reply.
    std::optional<DriverReply> ExecuteLine(std::string_view line);

    // Reads lines until `quit`, the game's own quit (Application::Quit) or the end of input, writing
    // each reply as it is made.
    // Returns the exit status: 0, or 1 when any command replied with an error.
    int Run(std::istream& in, std::ostream& out);

    // The script's `quit`, or the game asked to end.
    bool quitRequested() const;
    bool anyError() const { return anyError_; }

    // The whole program after the flags are parsed: prefs, seed, script, run. Messages about the
    // command line and the script file go to `err`. Returns the process exit status.
    static int Main(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err);

private:
    void AddBuiltInCommands();

    CommandRegistry commands_;
    bool quit_ = false;
    bool anyError_ = false;
};

}  // namespace rw
