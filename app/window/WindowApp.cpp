/*
 * Runs the desktop game's main loop and adds the script commands that need a window. Main takes a
 * WindowRun through its stages, and the run in turn registers the commands here on its driver.
 * Pointer commands turn a name or a position into window points and queue SDL events on the
 * GameWindow, so they take the same path as a person's input. The other commands call functions
 * handed in by the caller, which lets the help text list them without a window or a renderer.
 */
#include "app/window/WindowApp.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <ostream>

#include "app/driver/DriverText.h"
#include "app/driver/HeadlessDriver.h"
#include "app/window/AppFocus.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Camera.h"
#include "game/field/DeadDuck.h"
#include "game/field/DuckHealthDamge.h"
#include "render/gles/ScreenPoint.h"
#include "render/gles/UiDrawList.h"

namespace rw {

namespace {

// Where a drawn interface element is, in window points: the topmost image of that name.
std::optional<Vector2> DrawnElement(const std::string& name, const GameWindow& window) {
    // Builds a list of its own at the window's present pixel size, so the answer fits the
    // interface as it is now and not as it was at the last draw.
    UiDrawList list;
    const float w = static_cast<float>(window.pixelWidth()), h = static_cast<float>(window.pixelHeight());
    list.Build(nullptr, {w, h});
    std::optional<Vector2> at;
    // There is no early exit: later items are drawn over earlier ones, so the last match is the
    // topmost. Text items are passed over.
    for (const auto& item : list.items())
        if (!item.text && item.object && item.object->name() == name) at = item.pixels.center();
    if (!at) return std::nullopt;
    const float k = window.pointScale();
    // The list counts y up from the bottom, the window down from the top. With h 1440 and k 2,
    // pixel (200, 1240) is point (100, 100).
    return Vector2{at->x / k, (h - at->y) / k};
}

// The live object of that name nearest the main camera (shot quarry keeps its name; a player looks
// for the next live one).
GameObject* NearestLive(const std::string& name, Vector3 from) {
    // Stays null when nothing matches, which the caller must check.
    GameObject* best = nullptr;
    float bestDistance = 0;
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        // An inactive object ends the walk here, its children included, since they are inactive in
        // the hierarchy too.
        if (!g->activeInHierarchy()) return;
        auto* health = g->GetComponent<DuckHealthDamge>();
        // Health is optional: an object without that component counts as live unless it is a
        // DeadDuck.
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

}  // namespace

// The handlers keep references to the registry and the window, so both must outlive every call of
// a command.
void WindowApp::AddPointerCommands(CommandRegistry& c, GameWindow& window) {
    // The mouse as a person moves it: the events go through the window's own queue.
    c.Add("mouse", "mouse down|up|move X Y|NAME [left|right|middle]", [&c, &window](const DriverCommand& cmd) {
        if (cmd.argCount() < 2 || cmd.argCount() > 4) return c.UsageError("mouse");
        const std::string& what = cmd.arg(0);
        if (what != "down" && what != "up" && what != "move") return c.UsageError("mouse");
        Vector2 at;
        size_t next = 2;
        // Two numbers are a position; anything else is a name. `mouse down 40 50 right` leaves
        // next at 3 and `mouse down Play right` leaves it at 2, so the button is found in either
        // form.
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
        // The event takes whole points, the fraction being cut off, while the reply gives the
        // unrounded position: 100.7 is pressed at 100.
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
        // The turn is worked out apart from the screen position, so an object reported as
        // off-screen still comes with the angles to bring it into view.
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
        // The move comes first so that the pointer is on the element when the button goes down.
        // All three events are only queued: the script steps after the window's pump, so they take
        // effect at the next one and ok does not mean the click has been handled.
        window.PushMouse(false, false, 0, x, y);
        window.PushMouse(true, false, SDL_BUTTON_LEFT, x, y);
        window.PushMouse(false, true, SDL_BUTTON_LEFT, x, y);
        return DriverReply::Ok(DriverText::Float(at->x) + " " + DriverText::Float(at->y));
    });
}

void WindowApp::AddWindowCommands(CommandRegistry& c, std::function<std::string(const std::string&)> capture,
                                  std::function<std::string()> stats, std::function<std::string()> frames) {
    // The callbacks are copied into the handlers because these parameters are gone by the time a
    // command runs.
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
        // An empty string from capture means success, and the reply then repeats the file name.
        std::string error = capture(cmd.arg(0));
        return error.empty() ? DriverReply::Ok(cmd.arg(0)) : DriverReply::Error("screenshot: " + error);
    });
}

void WindowApp::PrintHelp(std::ostream& out) {
    out << CommandLine::Usage()
        << "\nWith no --headless the game opens a window (F11: full screen). --script FILE runs there too.\n"
        << "\nscript commands, one a line (replies: ok, ok VALUE, error: MESSAGE):\n";
    // This driver exists only to list usages. The empty callbacks satisfy AddWindowCommands and
    // are not called, as no command is executed here.
    HeadlessDriver driver;
    AddWindowCommands(
        driver.commands(), [](const std::string&) { return std::string(); }, [] { return std::string(); },
        [] { return std::string(); });
    // rfind with position 0 tests for a prefix, needed where the usage goes on with arguments; the
    // two stats commands have none and are compared whole.
    for (const std::string& usage : driver.commands().Usages())
        out << "  " << usage
            << (usage.rfind("screenshot", 0) == 0 || usage.rfind("focus", 0) == 0 || usage == "drawstats" ||
                        usage == "framestats"
                    ? "   (window only)"
                    : "")
            << '\n';
    // The pointer commands need a real window to register, so their usages are written out by hand
    // and must be kept in step with AddPointerCommands.
    out << "  mouse down|up|move X Y|NAME [left|right|middle]   (window only; window points, or a drawn element)\n"
        << "  tap NAME   (window only: a left click on the drawn element)\n"
        << "  touch down|up|move X Y   (window only: a finger of a touch screen, window points)\n"
        << "  where NAME   (window only: where the nearest live NAME is drawn, window points, and the turn\n"
        << "               in degrees right and up that puts it under the crosshair)\n";
}

// A failed Open or Boot returns its status before Wire, so ShutDown, which uses the script runner
// and hooks that Wire sets up, runs only after it. Pump returns false on a closed window or a
// script's quit, and no frame is drawn for that turn.
int WindowApp::Main(const CommandLine& options, std::ostream& out, std::ostream& err) {
    WindowRun run(options, out, err);
    if (const int status = run.Open(); status != 0) return status;
    if (const int status = run.Boot(); status != 0) return status;
    run.Wire();
    while (run.Pump()) {
        run.Frame();
        run.SwapAndCap();
    }
    // The exit status is 1 when any script reply was an error, otherwise 0.
    return run.ShutDown();
}

}  // namespace rw
