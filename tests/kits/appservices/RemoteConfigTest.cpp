/*
 * Runs RemoteConfig against a ConfigServer, feeds its document and settings parsers literal text,
 * and checks what DesktopAppServices answers and logs. Fetch results travel through a Mailbox: the
 * fixture installs its poster in the service, and the test's continuation runs only when the test
 * calls RunArrived. Reading a fetched value takes a further step, ActivateAsync. Answers that need
 * no request skip the mailbox and arrive inside FetchAsync. The log is shared by the whole
 * process, so it is cleared before a test looks for lines in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "kits/appservices/DesktopAppServices.h"
#include "kits/appservices/RemoteConfig.h"
#include "tests/configserver/ConfigServer.h"

namespace rw::appservices {
namespace {

using tools::ConfigServer;

// The main thread of these tests: continuations wait here until the test runs them.
class Mailbox {
public:
    // The returned function keeps a pointer to this mailbox, so the mailbox must outlive every
    // service that holds it. The lock lets a job be posted from another thread while the test
    // drains the queue.
    RemoteConfig::MainThreadPoster Poster() {
        return [this](RemoteConfig::Job job) {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        };
    }
    // Runs what has arrived, waiting up to `seconds` of real time for the first job.
    int RunArrived(double seconds = 5) {
        // A steady clock keeps a change of the system time from stretching or cutting the wait.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int ran = 0;
        for (;;) {
            std::deque<RemoteConfig::Job> now;
            {
                // The queue is swapped out under the lock and run after it is released. A job that
                // posts another job would otherwise lock the same non-recursive mutex twice.
                std::lock_guard lock(mutex_);
                now.swap(jobs_);
            }
            for (auto& j : now) j(), ++ran;
            // Returns after the first pass that ran something, so a job posted by a running job
            // waits for the next call. The queue is looked at before the deadline, so even a zero
            // wait checks it once.
            if (ran > 0 || std::chrono::steady_clock::now() > until) return ran;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    std::mutex mutex_;
    std::deque<RemoteConfig::Job> jobs_;
};

ConfigServer::Options Serving(const std::string& body) {
    ConfigServer::Options o;
    o.body = body;
    return o;
}

class RemoteConfigKit : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        service.SetMainThreadPoster(mail.Poster());
    }
    void TearDown() override {
        service.CancelFetches();
        Log::SetEcho(true);
    }
    // Declared before the service and so destroyed after it, because the service's poster points
    // in here.
    Mailbox mail;
    RemoteConfig service;
    int done = 0;
};

TEST_F(RemoteConfigKit, AFetchedDocumentIsReadOnlyAfterActivation) {
    ConfigServer server(Serving(R"({"InterDuck": "x/1", "Count": 3})"));
    service.Configure({server.address(), 2, 4096});
    service.FetchAsync(0, [this] { ++done; });
    // The server may already have answered, but the status has to stay Pending until the job in
    // the mailbox has run.
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Pending);
    ASSERT_EQ(mail.RunArrived(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);
    // A successful fetch alone exposes nothing: the value stays Missing until activation.
    EXPECT_EQ(service.GetValue("InterDuck").source, ConfigValue::Source::Missing);
    bool changed = false;
    // The next line reads what this callback wrote, so ActivateAsync has to call back before it
    // returns.
    service.ActivateAsync([&](bool c) { changed = c; });
    EXPECT_TRUE(changed);
    EXPECT_EQ(service.GetValue("InterDuck").StringValue(), "x/1");
    EXPECT_FALSE(service.GetValue("Count").isString());
    // Nothing was fetched since the last activation, so this one reports no change.
    service.ActivateAsync([&](bool c) { changed = c; });
    EXPECT_FALSE(changed);
}

TEST_F(RemoteConfigKit, ACacheLifetimeServesTheLastFetchWithoutAskingTheServer) {
    ConfigServer server(Serving(R"({"InterDuck": "x/1"})"));
    service.Configure({server.address(), 2, 4096});
    service.FetchAsync(0, [this] { ++done; });
    ASSERT_EQ(mail.RunArrived(), 1);
    service.FetchAsync(3600, [this] { ++done; });  // answered at once, from the last fetch
    // There is no RunArrived before this check: the second continuation has to run inside
    // FetchAsync.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(server.requestsServed(), 1);
}

TEST_F(RemoteConfigKit, NoAddressOrOfflineFailsAtOnceWithoutAThread) {
    service.FetchAsync(0, [this] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(service.lastFetchError(), "no address configured");
    service.Configure({"http://127.0.0.1:9/x", 2, 4096});
    // The check refuses before the address is tried, so the expected error is "offline" and not a
    // failed connection.
    service.SetOnlineCheck([] { return false; });
    service.FetchAsync(0, [this] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(service.lastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(service.lastFetchError(), "offline");
}

TEST_F(RemoteConfigKit, CancellingASlowFetchEndsItSoonAndDropsItsContinuation) {
    ConfigServer::Options slow = Serving("{}");
    slow.mode = ConfigServer::Mode::Slow;
    // The answer is held back for 30 s, so a cancel that returns within 3 s has cut the wait short
    // and not sat it out.
    slow.delaySeconds = 30;
    ConfigServer server(slow);
    service.Configure({server.address(), 20, 4096});
    service.FetchAsync(0, [this] { ++done; });
    // Gives the request time to get under way, so that the cancel meets a running fetch.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto start = std::chrono::steady_clock::now();
    service.CancelFetches();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(mail.RunArrived(0.2), 0);
    EXPECT_EQ(done, 0);
}

TEST_F(RemoteConfigKit, WithoutAPosterTheResultIsDroppedWithALine) {
    ConfigServer server(Serving("{}"));
    // A separate object, because the fixture's service already has a poster.
    RemoteConfig lone;
    lone.Configure({server.address(), 2, 4096});
    lone.FetchAsync(0, [this] { ++done; });
    // With no mailbox to wait on, this is what makes sure the fetch has ended before the checks.
    lone.WaitForFetches();
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Log::Contains("no main-thread poster installed"));
}

// Each case pairs a body with the start of its error, where an empty text means the body is
// accepted.
TEST(RemoteConfigDocument, OnlyAShallowJsonObjectIsTaken) {
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a": "b"})", ""},
        {"[1, 2]", "not a JSON object"},
        {"{\"a\": ", "not valid JSON"},
        {std::string(100, '[') + std::string(100, ']'), "document nested too deep"},
        {"{\"a\": " + std::string(20, '[') + std::string(20, ']') + "}", "document nested too deep"},
        {R"({"a": "[[[[[[[[[[[[[[[[[[[["})", ""},  // brackets inside a string are text
    };
    // clang-format on
    for (const auto& [body, error] : cases) {
        std::string got;
        RemoteConfig::ParseDocument(body, got);
        if (std::string(error).empty()) {
            EXPECT_EQ(got, "") << body;
        } else {
            // Only the start is compared, so the parser may add details after the fixed words.
            EXPECT_EQ(got.substr(0, std::string(error).size()), error) << body;
        }
    }
}

TEST(RemoteConfigSettings, BadSettingsNameTheFileLineAndField) {
    // The process id keeps test runs going on side by side from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("rw-remote-settings-" + std::to_string(::getpid()) + ".json");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"remoteConfig\": {\"address\": \"ftp://x\"}\n}", ":2: field remoteConfig.address"},
        {"{\n  \"remoteConfig\": {\n    \"timeoutSeconds\": 0\n  }\n}", ":3: field remoteConfig.timeoutSeconds"},
        {"{\n  \"remoteConfig\": {\"maxBodyBytes\": 10}\n}", ":2: field remoteConfig.maxBodyBytes"},
    };
    for (auto [text, where] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(path) << text;
        try {
            RemoteConfigSettings::Load(path.string());
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string() + where), std::string::npos) << e.what();
        }
    }
    std::ofstream(path) << "{}";
    EXPECT_EQ(RemoteConfigSettings::Load(path.string()).timeoutSeconds, 4);
    std::filesystem::remove(path);
}

TEST(DesktopAppServices, TheCheckAnswersAvailableAndEveryCallSaysWhatAPhoneWouldDo) {
    Log::SetEcho(false);
    Log::Clear();
    DesktopAppServices desktop;
    // Starts at a value the check must replace, which shows that the callback ran before the call
    // returned.
    DependencyStatus got = DependencyStatus::UnavailableOther;
    desktop.CheckAndFixDependenciesAsync([&](DependencyStatus s) { got = s; });
    desktop.SubscribeTokenReceived([](const TokenReceivedEvent&) {});
    desktop.SubscribeMessageReceived([](const MessageReceivedEvent&) {});
    EXPECT_EQ(got, DependencyStatus::Available);
    // One line for each of the three calls above.
    EXPECT_EQ(Log::Peek().size(), 3u);
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rw::appservices
