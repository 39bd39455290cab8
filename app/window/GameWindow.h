#pragma once
// The desktop window: SDL2, landscape, resizable, high-DPI aware, with an OpenGL ES 3.0 context.
// F11 toggles full screen. The event pump turns mouse and touch into interface pointer events
// (drawable pixels, top-left origin), focus changes into AppFocus, and keeps the canvas screen size.
#include <string>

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

    // Free-look input gathered by the last Pump, for the --env view.
    struct Look {
        float mouseDx = 0, mouseDy = 0;  // pixels moved while the right button (or left) was held
        bool forward = false, back = false, left = false, right = false, up = false, down = false, fast = false;
    };
    const Look& look() const { return look_; }

private:
    void refreshSize();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int pixelW_ = 0, pixelH_ = 0;
    float pointScale_ = 1;  // drawable pixels per window point
    bool lookHeld_ = false;
    Look look_;
};

}  // namespace rw
