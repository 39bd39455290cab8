#pragma once
// What the device offers the game: its identifier, opening an address in the browser or store,
// and the internet-reachability state. Main thread only unless a function says otherwise.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rw {

// The device's internet-reachability state. Callers that only ask "online?" compare against
// NotReachable.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Settings of the platform layer, read once at start from data/services.json ("platform").
struct PlatformSettings {
    std::string applicationIdentifier = "com.reedwater.hunting";
    std::string opener = "xdg-open";  // program that opens an address; found on PATH
    // The reachability probe's TCP connect; an empty host leaves it to the start-up, which names
    // the host of the service the game talks to.
    std::string probeHost;
    int probePort = 80;                // [1, 65535]
    double probeTimeoutSeconds = 3.0;  // real seconds, > 0
};

class Application {
public:
    // Reads the "platform" object of a services file. Throws rw::DataError naming file, line and
    // field when it is malformed; missing fields keep their defaults.
    static PlatformSettings LoadSettings(const std::string& path);
    // Installs settings; call before the first use of the reachability checker.
    static void Configure(const PlatformSettings& settings);
    static const PlatformSettings& settings();

    static const std::string& identifier();

    // A file under the game's data folder: $RW_DATA_DIR when set, else FindDataFolder for the running
    // executable, else ./data.
    static std::string DataPath(std::string_view relative);
    // A file or folder made at build time (the cut-scene voices): $RW_BUILT_DATA_DIR when set; else
    // under the data folder when it is there (an installed game); else under the nearest folder
    // above the executable that holds it (the build tree). DataPath(relative) when none has it.
    static std::string BuiltDataPath(std::string_view relative);
    // The data folder of the game whose executable is `executable`: the installed one at
    // `installedRelative` from the executable's folder (bin/../share/reedwater) when it holds
    // services.json, else the nearest data/ folder above the executable (a build inside the source
    // tree). Empty when there is neither.
    static std::filesystem::path FindDataFolder(const std::filesystem::path& executable,
                                                const std::filesystem::path& installedRelative);

    // True for http://, https:// and market:// addresses with no spaces or control characters;
    // everything else (file:, javascript:, option-like text, empty) is refused.
    static bool IsOpenableAddress(std::string_view url);
    // Opens `url` with the system's opener, started with an argument list and no shell, detached
    // from the game. Returns false, with a log line, for a refused address or a failed start.
    static bool OpenURL(const std::string& url);
    // Replaces the system opener (tests, the Android bridge). The handler only sees addresses that
    // passed IsOpenableAddress. An empty function restores the system opener.
    static void SetUrlHandler(std::function<bool(const std::string&)> handler);

    // Asks the application to end: the window's and the driver's loops stop after the frame in
    // progress and shut the run down (scenes, services, the settings store), then the process exits 0.
    static void Quit();
    static bool quitRequested();
    // Forgets a quit request (a new run in the same process: tests).
    static void ClearQuitRequest();

    // The last state the shared reachability checker knows (see ReachabilityChecker).
    static NetworkReachability internetReachability();
};

}  // namespace rw
