#include "app/window/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <ostream>
#include <thread>

#include "app/window/AppFocus.h"
#include "app/window/BackgroundPolicy.h"
#include "app/window/FreeCamera.h"
#include "app/window/WindowApp.h"
#include "content/art/SoundArt.h"
#include "content/env/EnvironmentScenes.h"
#include "content/player/PlayerControlsLayout.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "engine/visual/Camera.h"
#include "engine/visual/QualitySettings.h"
#include "engine/ui/UiFocus.h"
#include "game/frontend/SettingsPanel.h"
#include "game/play/LevelInPlay.h"
#include "game/progress/GameSettings.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/BannerGeometry.h"
#include "render/gles/AdOverlay.h"
#include "content/art/AdCreativeArt.h"
#include "content/menu/HouseAdRoute.h"
#include "render/gles/Screenshot.h"

namespace rw {

namespace {

// The frame-rate setting's "unlimited": what the loop still allows itself.
constexpr int kUnlimitedFps = 1000;

// Every open gamepad rumbles; false when none did.
bool RumblePads(float seconds, float strength) {
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000);
    bool any = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (pad && SDL_GameControllerRumble(pad, level, level, ms) == 0) any = true;
    }
    return any;
}
constexpr const char* kFontFile = "DejaVuSans-Bold.ttf";
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

// An installed game carries its font in its data folder; a build in the source tree uses the system's.
std::string InterfaceFontPath() {
    std::string bundled = Application::DataPath(std::string("fonts/") + kFontFile);
    std::error_code ec;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
    return std::string(kSystemFontDir) + kFontFile;
}

// The look-around rig of --env: the preview camera flies, the lake music plays.
void AddEnvPreview(const std::string& env) {
    EnvironmentScenes::AddPreview(EnvironmentScenes::DataOf(env));
    if (GameObject* cam = GameObject::Find("PreviewCamera")) {
        cam->AddComponent<FreeCamera>();
        auto* music = cam->AddComponent<AudioSource>();
        music->clip = SoundArt::Get(env == "DuckEnv" ? "MusicLake" : "MusicJungle");
        music->loop = true;
        music->volume = 0.5f;
        music->ignoreListenerVolume = true;
        music->Play();
    }
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

WindowRun::WindowRun(const CommandLine& options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err) {}

int WindowRun::Open() {
    if (!options_.ReportError(err_)) return 2;
    std::string why;
    if (!GameWindow::DisplayAvailable(why)) {
        err_ << "reedwater: no display to open a window on (" << why
             << "); run under xvfb-run -s \"-screen 0 1280x720x24\", or use --headless\n";
        return 2;
    }
    if (const int status = options_.OpenScript(script_, err_); status != 0) return status;

    try {
        EnvironmentScenes::Register();
    } catch (const DataError& e) {
        err_ << "reedwater: " << e.what() << '\n';
        return 2;
    }
    boot_ = options_.bootOptions(false);
    env_ = options_.env.value_or("");
    if (!env_.empty()) {
        if (!SceneManager::IsRegistered(env_)) {
            err_ << "reedwater: --env " << env_ << ": no such environment (DuckEnv, BirdEnv, DeerHunting)\n";
            return 2;
        }
        boot_.firstScene = env_;
    }

    startClock_ = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // The software GPU takes and frees megabytes of vertex data every frame; left to itself the heap
    // shrinks after each frame and faults the pages back in on the next.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    if (!window_.Open({options_.width, options_.height, true})) {
        err_ << "reedwater: the window could not be opened (see the log above)\n";
        if (window_.noGles3())
            tellThePlayer(
                "Reedwater needs OpenGL ES 3.0 graphics, and this computer's graphics driver does not "
                "offer it.",
                window_.failure());
        return 2;
    }
    if (!renderer_.Init(InterfaceFontPath())) {
        err_ << "reedwater: the renderer could not start (see the log above)\n";
        tellThePlayer(
            "Reedwater's graphics could not be set up: this computer's graphics driver did not build "
            "the game's shaders.",
            Renderer::failure());
        return 2;
    }
    return 0;
}

int WindowRun::Boot() {
    // Antialiasing, at high quality, halves a software rasteriser's frame rate: such a machine starts
    // at medium.
    if (Renderer::SoftwareRasteriser()) boot_.firstStartQuality = QualitySettings::Medium;
    if (!GameBoot::Start(boot_, err_)) return 2;
    // Scenes are registered by the boot; without the gameplay scene a plain start shows the duck lake.
    if (env_.empty() && !SceneManager::IsRegistered(boot_.firstScene)) {
        env_ = "DuckEnv";
        SceneManager::LoadScene(env_);
    }
    return 0;
}

void WindowRun::showWindow() {
    GameWindow::Placement p;
    p.centred = !Prefs::HasKey(GameSettings::WindowX) || !Prefs::HasKey(GameSettings::WindowY);
    if (!p.centred) {
        p.x = GameSettings::Int(GameSettings::WindowX);
        p.y = GameSettings::Int(GameSettings::WindowY);
    }
    p.width = options_.sizeGiven ? options_.width : GameSettings::Int(GameSettings::WindowWidth);
    p.height = options_.sizeGiven ? options_.height : GameSettings::Int(GameSettings::WindowHeight);
    p.display = GameSettings::Int(GameSettings::WindowDisplay);
    storedMode_ = GameSettings::Int(GameSettings::DisplayMode);
    // --fullscreen is for this run; the stored choice is left as it is.
    window_.Show(p, options_.fullscreen ? GameWindow::Borderless : storedMode_);
}

void WindowRun::rememberWindow() {
    const GameWindow::Placement& p = window_.placement();
    if (p.centred) {
        Prefs::DeleteKey(GameSettings::WindowX);
        Prefs::DeleteKey(GameSettings::WindowY);
    } else {
        GameSettings::SetInt(GameSettings::WindowX, p.x);
        GameSettings::SetInt(GameSettings::WindowY, p.y);
    }
    GameSettings::SetInt(GameSettings::WindowWidth, p.width);
    GameSettings::SetInt(GameSettings::WindowHeight, p.height);
    GameSettings::SetInt(GameSettings::WindowDisplay, p.display);
}

void WindowRun::followSettings() {
    // F11 is a choice of display mode like the settings' own.
    if (window_.mode() != shownMode_) {
        shownMode_ = window_.mode();
        storedMode_ = shownMode_;
        GameSettings::SetInt(GameSettings::DisplayMode, shownMode_);
    }
    if (!settings_.Changed()) return;
    if (const int mode = GameSettings::Int(GameSettings::DisplayMode); mode != storedMode_) {
        storedMode_ = mode;
        window_.SetMode(mode);
        shownMode_ = window_.mode();
    }
    if (const bool vsync = GameSettings::Flag(GameSettings::VerticalSync); vsync != vsync_) {
        vsync_ = vsync;
        window_.SetVsync(vsync);
    }
    renderer_.SetResolutionScale(GameSettings::Float(GameSettings::ResolutionScale));
    Input::SetBindings(PlayerControlsLayout::DesktopBindings(&GameSettings::Binding));
    window_.input().SetMouseAsFinger(GameSettings::Flag(GameSettings::MouseAsFinger));
    InputDevice::SetTouchControlsAlwaysShown(GameSettings::Flag(GameSettings::TouchControls));
    const int stored = GameSettings::Int(GameSettings::FrameCap);
    settingsCap_ = options_.fpsGiven ? options_.fps : (stored == 0 ? kUnlimitedFps : std::max(stored, 10));
}

std::string WindowRun::capture(const std::string& path) {
    // The back buffer is undefined after a swap, so draw the current state again and read it.
    renderer_.Render(window_.pixelWidth(), window_.pixelHeight());
    auto pixels = renderer_.ReadPixels(window_.pixelWidth(), window_.pixelHeight());
    if (!Screenshot::WritePng(path, window_.pixelWidth(), window_.pixelHeight(), pixels)) return "cannot write " + path;
    return {};
}

std::string WindowRun::drawStats() const {
    const SceneBatcher& b = renderer_.batcher();
    return "drawCalls=" + std::to_string(renderer_.lastDrawCalls()) +
           " triangles=" + std::to_string(renderer_.lastTriangles()) +
           " renderers=" + std::to_string(b.rendererCount()) + " static=" + std::to_string(b.staticBatches().size()) +
           " groups=" + std::to_string(b.groups().size()) + " view=" + std::to_string(renderer_.lastViewSize().width) +
           "x" + std::to_string(renderer_.lastViewSize().height) +
           " camera=" + (Camera::main() ? Camera::main()->gameObject()->name() : std::string("none"));
}

void WindowRun::Wire() {
    showWindow();
    shownMode_ = window_.mode();
    vsync_ = GameSettings::Flag(GameSettings::VerticalSync);
    if (!vsync_) window_.SetVsync(false);  // the window opens with it on
    focusId_ = AppFocus::Add(AdsManagerCustom::FocusHook());
    backgroundId_ = AppFocus::Add(&BackgroundPolicy::FocusChanged);
    // The player's keys, re-read whenever a setting changes (a rebind in the settings overlay).
    settings_ = {};
    settingsCap_ = options_.fps;
    followSettings();
    // A desktop: the player has a mouse and keys until a finger says otherwise.
    InputDevice::Note(GameSettings::Flag(GameSettings::MouseAsFinger) ? InputDevice::Kind::Touch
                                                                      : InputDevice::Kind::Keyboard);
    Haptics::device = RumblePads;
    window_.input().takesNavigation = [](UiFocus::Action a) {
        return AdOverlay::TakesKey(a == UiFocus::Action::Back || a == UiFocus::Action::Submit);
    };
    // A key pressed for a rebind is the player's answer, not a move of the focus.
    UiFocus::suspended = [] { return SettingsPanel::capturing(); };
    // While an ad covers the game it takes every press; only its close button does anything.
    // A press on one of the game's own creatives follows it, in the menu.
    window_.input().takesPress = [this](Vector2 p) {
        auto network = ads::AdNetwork::Shared();
        ads::FullScreenLayer layer = network->layer();
        const Vector2 screen{static_cast<float>(window_.pixelWidth()), static_cast<float>(window_.pixelHeight())};
        const std::optional<int> creative = AdOverlay::CreativeAt(layer, AdOverlay::CurrentBanners(), screen, p);
        const bool followed = creative && HouseAdRoute::Follow(AdCreativeArt::At(*creative).leads);
        if (!layer.visible) return followed;
        if (AdOverlay::HitsClose(layer, screen, p)) network->PressClose();
        return true;
    };

    audio_.emplace(AudioMixer::Current());
    audio_->Open();
    drawHook_ = Runtime::AddHook(FramePhase::Draw,
                                 [this] { renderer_.Render(window_.pixelWidth(), window_.pixelHeight()); });

    WindowApp::AddWindowCommands(
        driver_.commands(), [this](const std::string& path) { return capture(path); }, [this] { return drawStats(); },
        [this] { return frameTimes_.TakeSummary(); });
    WindowApp::AddPointerCommands(driver_.commands(), window_);
    runner_.emplace(driver_, out_);
    if (options_.scriptPath) runner_->Load(script_);

    previewAdded_ = env_.empty();
    lastFrame_ = std::chrono::steady_clock::now();
}

void WindowRun::tellThePlayer(const std::string& what, const std::string& driverSaid) {
    // A script's run has someone at a terminal; a player's has not, and must not be left guessing.
    if (options_.scriptPath) return;
    window_.TellThePlayer("Reedwater cannot start", what +
                                                        "\n\nA newer graphics driver (on Debian and Ubuntu, the "
                                                        "libgl1-mesa-dri package) may help.\n\nThe driver said: " +
                                                        driverSaid);
}

bool WindowRun::lookWanted() {
    // An ad over the game takes the pointer for its close button.
    if (ads::AdNetwork::Shared()->layer().visible) return false;
    if (env_.empty() || !GameObject::Find("PreviewCamera")) return LevelInPlay::Now();
    // The --env view has no pause: Escape lets the mouse go, a click takes it back.
    if (envLooking_ && Input::GetButtonDown("Pause")) envLooking_ = false;
    else if (!envLooking_ && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
        envLooking_ = true;
    return envLooking_;
}

bool WindowRun::Pump() {
    // The mouse looks while a level is in play (or the --env view flies) and points at every panel.
    window_.input().SetLookWanted(lookWanted());
    if (!window_.Pump() || driver_.quitRequested()) return false;
    frameStart_ = std::chrono::steady_clock::now();
    if (!previewAdded_ && SceneManager::GetSceneByName(env_)) {
        AddEnvPreview(env_);
        previewAdded_ = true;
    }
    if (GameObject* cam = GameObject::Find("PreviewCamera"))
        if (auto* fc = cam->GetComponent<FreeCamera>()) fc->input = window_.look();
    const Vector2 screen{static_cast<float>(window_.pixelWidth()), static_cast<float>(window_.pixelHeight())};
    // A high-density screen draws a dp over more pixels, as a phone does.
    ads::BannerGeometry::SetDensity(window_.pointScale());
    ads::AdNetwork::Shared()->SetScreenWidthDp(AdOverlay::ScreenWidthDp(screen));
    ads::AdNetwork::Shared()->SetScreenHeightDp(
        std::max(1, static_cast<int>(screen.y / ads::BannerGeometry::PixelsPerDp(screen))));
    if (previewAdded_) runner_->Step();
    return !driver_.quitRequested();
}

void WindowRun::Frame() {
    const double real = std::min(0.25, std::chrono::duration<double>(frameStart_ - lastFrame_).count());
    lastFrame_ = frameStart_;
    gameBefore_ = Time::timeAsDouble();
    realBefore_ = Time::unscaledTimeAsDouble();
    Runtime::Frame(runner_->active() ? Runtime::kHeadlessFrame : real);
    audio_->Publish();
}

void WindowRun::SwapAndCap() {
    window_.Swap();
    frameTimes_.Add(MillisecondsSince(frameStart_));
    if (firstFrame_) {
        firstFrame_ = false;
        Log::Trace("window: first frame drawn " + std::to_string(MillisecondsSince(startClock_)) + " ms after start");
    }
    if (previewAdded_)
        runner_->FrameDone(Time::timeAsDouble() - gameBefore_, Time::unscaledTimeAsDouble() - realBefore_);

    // The cap: a paused game needs fewer frames, a window in the background fewer still.
    followSettings();
    int cap = Time::timeScale() == 0 ? std::min(settingsCap_, 30) : settingsCap_;
    if (!AppFocus::hasFocus()) cap = std::min(cap, 10);
    const auto budget = std::chrono::duration<double>(1.0 / cap);
    const auto spent = std::chrono::steady_clock::now() - frameStart_;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

int WindowRun::ShutDown() {
    rememberWindow();
    AppFocus::Remove(backgroundId_);
    AudioMixer::Current().SetMasterGain(1);
    window_.input().takesPress = nullptr;
    window_.input().takesNavigation = nullptr;
    Haptics::device = nullptr;
    UiFocus::suspended = nullptr;
    Runtime::RemoveHook(drawHook_);
    AppFocus::Remove(focusId_);
    GameBoot::Shutdown();
    return runner_->anyError() ? 1 : 0;
}

}  // namespace rw
