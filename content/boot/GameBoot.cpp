#include "content/boot/GameBoot.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "content/boot/SceneRegistry.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/services/AdCoverPanel.h"
#include "content/services/ConsentPanel.h"
#include "content/splash/SplashScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/ReachabilityChecker.h"
#include "engine/platform/ServiceClock.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "engine/visual/QualitySettings.h"
#include "game/progress/Selection.h"
#include "game/progress/GameSettings.h"
#include "game/progress/ModeLevels.h"
#include "game/progress/QualityChoice.h"
#include "game/progress/SettingsWatch.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/ConsentManager.h"
#include "game/services/MainThreadQueue.h"
#include "game/services/SaveNotice.h"
#include "game/services/RemoteConfigLoader.h"
#include "kits/ads/AdNetwork.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/appservices/RemoteConfig.h"
#include "kits/localization/Localization.h"
#include "game/progress/StoredKeys.h"

namespace rw {
namespace {
struct BootState {
    std::unique_ptr<PhysicsWorld> physics;
    std::shared_ptr<ads::AdNetwork> network;
    Runtime::HookId clockHook = 0;
    Runtime::HookId qualityHook = 0;
    SettingsWatch settings;  // a quality stored through the settings is followed after its frame
    bool started = false;
};
BootState& state() {
    static BootState s;
    return s;
}

// The ad manager's scene values, which a designer would set in the editor; the remote
// configuration may replace the unit ids later.
struct AdsSettings {
    bool isTestMode = true, isChildDirected = false;
    std::string bannerId, RectangleBannerId, interId, rewardedId, appOpenId;
};
AdsSettings gAds;
std::string gPrivacyLink;  // the one privacy-policy page, for the consent form

// Every label of every scene shows its text in the chosen language from the first frame.
void StartTranslations(const BootOptions& o) {
    loc::Localization::Load(Application::DataPath("languages.json"), Application::DataPath("locale"));
    Text::SetTranslator([](const std::string& source) { return loc::Localization::Translate(source); });
    // The first start speaks the system's language; the choice is stored as if the player had made it.
    if (!Prefs::HasKey(StoredKeys::SelectedLang))
        Prefs::SetInt(StoredKeys::SelectedLang, o.systemLocale
                                                    ? std::max(0, loc::Localization::LanguageOfLocale(*o.systemLocale))
                                                    : loc::Localization::SystemLanguage());
    loc::Localization::SetLanguage(Prefs::GetInt(StoredKeys::SelectedLang, 0));
}

// The graphics quality the settings store holds, unless the run asks for another; QualityChoice is
// the route by which a quality stored later is put in force.
void StartQuality(const BootOptions& o, BootState& s) {
    QualitySettings::Load(Application::DataPath("quality.json"));
    if (o.firstStartQuality && !Prefs::HasKey(GameSettings::GraphicsQuality)) {
        GameSettings::SetInt(GameSettings::GraphicsQuality, *o.firstStartQuality);
        Log::Info("graphics quality: " + std::string(QualitySettings::NameOf(*o.firstStartQuality)) +
                  " on a first start with this GPU");
    }
    s.settings = {};
    s.settings.Changed();
    QualityChoice::Start(o.quality);
    s.qualityHook = Runtime::AddHook(FramePhase::FrameEnd, [] {
        if (state().settings.Changed()) QualityChoice::Follow();
    });
}

AdsSettings LoadAdsSettings(const std::string& path) {
    Json root = Json::ParseFile(path);
    AdsSettings a;
    if (const Json* j = root.find("ads")) {
        a.isTestMode = j->getBool("isTestMode", a.isTestMode);
        a.isChildDirected = j->getBool("isChildDirected", a.isChildDirected);
        a.bannerId = j->getString("bannerId", "");
        a.RectangleBannerId = j->getString("RectangleBannerId", "");
        a.interId = j->getString("interId", "");
        a.rewardedId = j->getString("rewardedId", "");
        a.appOpenId = j->getString("appOpenId", "");
        j->refuseUnread();  // the file's other sections belong to other readers
    }
    return a;
}

// A strip along the bottom edge, over every other interface, saying what became of the progress. It
// shows in the first seconds of a run: the consent card ends above it and the splash has only its
// ground there.
void CreateSaveNotice(GameObject* root) {
    GameObject* canvas = GameObject::Create("SaveNoticeCanvas", root);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = 100;
    RectTransform* strip = RectTransform::CreateElement("NoticeText", canvas, {0.5f, 0}, {0, 48}, {1800, 88});
    Image* back = strip->gameObject()->AddComponent<Image>();
    back->color = {0.1f, 0.08f, 0.05f, 0.85f};
    back->raycastTarget = false;
    RectTransform* label = RectTransform::CreateElement("NoticeLabel", strip->gameObject());
    label->SetAnchors({0, 0}, {1, 1});
    label->sizeDelta = {-40, 0};
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = SaveNotice::kMessage;
    text->fontSize = 34;
    text->color = {1, 0.85f, 0.55f, 1};
    strip->gameObject()->SetActive(false);
    auto* notice = root->AddComponent<SaveNotice>();
    notice->NoticeText = strip->gameObject();
    notice->NoticeLabel = text;
}

// The objects that live for the whole run, on one root that survives scene loads: the job queue,
// the ad manager with its cover, the consent form, and the two start-up services, which start with
// the root (the consent step starts the ad network; the remote configuration may replace its ids).
void CreateServices() {
    DeferActivation defer;
    GameObject* root = GameObject::Create("Services");
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<MainThreadQueue>();
    auto* ads = root->AddComponent<AdsManagerCustom>();
    ads->AdloadingPanel = AdCoverPanel::Build(root);
    ads->isTestMode = gAds.isTestMode;
    ads->isChildDirected = gAds.isChildDirected;
    ads->bannerId = gAds.bannerId;
    ads->RectangleBannerId = gAds.RectangleBannerId;
    ads->interId = gAds.interId;
    ads->rewardedId = gAds.rewardedId;
    ads->appOpenId = gAds.appOpenId;
    CreateSaveNotice(root);
    ConsentPanel::Build(root, gPrivacyLink);
    root->AddComponent<ConsentManager>();
    root->AddComponent<RemoteConfigLoader>();
}
void RemoveHooks(BootState& s) {
    if (s.clockHook) Runtime::RemoveHook(s.clockHook);
    s.clockHook = 0;
    if (s.qualityHook) Runtime::RemoveHook(s.qualityHook);
    s.qualityHook = 0;
}

// Undoes what a start had done when it stops before the run begins.
void Abandon(BootState& s) {
    Text::SetTranslator({});
    loc::Localization::Unload();
    Prefs::Close();
    s.network.reset();
    RemoveHooks(s);
    ServiceClock::UseRealTime();
}

// Why a command line's start in a level cannot be played, or empty.
std::string MissingLevel(const BootOptions& o) {
    if (!o.refuseMissingLevel || !(o.mode || o.level || o.weapon)) return {};
    if (!SceneManager::IsRegistered(GamePlayScene::kName)) return {};
    const int mode = o.mode.value_or(1), level = o.level.value_or(0), count = ModeLevels::Count(mode);
    if (level < count) return {};
    return "--level " + std::to_string(level) + ": mode " + std::to_string(mode) + " has " +
           (count > 0 ? "levels 0 to " + std::to_string(count - 1) : std::string("no levels"));
}
}  // namespace

bool GameBoot::Start(const BootOptions& o, std::ostream& err) {
    BootState& s = state();
    if (s.started) Shutdown();
    Application::ClearQuitRequest();
    if (o.seed) Random::InitState(*o.seed);
    if (o.headless) {
        // The services answer in simulated time, and each frame waits for what is due.
        ServiceClock::Drive();
        s.clockHook = Runtime::AddHook(FramePhase::FrameEnd, [] { ServiceClock::Advance(Time::unscaledDeltaTime()); });
    }
    if (o.prefsPath) Prefs::Open(*o.prefsPath);
    else
        Prefs::Open(PrefsStore::DefaultPath());

    try {
        std::string services = Application::DataPath("services.json");
        Application::Configure(Application::LoadSettings(services));
        analytics::AnalyticsSettings events = analytics::AnalyticsSettings::Load(services);
        if (o.offline) events.collector.clear();  // an offline start opens no connection; the log keeps them
        analytics::ProgressionAnalytics::Configure(events);
        gAds = LoadAdsSettings(services);
        gPrivacyLink = SplashScene::LoadPrivacyLink(services);
        appservices::RemoteConfigSettings remote = appservices::RemoteConfigSettings::Load(services);
        // The shipped address is the window's; a headless run (tests, scripts, benchmarks) asks only
        // the server it names, so it never depends on one that may not be listening.
        if (o.remoteConfig) remote.address = *o.remoteConfig;
        else if (o.headless)
            remote.address.clear();
        appservices::RemoteConfig::DefaultInstance().Configure(remote);
        // Online means the configuration's service answers, or failing that that the machine's
        // network is up: the shipped service is a development server a player does not run.
        const PlatformSettings& platform = Application::settings();
        ReachabilityChecker::Probe probe = platform.probeHost.empty()
                                               ? ReachabilityChecker::ProbeFor(remote.address,
                                                                               platform.probeTimeoutSeconds)
                                               : ReachabilityChecker::Probe{platform.probeHost, platform.probePort,
                                                                            platform.probeTimeoutSeconds};
        probe.orNetworkUp = true;
        ReachabilityChecker::Shared().SetProbe(probe);
        s.network = ads::AdNetwork::Create(
            ads::AdFill::Load(o.adsPath ? *o.adsPath : Application::DataPath("ads/fill.json")));
        StartTranslations(o);
        StartQuality(o, s);
        RegisterScenes();  // content reads its data files here, so bad data stops the run now
    } catch (const DataError& e) {
        err << "reedwater: " << e.what() << "\n";
        Abandon(s);
        return false;
    }
    if (std::string missing = MissingLevel(o); !missing.empty()) {
        Log::Error("reedwater: " + missing);
        err << "reedwater: " << missing << "\n" << o.usage;
        Abandon(s);
        return false;
    }

    ReachabilityChecker& reach = ReachabilityChecker::Shared();
    if (o.offline) reach.SetForced(ReachabilityForce::Offline);
    else if (o.online || o.headless)
        reach.SetForced(ReachabilityForce::Online);  // headless: deterministic, no probe
    else
        reach.Refresh(false);

    s.network->SetFocusHook(AdsManagerCustom::FocusHook());
    s.network->SetOnlineCheck([] { return ReachabilityChecker::Shared().isInternetAvailable(); });
    ads::AdNetwork::InstallShared(s.network);
    // Only a forced offline skips the fetch: a probe that has not answered yet is no reason to, and a
    // fetch that cannot reach its server fails on its own.
    appservices::RemoteConfig::DefaultInstance().SetOnlineCheck(
        [] { return ReachabilityChecker::Shared().forced() != ReachabilityForce::Offline; });
    s.physics = std::make_unique<PhysicsWorld>();

    // A start in a level that names no mode plays Duck Hunting; a plain start leaves the choice to the menu.
    Selection::SelectedMode = o.mode.value_or(1);
    if (o.level) Selection::SelectedLevel = *o.level;
    if (o.weapon) Selection::selectWeapon = *o.weapon;

    CreateServices();
    // The ears are the main camera's, whichever scene holds it.
    AudioListener::SetPoseSource([]() -> std::optional<AudioListener::Pose> {
        Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        const Transform& t = cam->transform();
        return AudioListener::Pose{t.position(), t.right()};
    });
    if (SceneManager::IsRegistered(o.firstScene)) SceneManager::LoadScene(o.firstScene);
    s.started = true;
    return true;
}

void GameBoot::Shutdown() {
    BootState& s = state();
    // The network's thread answers no more (a video closing in the quit's frame), so nothing it
    // says reaches the job queue or the ad manager while they go.
    if (s.network) s.network->Shutdown();
    if (AdsManagerCustom* m = AdsManagerCustom::instance.get()) m->UseNetwork(nullptr);
    ads::AdNetwork::InstallShared(nullptr);
    // A fetch still running would hand its answer to a queue that is about to go.
    appservices::RemoteConfig::DefaultInstance().CancelFetches();
    // Jobs still queued (a reward granted in the last frames) run now, while their objects and the
    // settings store are still there, rather than being dropped.
    if (MainThreadQueue* q = MainThreadQueue::wkr.load())
        for (int guard = 0; guard < 10000 && q->RunNextJob(); ++guard) {}
    AudioListener::SetPoseSource(nullptr);
    Runtime::Reset();  // scene objects first: they may still talk to the world and the network
    s.physics.reset();
    s.network.reset();
    RemoveHooks(s);
    ServiceClock::UseRealTime();
    Text::SetTranslator({});
    loc::Localization::Unload();
    Prefs::Close();
    s.started = false;
}

bool GameBoot::started() { return state().started; }

}  // namespace rw
