#include "app/window/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/driver/DriverText.h"
#include "app/driver/HeadlessDriver.h"
#include "app/window/AppFocus.h"
#include "app/window/FrameTimes.h"
#include "engine/visual/QualitySettings.h"
#include "app/window/FreeCamera.h"
#include "app/window/GameWindow.h"
#include "app/window/SdlAudioOutput.h"
#include "content/art/SoundArt.h"
#include "content/player/PlayerControlsLayout.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "kits/ads/AdNetwork.h"
#include "render/gles/AdOverlay.h"
#include "render/gles/UiDrawList.h"
#include "content/boot/GameBoot.h"
#include "content/env/EnvironmentScenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "game/play/LevelInPlay.h"
#include "game/progress/GameSettings.h"
#include "game/services/AdsManagerCustom.h"
#include "render/gles/Renderer.h"
#include "render/gles/Screenshot.h"
#include "engine/visual/Camera.h"
#include "engine/core/Scene.h"
#include "game/field/DeadDuck.h"
#include "game/field/DuckHealthDamge.h"
#include "render/gles/ScreenPoint.h"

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

// Lines of a --script file, handed out one command at a time between frames.
class ScriptRunner {
public:
    ScriptRunner(HeadlessDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}
    void Load(std::istream& in) {
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }
    bool active() const { return next_ < lines_.size() || waiting(); }
    bool waiting() const { return framesLeft_ > 0 || secondsLeft_ > 1e-9; }

    // Before a frame: runs commands until one asks to wait or the script ends.
    void Step() {
        while (!waiting() && next_ < lines_.size() && !driver_.quitRequested()) {
            const std::string& line = lines_[next_++];
            std::string error;
            auto cmd = DriverCommand::Parse(line, error);
            if (!cmd) {
                if (!error.empty()) reply(DriverReply::Error(error));
                continue;
            }
            if (cmd->name() == "frames" || cmd->name() == "seconds") {
                auto n = cmd->argCount() == 1 ? DriverText::ParseDouble(cmd->arg(0)) : std::nullopt;
                if (!n || *n < 0 || (cmd->name() == "frames" && *n != static_cast<int>(*n))) {
                    reply(driver_.commands().UsageError(cmd->name()));
                    continue;
                }
                if (cmd->name() == "frames") framesLeft_ = static_cast<int>(*n);
                else
                    secondsLeft_ = *n;
                pendingReply_ = true;
                if (!waiting()) finishWait();
                continue;
            }
            reply(driver_.commands().Execute(*cmd));
        }
    }
    // After a frame: counts it against the wait, as the headless driver counts game time.
    void FrameDone(double gameSeconds, double realSeconds) {
        if (framesLeft_ > 0) --framesLeft_;
        if (secondsLeft_ > 0) secondsLeft_ -= gameSeconds > 0 ? gameSeconds : realSeconds;
        if (pendingReply_ && !waiting()) finishWait();
    }
    bool anyError() const { return anyError_; }

private:
    void finishWait() {
        framesLeft_ = 0;
        secondsLeft_ = 0;
        pendingReply_ = false;
        reply(DriverReply::Ok());
    }
    void reply(const DriverReply& r) {
        if (!r.ok()) anyError_ = true;
        for (const std::string& before : r.linesBefore()) out_ << before << '\n';
        out_ << r.StatusLine() << std::endl;
    }
    HeadlessDriver& driver_;
    std::ostream& out_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    double secondsLeft_ = 0;
    bool pendingReply_ = false;
    bool anyError_ = false;
};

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
// Where a drawn interface element is, in window points: the topmost image of that name.
std::optional<Vector2> DrawnElement(const std::string& name, const GameWindow& window) {
    UiDrawList list;
    const float w = static_cast<float>(window.pixelWidth()), h = static_cast<float>(window.pixelHeight());
    list.Build(nullptr, {w, h});
    std::optional<Vector2> at;
    for (const auto& item : list.items())
        if (!item.text && item.object && item.object->name() == name) at = item.pixels.center();
    if (!at) return std::nullopt;
    const float k = window.pointScale();
    return Vector2{at->x / k, (h - at->y) / k};
}

// The live object of that name nearest the main camera (shot quarry keeps its name; a player looks
// for the next live one).
GameObject* NearestLive(const std::string& name, Vector3 from) {
    GameObject* best = nullptr;
    float bestDistance = 0;
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        auto* health = g->GetComponent<DuckHealthDamge>();
        if (g->name() == name && !g->GetComponent<DeadDuck>() && !(health && health->IsDead())) {
            float d = Vector3::Distance(g->transform().position(), from);
            if (!best || d < bestDistance) {
                best = g;
                bestDistance = d;
            }
        }
        for (auto& child : g->children()) visit(child.get());
    };
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->rootObjects()) visit(root);
    return best;
}

void AddPointerCommands(CommandRegistry& c, GameWindow& window) {
    // The mouse as a person moves it: the events go through the window's own queue.
    c.Add("mouse", "mouse down|up|move X Y|NAME [left|right|middle]", [&c, &window](const DriverCommand& cmd) {
        if (cmd.argCount() < 2 || cmd.argCount() > 4) return c.UsageError("mouse");
        const std::string& what = cmd.arg(0);
        if (what != "down" && what != "up" && what != "move") return c.UsageError("mouse");
        Vector2 at;
        size_t next = 2;
        if (auto x = DriverText::ParseFloat(cmd.arg(1));
            x && cmd.argCount() >= 3 && DriverText::ParseFloat(cmd.arg(2))) {
            at = {*x, *DriverText::ParseFloat(cmd.arg(2))};
            next = 3;
        } else if (auto e = DrawnElement(cmd.arg(1), window)) {
            at = *e;
        } else {
            return DriverReply::Error("mouse: nothing named " + cmd.arg(1) + " is drawn");
        }
        int button = SDL_BUTTON_LEFT;
        if (cmd.argCount() > next) {
            const std::string& b = cmd.arg(next);
            if (b == "right") button = SDL_BUTTON_RIGHT;
            else if (b == "middle")
                button = SDL_BUTTON_MIDDLE;
            else if (b != "left")
                return c.UsageError("mouse");
        }
        window.PushMouse(what == "down", what == "up", button, static_cast<int>(at.x), static_cast<int>(at.y));
        return DriverReply::Ok(DriverText::Float(at.x) + " " + DriverText::Float(at.y));
    });
    // What a player sees: where an object is drawn (window points) and how far the view must turn
    // to put it under the crosshair (degrees right and up). Scripts of mouse play are written from it.
    c.Add("where", "where NAME", [&c, &window](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("where");
        Camera* cam = Camera::main();
        if (!cam) return DriverReply::Error("where: no camera");
        GameObject* g = NearestLive(cmd.arg(0), cam->transform().position());
        if (!g) return DriverReply::Error("where: no live object named " + cmd.arg(0));
        const Vector3 at = g->transform().position();
        const Vector2 turn = ScreenPoint::TurnTo(*cam, at);
        const float k = window.pointScale();
        auto p = ScreenPoint::Of(*cam, at, window.pixelWidth(), window.pixelHeight());
        std::string drawn = p ? DriverText::Float(p->x / k) + " " + DriverText::Float(p->y / k)
                              : std::string("off-screen");
        return DriverReply::Ok(drawn + " right " + DriverText::Float(turn.x) + " up " + DriverText::Float(turn.y) +
                               " " + g->path());
    });
    // A finger on a touch screen: the on-screen controls come back for it.
    c.Add("touch", "touch down|up|move X Y", [&c, &window](const DriverCommand& cmd) {
        if (cmd.argCount() != 3) return c.UsageError("touch");
        const std::string& what = cmd.arg(0);
        auto x = DriverText::ParseFloat(cmd.arg(1)), y = DriverText::ParseFloat(cmd.arg(2));
        if ((what != "down" && what != "up" && what != "move") || !x || !y) return c.UsageError("touch");
        window.PushFinger(what == "down", what == "up", *x, *y);
        return DriverReply::Ok();
    });
    c.Add("tap", "tap NAME", [&c, &window](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("tap");
        auto at = DrawnElement(cmd.arg(0), window);
        if (!at) return DriverReply::Error("tap: nothing named " + cmd.arg(0) + " is drawn");
        const int x = static_cast<int>(at->x), y = static_cast<int>(at->y);
        window.PushMouse(false, false, 0, x, y);
        window.PushMouse(true, false, SDL_BUTTON_LEFT, x, y);
        window.PushMouse(false, true, SDL_BUTTON_LEFT, x, y);
        return DriverReply::Ok(DriverText::Float(at->x) + " " + DriverText::Float(at->y));
    });
}
}  // namespace

void WindowApp::AddWindowCommands(CommandRegistry& c, std::function<std::string(const std::string&)> capture,
                                  std::function<std::string()> stats, std::function<std::string()> frames) {
    c.Add("framestats", "framestats", [&c, frames](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("framestats");
        return DriverReply::Ok(frames());
    });
    c.Add("drawstats", "drawstats", [&c, stats](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("drawstats");
        return DriverReply::Ok(stats());
    });
    // Leaving the game and coming back, as the window's focus events report it: the app-open ad and
    // the ad cover on return can be looked at without a desktop to switch to.
    c.Add("focus", "focus lost|back", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1 || (cmd.arg(0) != "lost" && cmd.arg(0) != "back")) return c.UsageError("focus");
        AppFocus::Notify(cmd.arg(0) == "back");
        return DriverReply::Ok();
    });
    c.Add("screenshot", "screenshot FILE", [&c, capture](const DriverCommand& cmd) {
        if (cmd.argCount() != 1 || cmd.arg(0).empty()) return c.UsageError("screenshot");
        std::string error = capture(cmd.arg(0));
        return error.empty() ? DriverReply::Ok(cmd.arg(0)) : DriverReply::Error("screenshot: " + error);
    });
}

void WindowApp::PrintHelp(std::ostream& out) {
    out << CommandLine::Usage()
        << "\nWith no --headless the game opens a window (F11: full screen). --script FILE runs there too.\n"
        << "\nscript commands, one a line (replies: ok, ok VALUE, error: MESSAGE):\n";
    HeadlessDriver driver;
    AddWindowCommands(
        driver.commands(), [](const std::string&) { return std::string(); }, [] { return std::string(); },
        [] { return std::string(); });
    for (const std::string& usage : driver.commands().Usages())
        out << "  " << usage
            << (usage.rfind("screenshot", 0) == 0 || usage.rfind("focus", 0) == 0 || usage == "drawstats" ||
                        usage == "framestats"
                    ? "   (window only)"
                    : "")
            << '\n';
    out << "  mouse down|up|move X Y|NAME [left|right|middle]   (window only; window points, or a drawn element)\n"
        << "  tap NAME   (window only: a left click on the drawn element)\n"
        << "  touch down|up|move X Y   (window only: a finger of a touch screen, window points)\n"
        << "  where NAME   (window only: where the nearest live NAME is drawn, window points, and the turn\n"
        << "               in degrees right and up that puts it under the crosshair)\n";
}

int WindowApp::Main(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (!options.ReportError(err)) return 2;
    std::string why;
    if (!GameWindow::DisplayAvailable(why)) {
        err << "reedwater: no display to open a window on (" << why
            << "); run under xvfb-run -s \"-screen 0 1280x720x24\", or use --headless\n";
        return 2;
    }
    std::istringstream script;
    if (const int status = options.OpenScript(script, err); status != 0) return status;

    try {
        EnvironmentScenes::Register();
    } catch (const DataError& e) {
        err << "reedwater: " << e.what() << '\n';
        return 2;
    }
    BootOptions boot = options.bootOptions(false);
    std::string env = options.env.value_or("");
    if (!env.empty()) {
        if (!SceneManager::IsRegistered(env)) {
            err << "reedwater: --env " << env << ": no such environment (DuckEnv, BirdEnv, DeerHunting)\n";
            return 2;
        }
        boot.firstScene = env;
    }

    auto startClock = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // The software GPU takes and frees megabytes of vertex data every frame; left to itself the heap
    // shrinks after each frame and faults the pages back in on the next.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    GameWindow window;
    if (!window.Open({options.width, options.height, options.fullscreen, true})) {
        err << "reedwater: the window could not be opened (see the log above)\n";
        return 2;
    }
    Renderer renderer;
    if (!renderer.Init(InterfaceFontPath())) {
        err << "reedwater: the renderer could not start (see the log above)\n";
        return 2;
    }
    // Antialiasing, at high quality, halves a software rasteriser's frame rate: such a machine starts
    // at medium.
    if (Renderer::SoftwareRasteriser()) boot.firstStartQuality = QualitySettings::Medium;
    if (!GameBoot::Start(boot, err)) return 2;
    // Scenes are registered by the boot; without the gameplay scene a plain start shows the duck lake.
    if (env.empty() && !SceneManager::IsRegistered(boot.firstScene)) {
        env = "DuckEnv";
        SceneManager::LoadScene(env);
    }
    int focusId = AppFocus::Add(AdsManagerCustom::FocusHook());
    // The player's keys, re-read whenever a setting changes (a rebind in the settings overlay).
    unsigned settingsSeen = GameSettings::version() - 1;
    int settingsCap = options.fps;
    auto followSettings = [&] {
        if (settingsSeen == GameSettings::version()) return;
        settingsSeen = GameSettings::version();
        Input::SetBindings(PlayerControlsLayout::DesktopBindings(&GameSettings::Binding));
        window.input().SetMouseAsFinger(GameSettings::Flag(GameSettings::MouseAsFinger));
        InputDevice::SetTouchControlsAlwaysShown(GameSettings::Flag(GameSettings::TouchControls));
        const int stored = GameSettings::Int(GameSettings::FrameCap);
        settingsCap = options.fpsGiven ? options.fps : (stored == 0 ? kUnlimitedFps : std::max(stored, 10));
    };
    followSettings();
    // A desktop: the player has a mouse and keys until a finger says otherwise.
    InputDevice::Note(GameSettings::Flag(GameSettings::MouseAsFinger) ? InputDevice::Kind::Touch
                                                                      : InputDevice::Kind::Keyboard);
    Haptics::device = RumblePads;
    auto screen = [&] {
        return Vector2{static_cast<float>(window.pixelWidth()), static_cast<float>(window.pixelHeight())};
    };
    // While an ad covers the game it takes every press; only its close button does anything.
    window.input().takesPress = [&](Vector2 p) {
        auto network = ads::AdNetwork::Shared();
        ads::FullScreenLayer layer = network->layer();
        if (!layer.visible) return false;
        if (AdOverlay::HitsClose(layer, screen(), p)) network->PressClose();
        return true;
    };

    SdlAudioOutput audio(AudioMixer::Current());
    audio.Open();
    int drawHook = Runtime::AddHook(FramePhase::Draw,
                                    [&] { renderer.Render(window.pixelWidth(), window.pixelHeight()); });

    HeadlessDriver driver;
    FrameTimes frameTimes;
    AddWindowCommands(
        driver.commands(),
        [&](const std::string& path) -> std::string {
            // The back buffer is undefined after a swap, so draw the current state again and read it.
            renderer.Render(window.pixelWidth(), window.pixelHeight());
            auto pixels = renderer.ReadPixels(window.pixelWidth(), window.pixelHeight());
            if (!Screenshot::WritePng(path, window.pixelWidth(), window.pixelHeight(), pixels))
                return "cannot write " + path;
            return {};
        },
        [&] {
            const SceneBatcher& b = renderer.batcher();
            return "drawCalls=" + std::to_string(renderer.lastDrawCalls()) +
                   " triangles=" + std::to_string(renderer.lastTriangles()) +
                   " renderers=" + std::to_string(b.rendererCount()) +
                   " static=" + std::to_string(b.staticBatches().size()) +
                   " groups=" + std::to_string(b.groups().size()) +
                   " view=" + std::to_string(renderer.lastViewSize().width) + "x" +
                   std::to_string(renderer.lastViewSize().height) +
                   " camera=" + (Camera::main() ? Camera::main()->gameObject()->name() : std::string("none"));
        },
        [&] { return frameTimes.TakeSummary(); });
    AddPointerCommands(driver.commands(), window);
    ScriptRunner runner(driver, out);
    if (options.scriptPath) runner.Load(script);

    bool previewAdded = env.empty();
    // The mouse looks while a level is in play (or the --env view flies), and points at every panel;
    // an ad over the game takes the pointer for its close button.
    auto wantLook = [&] {
        if (ads::AdNetwork::Shared()->layer().visible) return false;
        return LevelInPlay::Now() || (!env.empty() && GameObject::Find("PreviewCamera"));
    };
    window.input().SetLookWanted(wantLook());
    bool firstFrame = true;
    auto last = std::chrono::steady_clock::now();
    while (window.Pump() && !driver.quitRequested()) {
        auto now = std::chrono::steady_clock::now();
        double real = std::min(0.25, std::chrono::duration<double>(now - last).count());
        last = now;
        if (!previewAdded && SceneManager::GetSceneByName(env)) {
            AddEnvPreview(env);
            previewAdded = true;
        }
        if (GameObject* cam = GameObject::Find("PreviewCamera"))
            if (auto* fc = cam->GetComponent<FreeCamera>()) fc->input = window.look();
        ads::AdNetwork::Shared()->SetScreenWidthDp(AdOverlay::ScreenWidthDp(screen()));
        if (previewAdded) runner.Step();
        if (driver.quitRequested()) break;

        const double game0 = Time::timeAsDouble(), real0 = Time::unscaledTimeAsDouble();
        Runtime::Frame(runner.active() ? Runtime::kHeadlessFrame : real);
        audio.TopUp();
        window.Swap();
        frameTimes.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count());
        if (firstFrame) {
            firstFrame = false;
            Log::Info(
                "window: first frame drawn " +
                std::to_string(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startClock).count()) +
                " ms after start");
        }
        if (previewAdded) runner.FrameDone(Time::timeAsDouble() - game0, Time::unscaledTimeAsDouble() - real0);

        // The cap: a paused game needs fewer frames, a window in the background fewer still.
        followSettings();
        window.input().SetLookWanted(wantLook());
        int cap = Time::timeScale() == 0 ? std::min(settingsCap, 30) : settingsCap;
        if (!AppFocus::hasFocus()) cap = std::min(cap, 10);
        auto budget = std::chrono::duration<double>(1.0 / cap);
        auto spent = std::chrono::steady_clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }

    window.input().takesPress = nullptr;
    Haptics::device = nullptr;
    Runtime::RemoveHook(drawHook);
    AppFocus::Remove(focusId);
    GameBoot::Shutdown();
    return runner.anyError() ? 1 : 0;
}

}  // namespace rw
