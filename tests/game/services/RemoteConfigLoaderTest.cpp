/*
 * Checks how ad unit ids fetched from a configuration server reach the ads manager. A local
 * ConfigServer plays the remote end in a chosen mode; StartLoader points the service at it, and
 * the loader does its work over the following frames. A good document replaces four ids and is
 * stored in Prefs, for use when a later start is offline. Any bad answer tried here leaves the ids
 * as they were and logs one line. The fixture's `service` and `platform` are handed to the loader
 * as plain pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "game/services/RemoteConfigLoader.h"
#include "kits/appservices/DesktopAppServices.h"
#include "tests/configserver/ConfigServer.h"
#include "tests/game/services/AdsTestSupport.h"

namespace rw::test {
namespace {

using tools::ConfigServer;

// The InterDuck value must differ from the scene's "inter-unit", because RunFetch takes a changed
// interId as the sign of success.
const char* kGoodDocument = R"({"InterDuck": "ca-app-pub-1111/2222", "RewardedDuck": "ca-app-pub-1111/3333",
  "BannerDuck": "ca-app-pub-1111/4444", "MRecDuck": "ca-app-pub-1111/5555"})";

ConfigServer::Options Serving(ConfigServer::Mode mode, std::string body = kGoodDocument) {
    ConfigServer::Options o;
    o.mode = mode;
    o.body = std::move(body);
    o.delaySeconds = 5;  // ten times the fetch's time-out
    return o;
}

class RemoteConfigLoaderTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Prefs::OpenInMemory();
        service.Configure({"", 0.5, 65536});
    }
    void TearDown() override {
        // Comes before the base teardown and the closing of Prefs, so a fetch still under way is
        // ended while the things its answer would touch exist.
        service.CancelFetches();
        AdsTest::TearDown();
        Prefs::Close();
    }
    // Service and platform are set after the component is added, so the loader may not use them
    // before its first frame. A test can still swap either one until then.
    RemoteConfigLoader* StartLoader(const std::string& address) {
        service.Configure({address, 0.5, 65536});
        auto* loader = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigLoader>();
        loader->UseService(&service);
        loader->UsePlatform(&platform);
        return loader;
    }
    // Counts over the whole log, so a test that expects an exact number needs a log without lines
    // from an earlier run.
    int ConfigLines() const {
        auto lines = Log::Peek();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Remote configuration") != std::string::npos;
        }));
    }
    // Frames until the loader has taken the answer in: ids changed or a line logged; then a few more,
    // so a second line would show.
    void RunFetch() {
        const std::string before = manager->interId;
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(FramesUntil([&] { return manager->interId != before || ConfigLines() > 0; }));
        Runtime::Frames(5);
    }
    void ExpectSceneIds() const {
        EXPECT_EQ(manager->interId, "inter-unit");
        EXPECT_EQ(manager->rewardedId, "rewarded-unit");
        EXPECT_EQ(manager->bannerId, "banner-unit");
        EXPECT_EQ(manager->RectangleBannerId, "rect-unit");
    }

    appservices::RemoteConfig service;
    appservices::DesktopAppServices platform;
};

TEST_F(RemoteConfigLoaderTest, AGoodDocumentReplacesTheFourIdsAndIsStored) {
    ConfigServer server(Serving(ConfigServer::Mode::File));
    ASSERT_TRUE(server.ok());
    RemoteConfigLoader* loader = StartLoader(server.address());
    RunFetch();
    EXPECT_EQ(loader->dependencyStatus, appservices::DependencyStatus::Available);
    EXPECT_EQ(manager->interId, "ca-app-pub-1111/2222");
    EXPECT_EQ(manager->rewardedId, "ca-app-pub-1111/3333");
    EXPECT_EQ(manager->bannerId, "ca-app-pub-1111/4444");
    EXPECT_EQ(manager->RectangleBannerId, "ca-app-pub-1111/5555");
    // The document has no entry for the app open id, so it keeps the scene's value.
    EXPECT_EQ(manager->appOpenId, "open-unit");
    EXPECT_EQ(ConfigLines(), 0);
    EXPECT_EQ(Prefs::GetString("REMOTE_MREC_DUCK", ""), "ca-app-pub-1111/5555");
    EXPECT_EQ(platform.tokenSubscriptions(), 1u);
    EXPECT_EQ(platform.messageSubscriptions(), 1u);
}

// One row of the table below: how the server behaves and the text that the log line must contain.
struct BadAnswer {
    const char* name;
    ConfigServer::Options server;
    const char* line;  // what the one log line says
};

TEST_F(RemoteConfigLoaderTest, EveryBadAnswerKeepsTheIdsAndLogsOneLine) {
    // clang-format off
    const BadAnswer cases[] = {
        {"server error", Serving(ConfigServer::Mode::Status), "HTTP 500"},
        {"time-out",     Serving(ConfigServer::Mode::Slow), "no answer within 500 ms"},
        {"10 MB body",   Serving(ConfigServer::Mode::Huge), "answer larger than 65536 bytes"},
        {"invalid JSON", Serving(ConfigServer::Mode::Garbage), "not valid JSON"},
        {"wrong types",  Serving(ConfigServer::Mode::File, R"({"InterDuck": 7, "RewardedDuck": "a",
                          "BannerDuck": "b", "MRecDuck": "c"})"), "\"InterDuck\" is not an ad unit id"},
        {"hostile id",   Serving(ConfigServer::Mode::File, R"json({"InterDuck": "ca-app-pub-1/2",
                          "RewardedDuck": "javascript:alert(1)", "BannerDuck": "b", "MRecDuck": "c"})json"),
                         "\"RewardedDuck\" is not an ad unit id"},
        {"not an object", Serving(ConfigServer::Mode::File, R"(["InterDuck"])"), "not a JSON object"},
    };
    // clang-format on
    for (const BadAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case fresh ids, an empty store and a clean log. The framework has already
        // called SetUp once before the first case, so it must stand being run twice in a row.
        SetUp();
        ConfigServer server(c.server);
        ASSERT_TRUE(server.ok());
        StartLoader(server.address());
        RunFetch();
        // All four ids must stay, even where some values were good. In the RewardedDuck case
        // InterDuck is well formed, so the whole set has to be checked before the first id is
        // applied.
        ExpectSceneIds();
        EXPECT_EQ(ConfigLines(), 1);
        EXPECT_TRUE(Log::Contains(c.line)) << (Log::Peek().empty() ? "" : Log::Peek().back());
        // A refused answer must not be stored either, or the next offline start would use it.
        EXPECT_FALSE(Prefs::HasKey("REMOTE_INTER_DUCK"));
        TearDown();
    }
    SetUp();  // the fixture's own TearDown follows
}

TEST_F(RemoteConfigLoaderTest, AnOfflineStartUsesTheStoredConfiguration) {
    {
        // The inner scope shuts the server down before the second start, while Prefs keeps what
        // the first run stored.
        ConfigServer server(Serving(ConfigServer::Mode::File));
        StartLoader(server.address());
        RunFetch();
        ASSERT_EQ(manager->bannerId, "ca-app-pub-1111/4444");
    }
    // The next run: scene ids again, no connection.
    manager->interId = "inter-unit", manager->rewardedId = "rewarded-unit";
    manager->bannerId = "banner-unit", manager->RectangleBannerId = "rect-unit";
    // Makes the service report no connection, so the second loader has only the stored set to work
    // with.
    service.SetOnlineCheck([] { return false; });
    Log::Clear();
    StartLoader("http://127.0.0.1:9/unused");
    Runtime::Frames(5);
    EXPECT_EQ(manager->interId, "ca-app-pub-1111/2222");
    EXPECT_EQ(manager->RectangleBannerId, "ca-app-pub-1111/5555");
    // The offline line is logged even though the stored ids were applied.
    EXPECT_EQ(ConfigLines(), 1);
    EXPECT_TRUE(Log::Contains("Remote configuration: offline"));
}

TEST_F(RemoteConfigLoaderTest, ADamagedStoredSetIsNotUsed) {
    // Fills every stored key with a good id first, so the one bad value is the only reason for
    // refusal. Its space and its line break are each enough to fail IsUnitId, and the three good
    // ids must not be applied without it.
    for (size_t i = 0; i < 4; ++i) Prefs::SetString(RemoteConfigLoader::kStoredKeys[i], "ok-unit");
    Prefs::SetString("REMOTE_BANNER_DUCK", "bad id\n");
    EXPECT_FALSE(RemoteConfigLoader::ApplyStoredConfiguration());
    ExpectSceneIds();
}

TEST_F(RemoteConfigLoaderTest, AFailedDependencyCheckStopsWithOneErrorLine) {
    struct Missing : appservices::DesktopAppServices {
        void CheckAndFixDependenciesAsync(DependencyCallback done) override {
            // Answers inside the call, so the loader must cope with a callback that comes before
            // the call returns.
            done(appservices::DependencyStatus::UnavailableMissing);
        }
    } missing;
    ConfigServer server(Serving(ConfigServer::Mode::File));
    RemoteConfigLoader* loader = StartLoader(server.address());
    // Replaces the platform that StartLoader set; this works because the dependency check waits
    // for a frame.
    loader->UsePlatform(&missing);
    Runtime::Frames(5);
    EXPECT_TRUE(Log::Contains("Could not resolve all app services dependencies: UnavailableMissing"));
    EXPECT_EQ(missing.tokenSubscriptions(), 0u);
    // The check comes before everything else: after a failure there is no subscription and no
    // request to the server.
    EXPECT_EQ(server.requestsServed(), 0);
    ExpectSceneIds();
}

// Needs no fixture, since IsUnitId is static and works on its argument alone. A slash inside an id
// is accepted, but "..", a leading hyphen, spaces, quotes and control characters are not.
TEST(RemoteConfigUnitId, Shapes) {
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"ca-app-pub-3940256099942544/6300978111", true}, {"reedwater-banner", true}, {"a", true},
        {"", false}, {"javascript:alert(1)", false}, {"../etc/passwd", false}, {"unit id", false},
        {"unit\n", false}, {"-option", false}, {"a\"b", false}, {"x/../y", false},
    };
    // clang-format on
    for (auto [id, ok] : cases) EXPECT_EQ(RemoteConfigLoader::IsUnitId(id), ok) << id;
    // Made of accepted characters only, so its length alone is what gets it refused.
    EXPECT_FALSE(RemoteConfigLoader::IsUnitId(std::string(129, 'a')));
}

}  // namespace
}  // namespace rw::test
