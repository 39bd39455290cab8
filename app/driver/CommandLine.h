#pragma once
// The game's command-line flags.
//   --headless        run without a window, replying to script commands
//   --prefs FILE      the settings file (default: the user's data folder)
//   --seed N          seed of the random numbers (0..4294967295), for repeatable runs
//   --script FILE     read commands from FILE instead of standard input
//   --offline/--online  force the reachability the ad network and the gate see
//   --ads FILE        the ad network's fill file (default data/ads/fill.json)
//   --mode M --level L --weapon W   the level to start in (selection state), until the menu exists
//   --env NAME        window only: show one environment scene with a free camera
//   --width W --height H --fullscreen --fps N   window size, full screen, frame-rate cap
//   --quality low|medium|high   graphics quality for this run (default: the stored choice)
//   --trace           the developers' trace lines on standard error too
//   --help            print the flags and the commands, then exit
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/boot/GameBoot.h"

namespace rw {

class CommandLine {
public:
    // Never fails: a bad flag or a missing value is reported in error().
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, const char* const* argv);

    bool headless = false;
    bool help = false;
    std::optional<std::string> prefsPath;
    std::optional<uint32_t> seed;
    std::optional<std::string> scriptPath;
    bool offline = false;
    bool online = false;
    std::optional<std::string> adsPath;
    std::optional<std::string> remoteConfig;
    std::optional<int> mode, level, weapon;
    std::optional<int> quality;  // QualitySettings level
    std::optional<std::string> env;
    int width = 1280, height = 720, fps = 60;
    bool fpsGiven = false;   // --fps overrides the player's frame-rate setting
    bool sizeGiven = false;  // --width or --height: this run's window size, not the one last left
    bool fullscreen = false;
    bool trace = false;  // the developers' trace lines on standard error too

    // The start-up settings these flags ask for (`headless`: the run has no window).
    BootOptions bootOptions(bool headlessRun) const;

    // Empty when the arguments were good.
    const std::string& error() const { return error_; }
    static std::string Usage();

    // Writes the flag error and the usage to `err`; false when there was an error (exit status 2).
    bool ReportError(std::ostream& err) const;
    // Reads --script FILE into `script` when it was given (see ScriptFile.h for the limits). Returns
    // the exit status: 0 when there is no script or it was read; with the reason on `err`, 1 when
    // the file cannot be read and 2 when it is refused (not a regular file, too large, a line too long).
    int OpenScript(std::istringstream& script, std::ostream& err) const;

private:
    std::string error_;
};

}  // namespace rw
