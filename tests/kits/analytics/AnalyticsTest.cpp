/*
 * Checks that analytics events are appended as JSON lines to a file for each service and, when a
 * collector address is set, also posted there. Tests log through the static service classes, then
 * read the stored lines back and parse them. The fixture points the process-wide settings at its
 * own temporary folder and resets them afterwards. Posting is tested against a small loopback
 * server and a port that refuses, while the store and settings classes are also tested directly.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "kits/analytics/AnalyticsBackend.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"

using namespace rw::analytics;

namespace {

class Analytics : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs out of each other's files; the removal
        // below clears leftovers of an earlier run with the same id.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rw-analytics-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        Use("");
    }
    // Configuring through ProgressionAnalytics also sets the folder and collector that
    // EventAnalytics uses.
    void Use(const std::string& collector) {
        AnalyticsSettings s;
        s.folder = folder_.string();
        s.collector = collector;
        ProgressionAnalytics::Configure(s);
    }
    void TearDown() override {
        // Replaces the settings before the folder is deleted, so a collector set by one test is
        // not used by the next.
        Use("");
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

}  // namespace

// The two progression events keep their order in one file although an event for the other service
// is logged between them.
TEST_F(Analytics, EachServiceAppendsOneJsonLinePerEvent) {
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Main_Menu");
    EventAnalytics::LogEvent("Main_Menu");
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Duck_Hunting_mode_Selected_Level_3");

    auto progression = AnalyticsStore::ReadLines(ProgressionAnalytics::StorePath());
    auto events = AnalyticsStore::ReadLines(EventAnalytics::StorePath());
    ASSERT_EQ(progression.size(), 2u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(ProgressionAnalytics::StorePath(), (folder_ / "analytics-progression.jsonl").string());

    rw::Json first = rw::Json::Parse(progression[0], "line");
    EXPECT_EQ(first["service"].asString(), "progression");
    EXPECT_EQ(first["status"].asString(), "Start");
    EXPECT_EQ(first["name"].asString(), "Main_Menu");
    // The time itself varies, so only its length is compared: 24 characters, down to milliseconds
    // and the closing Z.
    EXPECT_EQ(first["time"].asString().size(), std::string("2025-01-01T00:00:00.000Z").size());
    EXPECT_EQ(rw::Json::Parse(progression[1], "line")["name"].asString(), "Duck_Hunting_mode_Selected_Level_3");
    rw::Json named = rw::Json::Parse(events[0], "line");
    EXPECT_EQ(named["service"].asString(), "events");
    EXPECT_TRUE(named["status"].isNull());
    EXPECT_EQ(named["name"].asString(), "Main_Menu");
}

// The line break must be stored as a JSON escape, or the reader would see two lines. Parsing the
// single line has to give back the exact name.
TEST_F(Analytics, NamesWithQuotesAndBreaksStayOneLine) {
    EventAnalytics::LogEvent("Reward Day \"4\"\nnext");
    auto lines = AnalyticsStore::ReadLines(EventAnalytics::StorePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(rw::Json::Parse(lines[0], "line")["name"].asString(), "Reward Day \"4\"\nnext");
}

TEST_F(Analytics, ReaderSkipsALineStillBeingWritten) {
    EventAnalytics::LogEvent("Skip_Internet_Click");
    {
        std::ofstream out(EventAnalytics::StorePath(), std::ios::app);
        // This text has neither a closing newline nor a complete JSON object, so only the finished
        // line before it may be returned.
        out << "{\"time\":\"2025";  // another append caught half-way
    }
    auto lines = AnalyticsStore::ReadLines(EventAnalytics::StorePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Skip_Internet_Click"), std::string::npos);
}

TEST(AnalyticsStore, UnwritableFolderFailsWithOneLogLine) {
    rw::Log::SetEcho(false);
    rw::Log::Clear();
    // No folder can be created under /proc, even by root, so the append fails whoever runs the
    // test. Both calls return false, but only the first is logged.
    AnalyticsStore store("/proc/rw-no-such-folder/events.jsonl");
    EXPECT_FALSE(store.Append("{}"));
    EXPECT_FALSE(store.Append("{}"));
    auto lines = rw::Log::Drain();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Analytics: cannot append") == 0; }),
              1);
    rw::Log::SetEcho(true);
}

// A folder set in the settings wins, then an absolute XDG_DATA_HOME, then .local/share under HOME.
TEST(AnalyticsSettings, ResolvesTheXdgFolderUnlessOneIsSet) {
    AnalyticsSettings s;
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(s.ResolvedFolder(), "/xdg/data/reedwater");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/hunter", 1);
    EXPECT_EQ(s.ResolvedFolder(), "/home/hunter/.local/share/reedwater");
    s.folder = "/tmp/elsewhere";
    EXPECT_EQ(s.ResolvedFolder(), "/tmp/elsewhere");
}

// With no home to keep them in, events are dropped with one log line, never written into the
// working folder.
TEST(AnalyticsSettings, NoHomeKeepsNothingInTheWorkingFolder) {
    std::optional<std::string> saved[2];
    const char* names[2] = {"XDG_DATA_HOME", "HOME"};
    for (int i = 0; i < 2; ++i) {
        // Copies the value before unsetenv, which may invalidate the pointer from getenv. The
        // optional stays empty for a variable that was not set, so the end of the test does not
        // create it.
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    AnalyticsSettings s;
    EXPECT_EQ(s.ResolvedFolder(), "");
    AnalyticsStore store("");
    rw::Log::SetEcho(false);
    EXPECT_FALSE(store.Append("{}"));
    EXPECT_FALSE(store.Append("{}"));
    auto lines = rw::Log::Drain();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Analytics: no folder") == 0; }),
              1);
    rw::Log::SetEcho(true);
    for (int i = 0; i < 2; ++i)
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
}

TEST(AnalyticsSettings, ShippedSettingsPostNothing) {
    EXPECT_EQ(AnalyticsSettings::Load(rw::Application::DataPath("services.json")).collector, "");
}

// A one-request HTTP server on a loopback port: it answers 200 and keeps what it received.
class OneShotServer {
public:
    OneShotServer() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The port is left at 0, so the system picks a free one; getsockname then reads back which
        // it was for address().
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client that connects right after
        // construction is queued until accept runs.
        listen(fd_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        // Joins only if Received has not done so already. The thread ends after serving a client,
        // so a test needs to send its one request before this runs.
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // Joins the server; the request it read.
    std::string Received() {
        // After the join nothing else writes to the text, so it needs no lock. Call it once, as a
        // joined thread cannot be joined again.
        thread_.join();
        return received_;
    }

private:
    void Serve() {
        int c = accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        // A request may arrive in several pieces, and the client keeps the connection open for the
        // reply, so end of input cannot mark its end. Reading stops once the headers, the 4-byte
        // blank line and Content-Length bytes are in: headers ending at 120 with a length of 80
        // need 204 bytes.
        for (ssize_t n; (n = read(c, buf, sizeof buf)) > 0;) {
            received_.append(buf, static_cast<size_t>(n));
            size_t head = received_.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            size_t lengthAt = received_.find("Content-Length: ");
            // 16 is the length of the searched text, so the number starts right behind it. A
            // request without the header counts as having no body.
            size_t length = lengthAt == std::string::npos ? 0 : std::stoul(received_.substr(lengthAt + 16));
            if (received_.size() >= head + 4 + length) break;
        }
        // The array includes a terminating zero, which the write leaves out by sending one byte
        // less.
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!write(c, reply, sizeof reply - 1);
        close(c);
    }
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string received_;
};

TEST_F(Analytics, CollectorReceivesTheSameLineAsTheStore) {
    OneShotServer server;
    Use(server.address());
    ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Internet_Connection_On_Click");
    std::string request = server.Received();
    // The server may have the request before the client has handled the reply, so the failure
    // count is read only once the collector is idle.
    AnalyticsBackend::Get().collector()->WaitIdle();
    auto lines = AnalyticsStore::ReadLines(ProgressionAnalytics::StorePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(request.rfind("POST /collect HTTP/1.1", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/json"), std::string::npos);
    // The body starts 4 bytes past the start of the blank line and must equal the stored line byte
    // for byte.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), lines[0]);
    EXPECT_EQ(AnalyticsBackend::Get().collector()->failures(), 0);
}

// A failed post is counted and logged once the collector goes idle, and it does not undo or
// prevent the local append.
TEST_F(Analytics, UnreachableCollectorIsLoggedAndTheStoreStillKeepsTheEvent) {
    rw::Log::SetEcho(false);
    rw::Log::Clear();
    // Port 9 on loopback has no listener here: the connect is refused at once.
    Use("http://127.0.0.1:9/c");
    EventAnalytics::LogEvent("Main_Menu");
    AnalyticsBackend::Get().collector()->WaitIdle();
    EXPECT_EQ(AnalyticsBackend::Get().collector()->failures(), 1);
    EXPECT_TRUE(rw::Log::Contains("Analytics: post to http://127.0.0.1:9/c failed"));
    EXPECT_EQ(AnalyticsStore::ReadLines(EventAnalytics::StorePath()).size(), 1u);
    rw::Log::SetEcho(true);
}
