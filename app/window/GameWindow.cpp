#include "app/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef RW_HAVE_X11
#include <X11/Xlib.h>
#endif

#ifdef __linux__
#include <sched.h>
#endif
#include <vector>

#include "app/window/AppFocus.h"
#include "render/icon/IconPainter.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace rw {

namespace {
// A software rasteriser starts one thread per core unless told otherwise; past eight, the threads
// cost more in hand-over than they draw. Only the cores this process may run on count. The user's
// own LP_NUM_THREADS stands.
void ChooseRasteriserThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    int cores = 0;
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
#endif
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores <= 0) return;
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, 8)).c_str(), 0);
}

#ifdef RW_HAVE_X11
// Called by Xlib on the thread whose call found the connection gone; it must not return (Xlib would
// exit()). Standard output is flushed so a script's last replies reach the reader.
int DisplayLost(Display*) {
    std::fflush(stdout);
    std::fputs("reedwater: the connection to the display was lost; the run ends\n", stderr);
    std::fflush(stderr);
    std::_Exit(GameWindow::kDisplayLostStatus);
}
#endif

// Only where SDL drives an X server; Xlib keeps one handler for the whole process.
void EndTheRunWhenTheDisplayGoes() {
#ifdef RW_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "x11") XSetIOErrorHandler(&DisplayLost);
#endif
}
}  // namespace

GameWindow::~GameWindow() {
    // The context goes before the window it was made for, and both before the video subsystem. The
    // null checks let a window whose Open failed halfway be destroyed too.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::DisplayAvailable(std::string& why) {
    ChooseRasteriserThreads();  // before the driver is loaded
    // Ask the environment first: probing for a display makes SDL print its own complaints.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        why = "no DISPLAY or WAYLAND_DISPLAY to show a window on";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // SDL falls back to a window-less driver when there is no screen; only take one when asked to.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool headlessDriver = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    if (SDL_GetNumVideoDisplays() < 1 || (headlessDriver && !SDL_getenv("SDL_VIDEODRIVER"))) {
        why = "no DISPLAY or WAYLAND_DISPLAY to show a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool GameWindow::Open(const Options& o) {
    ChooseRasteriserThreads();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // Landscape: a portrait request is turned on its side.
    int w = std::max(o.width, o.height), h = std::min(o.width, o.height);
    window_ = SDL_CreateWindow("Reedwater", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        failure_ = SDL_GetError();
        Log::Error("window: cannot create the window: " + failure_);
        return false;
    }
    EndTheRunWhenTheDisplayGoes();
    SDL_SetWindowMinimumSize(window_, 480, 270);
    setIcon();
    windowed_.width = w;
    windowed_.height = h;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        noGles3_ = true;
        failure_ = SDL_GetError();
        Log::Error("window: no OpenGL ES 3.0 context: " + failure_);
        return false;
    }
    if (o.vsync && SDL_GL_SetSwapInterval(1) != 0)
        Log::Trace("window: vsync is not available; the frame cap paces frames");
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    // Pads are extras: without the subsystem the game still plays with mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("window: no gamepad support: ") + SDL_GetError());
    refreshSize();
    return true;
}

void GameWindow::setIcon() {
    // The desktop icon's own painting, at a size every window manager scales well from.
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels = IconPainter::Paint(kSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, 4 * kSize,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
}

bool GameWindow::TellThePlayer(const std::string& title, const std::string& text) {
    // With the window as its parent SDL asks the window's own video driver for the box.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) == 0) return true;
    Log::Warning(std::string("window: no message box either: ") + SDL_GetError());
    return false;
}

void GameWindow::refreshSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // The floor of 1 keeps a zero drawable size from reaching the canvas and input_ as an empty
    // screen.
    pixelW_ = std::max(pw, 1);
    pixelH_ = std::max(ph, 1);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2. The window width can be 0,
    // hence the fallback to 1.
    pointScale_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    Canvas::SetScreenSize({static_cast<float>(pixelW_), static_cast<float>(pixelH_)});
    input_.SetScreen(pixelW_, pixelH_, pointScale_);
}

void GameWindow::ToggleFullscreen() { SetMode(mode_ == Windowed ? lastFull_ : Windowed); }

void GameWindow::SetMode(int mode) {
    if (mode != FullScreen && mode != Borderless) mode = Windowed;
    if (mode_ == Windowed && SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) notePlacement();
    if (mode == FullScreen) {
        // The display's own mode, not one made to the window's size.
        SDL_DisplayMode desktop;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        if (SDL_GetDesktopDisplayMode(display, &desktop) == 0) SDL_SetWindowDisplayMode(window_, &desktop);
    }
    const Uint32 flag = mode == FullScreen   ? SDL_WINDOW_FULLSCREEN
                        : mode == Borderless ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                             : 0;
    if (SDL_SetWindowFullscreen(window_, flag) != 0)
        Log::Warning(std::string("window: cannot change to display mode ") + std::to_string(mode) + ": " +
                     SDL_GetError());
    else
        mode_ = mode;
    if (mode_ != Windowed) lastFull_ = mode_;
    refreshSize();
}

bool GameWindow::SetVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    Log::Trace(std::string("window: the swap interval cannot be set (") + SDL_GetError() +
               "); the frame cap paces frames");
    return false;
}

void GameWindow::Show(const Placement& p, int mode) {
    const int displays = SDL_GetNumVideoDisplays();
    const int display = p.display >= 0 && p.display < displays ? p.display : 0;
    bool onScreen = p.centred;
    if (!p.centred) {
        // The window's middle must be on a display still there; a monitor unplugged since leaves it lost.
        const SDL_Point middle{p.x + p.width / 2, p.y + p.height / 2};
        for (int i = 0; i < displays && !onScreen; ++i) {
            SDL_Rect bounds;
            onScreen = SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds);
        }
    }
    windowed_ = p;
    windowed_.width = std::max(p.width, 480);
    windowed_.height = std::max(p.height, 270);
    windowed_.display = display;
    windowed_.centred = p.centred || !onScreen;
    // Full screen before the window maps, so it never shows at its windowed size first; the
    // windowed place is applied when it leaves full screen.
    if (mode != Windowed) SetMode(mode);
    else
        placeWindowed();
    SDL_ShowWindow(window_);
    notePlacement();
    refreshSize();
}

void GameWindow::placeWindowed() {
    const Placement& p = windowed_;
    SDL_SetWindowSize(window_, p.width, p.height);
    if (p.centred)
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(p.display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(p.display));
    else
        SDL_SetWindowPosition(window_, p.x, p.y);
}

void GameWindow::notePlacement() {
    if (mode_ != Windowed || !window_) return;
    Placement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    p.centred = false;
    p.display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    windowed_ = p;
}

bool GameWindow::Pump() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
                    notePlacement();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    // Keys released while away never arrive: let go of everything now.
                    input_.ReleaseAll();
                    input_.SetFocus(false);
                    AppFocus::Notify(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    input_.SetFocus(true);
                    AppFocus::Notify(true);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (!SDL_GameControllerOpen(e.cdevice.which))
                    Log::Warning(std::string("window: cannot open gamepad: ") + SDL_GetError());
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                input_.Handle(e);
                if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                    SDL_GameControllerClose(pad);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                input_.Handle(e);
                break;
            default: input_.Handle(e); break;
        }
    }
    input_.Tick(static_cast<double>(SDL_GetTicks64()) / 1000.0);
    if (input_.looking() != relative_) {
        relative_ = input_.looking();
        SDL_SetRelativeMouseMode(relative_ ? SDL_TRUE : SDL_FALSE);
    }
    Vector2 motion = input_.TakeLookMotion();
    look_.mouseDx = motion.x;
    look_.mouseDy = motion.y;
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    look_.forward = k[SDL_SCANCODE_W] || k[SDL_SCANCODE_UP];
    look_.back = k[SDL_SCANCODE_S] || k[SDL_SCANCODE_DOWN];
    look_.left = k[SDL_SCANCODE_A] || k[SDL_SCANCODE_LEFT];
    look_.right = k[SDL_SCANCODE_D] || k[SDL_SCANCODE_RIGHT];
    look_.up = k[SDL_SCANCODE_E] || k[SDL_SCANCODE_SPACE];
    look_.down = k[SDL_SCANCODE_Q] || k[SDL_SCANCODE_LCTRL];
    look_.fast = k[SDL_SCANCODE_LSHIFT] || k[SDL_SCANCODE_RSHIFT];
    return open;
}

void GameWindow::PushMouse(bool down, bool up, int button, int x, int y) {
    SDL_Event e{};
    if (down || up) {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = static_cast<Uint8>(button);
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    } else {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.x = x;
        e.motion.y = y;
        // Measured from the last scripted position: a move to x 130 after one at 100 gives 30.
        // Presses and releases update that position too.
        e.motion.xrel = x - mouseX_;
        e.motion.yrel = y - mouseY_;
    }
    mouseX_ = x;
    mouseY_ = y;
    // SDL copies the event into its queue, so the local may go out of scope; it is handled when
    // Pump next polls.
    SDL_PushEvent(&e);
}

void GameWindow::PushFinger(bool down, bool up, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.touchId = 1;  // a touch screen of its own, not the mouse's
    e.tfinger.fingerId = 1;
    e.tfinger.x = x / static_cast<float>(std::max(ww, 1));
    e.tfinger.y = y / static_cast<float>(std::max(wh, 1));
    e.tfinger.pressure = down || !up ? 1.0f : 0.0f;
    SDL_PushEvent(&e);
}

void GameWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace rw
