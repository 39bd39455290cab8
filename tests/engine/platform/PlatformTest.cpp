/*
 * Checks how the platform layer opens addresses, reads its settings, judges the network and runs
 * background tasks. The tests stay on the machine: the opener is a callback or a small script,
 * probes go to loopback sockets, and interface lists are built by hand. Application's handler and
 * settings and the log echo are shared by the whole process, so a test that changes them puts them
 * back at its end. Work done in the background is waited for before its result is read, either
 * through the class's own wait call or by polling with a deadline.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ReachabilityChecker.h"
#include "engine/platform/WorkerThread.h"

using namespace rw;

TEST(Application, OpensOnlyWebAndStoreAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (Case c : {Case{"https://example.com/app?id=1&x=2", true}, Case{"HTTP://example.com", true},
                   Case{"market://details?id=com.reedwater.hunting", true}, Case{"http://", false}, Case{"", false},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"--help", false},
                   Case{"https://a b", false}, Case{"https://a\nb", false}, Case{"ftp://example.com", false},
                   Case{" https://example.com", false}})
        EXPECT_EQ(Application::IsOpenableAddress(c.url), c.ok) << c.url;
}

TEST(Application, RefusedAddressNeverReachesTheOpener) {
    int calls = 0;
    // The comma expression counts the call and then returns true, which OpenURL passes on as
    // success.
    Application::SetUrlHandler([&](const std::string&) { return ++calls, true; });
    Log::SetEcho(false);
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(Log::Contains("OpenURL: refused address \"file:///etc/passwd\""));
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    // Two addresses were given but one call was counted, so the refused one was stopped before the
    // handler.
    EXPECT_EQ(calls, 1);
    Application::SetUrlHandler(nullptr);
    Log::SetEcho(true);
}

// The system opener gets the address as one argument, shell characters and all.
TEST(Application, StartsTheOpenerWithAnArgumentListAndNoShell) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("rw-open-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto script = dir / "opener.sh";
    auto out = dir / "args.txt";
    {
        std::ofstream s(script);
        // The script writes the argument count and then each argument, all ended by "|". It writes
        // to a temporary name and renames it, so the loop waiting for the final name never reads a
        // half-written file.
        s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string() << ".tmp' '"
          << out.string() << "'\n";
    }
    // The script is started directly as a program, so it needs the execute permission.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    PlatformSettings s;
    s.opener = script.string();
    Application::Configure(s);
    // Had a shell read this, it would have split the text at ";" and "|" and run the touch,
    // leaving a file named "pwned" in the working folder.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);echo|x`id`";
    ASSERT_TRUE(Application::OpenURL(url));
    // OpenURL may return before the script has finished, so the result is polled for, with a limit
    // that keeps a failure from hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count: the address arrived whole and unchanged, with nothing
    // beside it.
    EXPECT_EQ(got, "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove_all(dir);
    Application::Configure(PlatformSettings{});
}

// The missing program has to be noticed before OpenURL returns, since the caller gets false and
// not just a later log line.
TEST(Application, MissingOpenerFailsWithALogLine) {
    PlatformSettings s;
    s.opener = "rw-no-such-opener";
    Application::Configure(s);
    Log::SetEcho(false);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(Log::Contains("OpenURL: opener \"rw-no-such-opener\" not found"));
    Log::SetEcho(true);
    Application::Configure(PlatformSettings{});
}

TEST(Application, SettingsFileIsReadAndBadFieldsAreNamed) {
    PlatformSettings s = Application::LoadSettings(Application::DataPath("services.json"));
    EXPECT_FALSE(s.applicationIdentifier.empty());
    EXPECT_GE(s.probePort, 1);

    auto path = std::filesystem::temp_directory_path() / ("rw-services-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << "{\"platform\": {\n\"probePort\": 70000}}";
    try {
        Application::LoadSettings(path.string());
        ADD_FAILURE() << "accepted a port out of range";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(":2: field platform.probePort: must be from 1 to 65535"),
                  std::string::npos)
            << e.what();
    }
    std::filesystem::remove(path);
}

namespace {

// A loopback port that accepts connections, or (closed) refuses them.
struct LoopbackPort {
    int fd = -1;
    int port = 0;
    explicit LoopbackPort(bool listening) {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the zeroed address is 0, which lets the system pick a free one; getsockname
        // then reads back which it was.
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Nobody calls accept: the system completes connections for a listening socket by itself,
        // up to the backlog. Bound but not listening, the port refuses them.
        if (listening) listen(fd, 8);
    }
    ~LoopbackPort() { close(fd); }
};

}  // namespace

// The two checkers differ only in whether their port listens. Refresh just starts the probe, so
// both must be waited for before the answers mean anything.
TEST(ReachabilityChecker, ProbeAnswersInTheBackgroundAndRefreshReturnsAtOnce) {
    LoopbackPort open(true), closed(false);
    ReachabilityChecker up({"127.0.0.1", open.port, 2.0});
    ReachabilityChecker down({"127.0.0.1", closed.port, 2.0});
    EXPECT_FALSE(up.isInternetAvailable());  // nothing known before the first probe
    up.Refresh(false);
    down.Refresh(false);
    up.WaitForProbes();
    down.WaitForProbes();
    EXPECT_TRUE(up.isInternetAvailable());
    EXPECT_EQ(up.reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(down.isInternetAvailable());
    EXPECT_EQ(down.reachability(), NetworkReachability::NotReachable);
}

TEST(ReachabilityChecker, ForcedAnswerWinsAndStartsNoProbe) {
    LoopbackPort open(true);
    ReachabilityChecker c({"127.0.0.1", open.port, 2.0});
    Log::SetEcho(false);
    c.SetForced(ReachabilityForce::Offline);
    // Even with true passed, Refresh must start nothing while an answer is forced, as the count of
    // 0 shows.
    c.Refresh(true);
    EXPECT_EQ(c.probesStarted(), 0u);
    EXPECT_FALSE(c.isInternetAvailable());
    c.SetForced(ReachabilityForce::Online);
    EXPECT_TRUE(c.isInternetAvailable());
    // Lifting the force brings real probing back: the next Refresh starts the first probe, and the
    // open port answers it.
    c.SetForced(ReachabilityForce::None);
    c.Refresh(false);
    c.WaitForProbes();
    EXPECT_EQ(c.probesStarted(), 1u);
    EXPECT_TRUE(c.isInternetAvailable());
    Log::SetEcho(true);
}

// Without a port in the address the scheme decides: 443 for https, 80 for http. A user name before
// "@" and the brackets around an IPv6 address are dropped. An address with no usable host, or with
// a port that is 0, above 65535 or not a number, gives an empty host.
TEST(ReachabilityChecker, TheProbeAsksTheHostAndPortOfTheServiceAddress) {
    struct Case {
        const char* url;
        const char* host;
        int port;
    };
    for (Case c : {Case{"http://127.0.0.1:8765/remote-config.json", "127.0.0.1", 8765},
                   Case{"https://config.example.org/v1?x=1", "config.example.org", 443},
                   Case{"http://user@host.test", "host.test", 80}, Case{"http://[::1]:9000/a", "::1", 9000},
                   Case{"https://[fd00::5]/", "fd00::5", 443}, Case{"", "", 80}, Case{"no address", "", 80},
                   Case{"http://host.test:0/", "", 80}, Case{"http://host.test:99999/", "", 80},
                   Case{"http://host.test:8x/", "", 80}}) {
        ReachabilityChecker::Probe p = ReachabilityChecker::ProbeFor(c.url, 2.5);
        EXPECT_EQ(p.host, c.host) << c.url;
        // With an empty host there is nothing to connect to, so the port is not compared.
        if (*c.host) {
            EXPECT_EQ(p.port, c.port) << c.url;
        }
        EXPECT_EQ(p.timeoutSeconds, 2.5);
        EXPECT_FALSE(p.orNetworkUp);
    }
}

namespace {

struct FakeInterface {
    const char* name;
    unsigned flags;
    const char* address;  // IPv4 or IPv6 text, or null for none
};

// Builds the linked list that getifaddrs would return. Both vectors get their full size first,
// because the nodes point into them and growing would move the elements. The list lives only for
// this call.
bool AnyRoutable(std::vector<FakeInterface> list) {
    std::vector<sockaddr_storage> addrs(list.size());
    std::vector<ifaddrs> nodes(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        nodes[i] = ifaddrs{};
        nodes[i].ifa_name = const_cast<char*>(list[i].name);
        nodes[i].ifa_flags = list[i].flags;
        nodes[i].ifa_next = i + 1 < list.size() ? &nodes[i + 1] : nullptr;
        // The node was zeroed above, so its address pointer stays null, as for an interface
        // without an address.
        if (!list[i].address) continue;
        auto* v4 = reinterpret_cast<sockaddr_in*>(&addrs[i]);
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&addrs[i]);
        // inet_pton returns 1 only for text of the family asked for, so trying IPv4 and then IPv6
        // sorts the addresses. The storage type is large enough for either.
        if (inet_pton(AF_INET, list[i].address, &v4->sin_addr) == 1) v4->sin_family = AF_INET;
        else if (inet_pton(AF_INET6, list[i].address, &v6->sin6_addr) == 1)
            v6->sin6_family = AF_INET6;
        nodes[i].ifa_addr = reinterpret_cast<sockaddr*>(&addrs[i]);
    }
    return ReachabilityChecker::HasRoutableInterface(nodes.empty() ? nullptr : nodes.data());
}

}  // namespace

TEST(ReachabilityChecker, TheNetworkIsUpOnlyWithARunningInterfaceWithARoutableAddress) {
    // Both flags are needed: the case with IFF_UP alone must come out as not routable.
    const unsigned up = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<FakeInterface> list;
        bool routable;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"the loopback only", {{"lo", up | IFF_LOOPBACK, "127.0.0.1"}, {"lo", up | IFF_LOOPBACK, "::1"}}, false},
        {"a wired address", {{"lo", up | IFF_LOOPBACK, "127.0.0.1"}, {"eth0", up, "192.168.1.20"}}, true},
        {"a global IPv6 address", {{"wlan0", up, "2001:db8::7"}}, true},
        {"link-local addresses only", {{"eth0", up, "169.254.3.4"}, {"eth0", up, "fe80::1"}}, false},
        {"an interface up but not running (no cable)", {{"eth0", IFF_UP, "192.168.1.20"}}, false},
        {"an interface down", {{"eth0", 0, "10.0.0.2"}}, false},
        {"an interface with no address", {{"eth0", up, nullptr}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(AnyRoutable(c.list), c.routable) << c.what;
}

TEST(WorkerThread, RunsTasksOffTheCallerInDueOrderThenPostedOrder) {
    WorkerThread w("test");
    std::vector<int> order;
    std::atomic<bool> offCaller{true};
    auto caller = std::this_thread::get_id();
    // Posted first but due 50 ms later, so it has to run after the three that are due at once.
    w.Post([&] { order.push_back(3); }, 0.05);
    for (int i = 0; i < 3; ++i)
        w.Post([&, i] {
            offCaller = offCaller && std::this_thread::get_id() != caller;
            order.push_back(i);
        });
    // Sleeping past the 50 ms makes the delayed task due before WaitIdle. The vector has no lock,
    // so it is read only after the worker has gone idle.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    w.WaitIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(offCaller);
}

TEST(WorkerThread, ATaskMayDropTheLastOwnerOfItsWorker) {
    auto w = std::make_shared<WorkerThread>("self");
    std::atomic<bool> ran{false};
    // Taken before the move: afterwards w is empty, and this pointer is what still names the
    // worker for the Post call.
    WorkerThread* raw = w.get();
    raw->Post([w = std::move(w), &ran]() mutable { ran = true; });  // the task now owns the worker
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The test holds no owner any more, so it cannot call WaitIdle on the worker and watches the
    // flag instead.
    while (!ran && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(ran);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker ends on its own thread
}
