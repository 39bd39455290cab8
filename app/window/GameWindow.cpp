#include "app/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "app/window/AppFocus.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace rw {

GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::DisplayAvailable(std::string& why) {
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
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Landscape: a portrait request is turned on its side.
    int w = std::max(o.width, o.height), h = std::min(o.width, o.height);
    window_ = SDL_CreateWindow("Reedwater", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::Error(std::string("window: cannot create the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error(std::string("window: no OpenGL ES 3.0 context: ") + SDL_GetError());
        return false;
    }
    if (o.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Info("window: vsync is not available; the frame cap paces frames");
    if (!o.vsync) SDL_GL_SetSwapInterval(0);
    refreshSize();
    return true;
}

void GameWindow::refreshSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    pixelW_ = std::max(pw, 1);
    pixelH_ = std::max(ph, 1);
    pointScale_ = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    Canvas::SetScreenSize({static_cast<float>(pixelW_), static_cast<float>(pixelH_)});
}

void GameWindow::ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshSize();
}

bool GameWindow::Pump() {
    look_.mouseDx = look_.mouseDy = 0;
    bool open = true;
    SDL_Event e;
    auto px = [&](float x, float y) { return Vector2{x * pointScale_, y * pointScale_}; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    EventSystem::CancelAllPointers();
                    AppFocus::Notify(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    AppFocus::Notify(true);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
                if (e.button.button == SDL_BUTTON_LEFT) EventSystem::PointerDown(0, px(e.button.x, e.button.y));
                if (e.button.button == SDL_BUTTON_RIGHT) lookHeld_ = true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.button.button == SDL_BUTTON_LEFT) EventSystem::PointerUp(0, px(e.button.x, e.button.y));
                if (e.button.button == SDL_BUTTON_RIGHT) lookHeld_ = false;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (e.motion.state & SDL_BUTTON_LMASK) EventSystem::PointerMove(0, px(e.motion.x, e.motion.y));
                if (lookHeld_) {
                    look_.mouseDx += static_cast<float>(e.motion.xrel);
                    look_.mouseDy += static_cast<float>(e.motion.yrel);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger ids start above the mouse's 0; positions come normalised.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                Vector2 p{e.tfinger.x * static_cast<float>(pixelW_), e.tfinger.y * static_cast<float>(pixelH_)};
                if (e.type == SDL_FINGERDOWN) EventSystem::PointerDown(id, p);
                else if (e.type == SDL_FINGERUP) EventSystem::PointerUp(id, p);
                else EventSystem::PointerMove(id, p);
                break;
            }
            default: break;
        }
    }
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

void GameWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace rw
