#include "engine/platform/ReachabilityChecker.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <memory>

#include "engine/core/Log.h"

namespace rw {
namespace {

// One non-blocking connect per resolved address, each bounded by what is left of the time-out.
bool TcpReachable(const std::string& host, int port, double timeoutSeconds) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (addrinfo* a = list.get(); a; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        bool ok = false;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                              std::chrono::steady_clock::now());
            pollfd p{fd, POLLOUT, 0};
            if (left.count() > 0 && poll(&p, 1, static_cast<int>(left.count())) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
        close(fd);
        if (ok) return true;
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return false;
}

}  // namespace

ReachabilityChecker::ReachabilityChecker(Probe probe) : probe_(std::move(probe)), worker_("reachability") {
    assert(probe_.port >= 1 && probe_.port <= 65535 && "ReachabilityChecker: port out of range");
    assert(probe_.timeoutSeconds > 0 && "ReachabilityChecker: time-out must be positive");
}

ReachabilityChecker& ReachabilityChecker::Shared() {
    static ReachabilityChecker checker([] {
        const auto& s = Application::settings();
        return Probe{s.probeHost, s.probePort, s.probeTimeoutSeconds};
    }());
    return checker;
}

void ReachabilityChecker::Refresh(bool force) {
    if (forced_.load() != ReachabilityForce::None) return;
    if (!force && pending_.load() > 0) return;
    pending_.fetch_add(1);
    probesStarted_.fetch_add(1);
    worker_.Post([this] { RunProbe(); });
}

void ReachabilityChecker::RunProbe() {
    bool now = TcpReachable(probe_.host, probe_.port, probe_.timeoutSeconds);
    bool before = available_.exchange(now);
    if (now != before)
        Log::Info(std::string("Reachability: ") + (now ? "online" : "offline") + " (probe " + probe_.host + ":" +
                  std::to_string(probe_.port) + ")");
    pending_.fetch_sub(1);
}

bool ReachabilityChecker::isInternetAvailable() const {
    switch (forced_.load()) {
        case ReachabilityForce::Offline: return false;
        case ReachabilityForce::Online: return true;
        case ReachabilityForce::None: break;
    }
    return available_.load();
}

NetworkReachability ReachabilityChecker::reachability() const {
    // A desktop only ever reaches the network through its local network.
    return isInternetAvailable() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable;
}

void ReachabilityChecker::SetProbe(Probe probe) {
    assert(probe.port >= 1 && probe.port <= 65535 && "ReachabilityChecker: port out of range");
    assert(probe.timeoutSeconds > 0 && "ReachabilityChecker: time-out must be positive");
    // The worker is the only reader of probe_: it takes the new target in its turn.
    worker_.Post([this, probe = std::move(probe)] { probe_ = probe; });
}

void ReachabilityChecker::SetForced(ReachabilityForce force) {
    forced_.store(force);
    if (force != ReachabilityForce::None)
        Log::Trace(std::string("Reachability: forced ") + (force == ReachabilityForce::Offline ? "offline" : "online"));
}

}  // namespace rw
