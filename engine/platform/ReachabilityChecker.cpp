/*
 * Decides whether the machine is online by connecting to a host and, where the probe allows it, by
 * scanning the network interfaces. Refresh posts RunProbe to the worker, where a slow connect can
 * block without holding up the caller, and the answer lands in available_. Readers take that
 * atomic, or forced_ when it is set. probe_ is read on the worker without a lock, so SetProbe
 * posts the replacement as a task instead of assigning it directly.
 */
#include "engine/platform/ReachabilityChecker.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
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
    if (host.empty()) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    // Frees the resolver's list on each return below.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
    // One deadline is shared by all the addresses, so a host that resolves to several does not
    // multiply the time-out.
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
            // A remainder under 1 ms truncates to 0 and skips the poll; a negative one must not
            // reach poll, which would then wait without limit.
            if (left.count() > 0 && poll(&p, 1, static_cast<int>(left.count())) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                // A socket turns writable when the connect fails as well as when it succeeds;
                // SO_ERROR tells the two apart.
                ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
        close(fd);
        if (ok) return true;
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return false;
}

// A failed getifaddrs counts as no network.
bool NetworkUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = ReachabilityChecker::HasRoutableInterface(list);
    freeifaddrs(list);
    return up;
}

}  // namespace

ReachabilityChecker::Probe ReachabilityChecker::ProbeFor(const std::string& url, double timeoutSeconds) {
    Probe p;
    p.timeoutSeconds = timeoutSeconds;
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return p;
    const std::string kind = url.substr(0, scheme);
    p.port = kind == "https" ? 443 : 80;
    // When no path, query or fragment follows, the count is npos minus the start, which still
    // covers the rest of the string, so substr takes all of it.
    std::string authority = url.substr(scheme + 3, url.find_first_of("/?#", scheme + 3) - (scheme + 3));
    // Drops user info up to the last '@', which would otherwise be taken for part of the host.
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string port;
    if (!authority.empty() && authority[0] == '[') {  // [v6]:port
        size_t close = authority.find(']');
        // An unclosed bracket leaves the host empty, so TcpReachable returns false without
        // resolving anything.
        if (close == std::string::npos) return p;
        p.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':') port = authority.substr(close + 2);
    } else {
        size_t colon = authority.find(':');
        p.host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    // An empty port, as in "host:", keeps the scheme's default.
    if (!port.empty()) {
        int n = 0;
        // 70000 marks a bad port and sticks, since it fails the n <= 65535 test for each later
        // character: "80a1" goes 8, 80, 70000, 70000. The same test keeps n from overflowing on
        // long digits. A rejected port leaves p.port at the scheme's value, so the constructor's
        // range assert still holds.
        for (char c : port) n = (c >= '0' && c <= '9' && n <= 65535) ? n * 10 + (c - '0') : 70000;
        if (n < 1 || n > 65535) p.host.clear();  // a port no connect can use: ask nothing
        else
            p.port = n;
    }
    return p;
}

bool ReachabilityChecker::HasRoutableInterface(const ifaddrs* list) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        // getifaddrs can list an interface without an address, so the null test must come before
        // sa_family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        if (i->ifa_addr->sa_family == AF_INET) {
            uint32_t a = ntohl(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr);
            if ((a >> 16) != 0xA9FE && (a >> 24) != 127 && a != 0) return true;
        } else if (i->ifa_addr->sa_family == AF_INET6) {
            const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
            // A /10 prefix covers the first byte and the top two bits of the second: fe80 and febf
            // both match, fec0 does not.
            bool linkLocal = a.s6_addr[0] == 0xFE && (a.s6_addr[1] & 0xC0) == 0x80;
            if (!linkLocal && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a)) return true;
        }
    }
    return false;
}

ReachabilityChecker::ReachabilityChecker(Probe probe) : probe_(std::move(probe)), worker_("reachability") {
    assert(probe_.port >= 1 && probe_.port <= 65535 && "ReachabilityChecker: port out of range");
    assert(probe_.timeoutSeconds > 0 && "ReachabilityChecker: time-out must be positive");
}

ReachabilityChecker& ReachabilityChecker::Shared() {
    // Initialised once, so later changes to the settings do not reach it; SetProbe does.
    static ReachabilityChecker checker([] {
        const auto& s = Application::settings();
        return Probe{s.probeHost, s.probePort, s.probeTimeoutSeconds, true};
    }());
    return checker;
}

void ReachabilityChecker::Refresh(bool force) {
    if (forced_.load() != ReachabilityForce::None) return;
    if (!force && pending_.load() > 0) return;
    // Counted before the post, because the worker may finish the probe and subtract before Post
    // returns.
    pending_.fetch_add(1);
    probesStarted_.fetch_add(1);
    worker_.Post([this] { RunProbe(); });
}

void ReachabilityChecker::RunProbe() {
    const bool service = TcpReachable(probe_.host, probe_.port, probe_.timeoutSeconds);
    // The interfaces are scanned only after the host has failed to answer.
    const bool now = service || (probe_.orNetworkUp && NetworkUp());
    // The exchange yields the previous answer, so only a change is logged. available_ starts
    // false, so a first answer of offline logs nothing.
    bool before = available_.exchange(now);
    if (now != before) {
        std::string how = service ? probe_.host + ":" + std::to_string(probe_.port) + " answers"
                          : now   ? "the network is up"
                                  : "no service answers and no network is up";
        Log::Info(std::string("Reachability: ") + (now ? "online" : "offline") + " (" + how + ")");
    }
    // Comes after available_ is stored: whoever sees probing() turn false can already read this
    // probe's answer.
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
    // available_ is left alone, so going back to None brings back the last probed answer.
    forced_.store(force);
    if (force != ReachabilityForce::None)
        Log::Trace(std::string("Reachability: forced ") + (force == ReachabilityForce::Offline ? "offline" : "online"));
}

}  // namespace rw
