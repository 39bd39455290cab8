#pragma once
// The internet-reachability checker: a background probe whose last answer is read at once, never
// waited for. The probe asks the host of the service the game talks to (a TCP connect); when that
// does not answer, a probe that allows it looks at the machine's own network instead (an interface
// up with a routable address), so a player online whose service is down still counts as online.
// Start flags can force the answer: --offline forces no reachability and opens no connection,
// --online forces it on (the local ad network needs no network).
#include <atomic>
#include <cstdint>
#include <string>

struct ifaddrs;

#include "engine/platform/Application.h"
#include "engine/platform/WorkerThread.h"

namespace rw {

enum class ReachabilityForce { None, Offline, Online };

class ReachabilityChecker {
public:
    struct Probe {
        std::string host;             // empty: no service to ask
        int port = 80;                // [1, 65535]
        double timeoutSeconds = 3.0;  // real seconds, > 0
        bool orNetworkUp = false;     // the machine's own network answers when the host does not
    };

    // The probe for the service at `url` (http:// or https://, port from the address or the
    // scheme's); an empty host when the address names none.
    static Probe ProbeFor(const std::string& url, double timeoutSeconds);
    // True when `list` (as getifaddrs gives it) holds an interface that is up, running, not the
    // loopback, with an IPv4 address outside 169.254/16 or an IPv6 one outside fe80::/10.
    static bool HasRoutableInterface(const ifaddrs* list);

    explicit ReachabilityChecker(Probe probe);
    ~ReachabilityChecker() = default;

    // The process's checker, built from Application::settings() on first use. Main thread.
    static ReachabilityChecker& Shared();

    // Starts a probe on the checker's own thread and returns at once. With `force` false nothing
    // starts while a probe is still running; with `force` true a new probe is queued after it.
    // Does nothing while the answer is forced.
    void Refresh(bool force);
    // The last known answer (false until the first probe ends). Any thread.
    bool isInternetAvailable() const;
    NetworkReachability reachability() const;

    // A probe is posted and has not answered yet. Any thread.
    bool probing() const { return pending_.load() > 0; }
    // Probes posted after this call go to `probe` instead (tests, a settings change). Any thread.
    void SetProbe(Probe probe);

    void SetForced(ReachabilityForce force);
    ReachabilityForce forced() const { return forced_.load(); }
    // Probes started so far (tests and diagnostics). Any thread.
    uint32_t probesStarted() const { return probesStarted_.load(); }
    // Blocks until the probes already started have answered. Tests and start-up only.
    void WaitForProbes() { worker_.WaitIdle(); }

private:
    void RunProbe();

    Probe probe_;
    std::atomic<bool> available_{false};
    std::atomic<int> pending_{0};  // probes posted and not yet answered
    std::atomic<ReachabilityForce> forced_{ReachabilityForce::None};
    std::atomic<uint32_t> probesStarted_{0};
    WorkerThread worker_;  // last: it stops before the fields its tasks touch go away
};

}  // namespace rw
