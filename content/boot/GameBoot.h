#pragma once
// Start-up and shut-down of a run, shared by the window and the headless driver: the settings
// store, the data files, the services that live for the whole run (job queue, ad manager, ad
// network, analytics, reachability, physics world) and the scenes content registers.
#include <iosfwd>
#include <optional>
#include <string>

namespace rw {

struct BootOptions {
    std::optional<std::string> prefsPath;  // default: the user's data folder
    std::optional<uint32_t> seed;
    bool offline = false, online = false;  // forced reachability; headless runs never probe
    bool headless = true;
    std::optional<std::string> adsPath;       // default: data/ads/fill.json
    std::optional<std::string> remoteConfig;  // default: data/services.json "remoteConfig".address
    std::optional<int> mode, level, weapon;
    // 0 low, 1 medium, 2 high, for this run only; default: the stored "GraphicsQuality".
    std::optional<int> quality;
    // Stored as "GraphicsQuality" when nothing is stored yet: what the device's GPU runs smoothly.
    std::optional<int> firstStartQuality;
    std::string firstScene = "GamePlay";  // loaded when registered; otherwise the run starts empty
    // The locale a first start speaks ("de_DE.UTF-8") when no language is stored yet, in place of
    // the environment's (tests).
    std::optional<std::string> systemLocale;
    // A command line's start: a level the mode's table lacks stops the run, and `usage` follows the
    // message. Off for callers that change the tables after the start.
    bool refuseMissingLevel = false;
    std::string usage;
};

class GameBoot {
public:
    // Returns false after writing one line to `err` when a data file is bad, or (with
    // refuseMissingLevel) when the level to start in is not in its mode's table; the run must stop.
    static bool Start(const BootOptions& options, std::ostream& err);
    static void Shutdown();
    static bool started();
};

}  // namespace rw
