#pragma once
// The desktop window: SDL2, landscape, resizable, high-DPI aware, with an OpenGL ES 3.0 context.
// F11 toggles full screen. The event pump hands keyboard, mouse, touch and gamepads to DesktopInput
// (named controls and interface pointers), focus changes to AppFocus (and lets go of everything
// held), and keeps the canvas screen size. Gamepads are opened as they are plugged in.
#include <string>

#include "render/input/DesktopInput.h"

struct SDL_Window;

namespace rw {

class GameWindow {
public:
    struct Options {
        int width = 1280, height = 720;  // window points
        bool fullscreen = false;
        bool vsync = true;
    };
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // True when a display can be opened at all (checked before anything else starts).
    static bool DisplayAvailable(std::string& why);
    // False, with a log line, when the window or the GL ES 3.0 context cannot be made.
    bool Open(const Options& options);

    // Handles pending events. False once the window was asked to close.
    bool Pump();
    void Swap();
    void ToggleFullscreen();

    // Drawable size in pixels (larger than the window size on high-DPI screens).
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }
    // Drawable pixels per window point.
    float pointScale() const { return pointScale_; }

    DesktopInput& input() { return input_; }
    // Queues a mouse event as if the pointer did it (scripts): window points, button 0 for a move.
    void PushMouse(bool down, bool up, int button, int x, int y);
    // Queues a finger of a touch screen, as a person's would (scripts): window points.
    void PushFinger(bool down, bool up, float x, float y);

    // Free-look input gathered by the last Pump, for the --env view.
    struct Look {
        float mouseDx = 0, mouseDy = 0;  // window points moved while looking
        bool forward = false, back = false, left = false, right = false, up = false, down = false, fast = false;
    };
    const Look& look() const { return look_; }

private:
    void refreshSize();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int pixelW_ = 0, pixelH_ = 0;
    float pointScale_ = 1;  // drawable pixels per window point
    bool relative_ = false;
    int mouseX_ = 0, mouseY_ = 0;  // last scripted position
    DesktopInput input_;
    Look look_;
};

}  // namespace rw
