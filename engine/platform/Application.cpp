/*
 * Keeps one process-wide copy of the platform settings, finds the game's data on disk, hands
 * addresses to a browser or store, and holds the quit flag. LoadSettings only reads and checks a
 * file; its result takes effect once it is passed to Configure, and OpenURL then takes the
 * opener's name from there. An address must pass IsOpenableAddress before it reaches either the
 * installed handler or the spawned opener. Both folder lookups try an environment variable first,
 * then the surroundings of the running executable.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/ReachabilityChecker.h"

// POSIX leaves this declaration to the program. Passing it to execve lets the opener inherit the
// game's environment.
extern char** environ;

namespace rw {
namespace {

// Built on first use, so static initialisation order does not matter. Configure assigns into this
// same object, so references already handed out by settings() show the new values.
PlatformSettings& Settings() {
    static PlatformSettings settings;
    return settings;
}

std::function<bool(const std::string&)>& UrlHandler() {
    static std::function<bool(const std::string&)> handler;
    return handler;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Returns "" when nothing executable is found. A name with a slash is taken as a path and skips
// the search, as in a shell.
std::string FindOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (true) {
        size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        // An empty PATH entry stands for the current directory: "/a::/b" tries /a, then ".", then
        // /b.
        std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return "";
        rest.remove_prefix(colon + 1);
    }
}

// Starts the opener as a grandchild so it never becomes our zombie and never holds the game's
// process group; only async-signal-safe calls run between fork and exec.
bool SpawnDetached(const std::string& program, const std::string& url) {
    std::string exe = FindOnPath(program);
    if (exe.empty()) {
        Log::Warning("OpenURL: opener \"" + program + "\" not found");
        return false;
    }
    // Built before the fork because the vector allocates. The pointers borrow from `exe` and
    // `url`, which outlive the call.
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = fork();
    if (child < 0) {
        Log::Warning("OpenURL: fork failed");
        return false;
    }
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execve(argv[0], argv.data(), environ);
            // Reached only when execve fails. _exit rather than exit, which would run the game's
            // exit handlers and flush its copied output buffers in this process too.
            _exit(127);
        }
        // Leaving at once orphans the grandchild, which the system then adopts and reaps. The exit
        // code tells the game whether the second fork worked.
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry the child would stay unreaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("OpenURL: could not start \"" + exe + "\"");
        return false;
    }
    return true;
}

}  // namespace

PlatformSettings Application::LoadSettings(const std::string& path) {
    Json root = Json::ParseFile(path);
    PlatformSettings s;
    const Json* p = root.find("platform");
    if (!p) return s;
    if (!p->isObject()) p->fail("expected an object");
    // Each field's current value doubles as its default. The defaults pass the checks below, so a
    // failed check concerns a value the file gave.
    s.applicationIdentifier = p->getString("applicationIdentifier", s.applicationIdentifier);
    s.opener = p->getString("opener", s.opener);
    s.probeHost = p->getString("probeHost", s.probeHost);
    s.probePort = p->getInt("probePort", s.probePort);
    s.probeTimeoutSeconds = p->getFloat("probeTimeoutSeconds", static_cast<float>(s.probeTimeoutSeconds));
    if (s.applicationIdentifier.empty()) (*p)["applicationIdentifier"].fail("must not be empty");
    if (s.opener.empty()) (*p)["opener"].fail("must not be empty");
    if (s.probePort < 1 || s.probePort > 65535) (*p)["probePort"].fail("must be from 1 to 65535");
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(s.probeTimeoutSeconds > 0)) (*p)["probeTimeoutSeconds"].fail("must be above 0");
    p->refuseUnread();  // the file's other sections belong to other readers
    return s;
}

void Application::Configure(const PlatformSettings& settings) { Settings() = settings; }
const PlatformSettings& Application::settings() { return Settings(); }
const std::string& Application::identifier() { return Settings().applicationIdentifier; }

std::string Application::DataPath(std::string_view relative) {
    // Worked out once, on the first call, so later changes to RW_DATA_DIR have no effect.
    // BuiltDataPath reads its own variable on each call.
    static const std::string dir = [] {
        if (const char* env = std::getenv("RW_DATA_DIR"); env && *env) return std::string(env);
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path found = ec ? std::filesystem::path() : FindDataFolder(exe, RW_INSTALLED_DATA);
        return found.empty() ? std::string("data") : found.string();
    }();
    return dir + "/" + std::string(relative);
}

std::string Application::BuiltDataPath(std::string_view relative) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("RW_BUILT_DATA_DIR"); env && *env)
        return std::string(env) + "/" + std::string(relative);
    std::error_code ec;
    const std::string installed = DataPath(relative);
    if (fs::exists(installed, ec)) return installed;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Climbs from the executable's folder but stops short of the root: /src/build/bin/game tries
    // /src/build/bin, /src/build and /src. The empty test ends a relative path; the root test ends
    // an absolute one, since the root is its own parent.
    if (!ec)
        for (fs::path d = exe.parent_path(); !d.empty() && d != d.root_path(); d = d.parent_path())
            if (fs::exists(d / relative, ec)) return (d / relative).string();
    return installed;
}

std::filesystem::path Application::FindDataFolder(const std::filesystem::path& executable,
                                                  const std::filesystem::path& installedRelative) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path bin = executable.parent_path();
    // The installed layout wins: a copy of the game installed from a build tree must not read the
    // source tree it was built from.
    if (!installedRelative.empty()) {
        // Folds ".." as text, without touching the disk: /usr/bin/../share/reedwater becomes
        // /usr/share/reedwater.
        fs::path installed = (bin / installedRelative).lexically_normal();
        if (fs::is_regular_file(installed / "services.json", ec)) return installed;
    }
    for (fs::path d = bin; !d.empty() && d != d.root_path(); d = d.parent_path())
        if (fs::is_regular_file(d / "data" / "services.json", ec)) return d / "data";
    return {};
}

bool Application::IsOpenableAddress(std::string_view url) {
    size_t schemeLength = 0;
    for (std::string_view scheme : {"http://", "https://", "market://"})
        if (StartsWithNoCase(url, scheme)) schemeLength = scheme.size();
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // Unsigned, so the bytes of UTF-8 characters (0x80 and up) pass; as signed chars they would be
    // negative and count as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Log::Warning("OpenURL: refused address " + Json::Quote(url) + " (only http, https and market addresses open)");
        return false;
    }
    if (UrlHandler()) return UrlHandler()(url);
    return SpawnDetached(Settings().opener, url);
}

void Application::SetUrlHandler(std::function<bool(const std::string&)> handler) { UrlHandler() = std::move(handler); }

namespace {
std::atomic<bool> gQuitRequested{false};
}  // namespace

void Application::Quit() {
    Log::Info("Application: quit requested");
    // Only raises the flag, so repeated calls change nothing more; it stays up until
    // ClearQuitRequest.
    gQuitRequested = true;
}
bool Application::quitRequested() { return gQuitRequested; }
void Application::ClearQuitRequest() { gQuitRequested = false; }

NetworkReachability Application::internetReachability() { return ReachabilityChecker::Shared().reachability(); }

}  // namespace rw
