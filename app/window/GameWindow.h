#pragma once
// The desktop window: SDL2, landscape, resizable, high-DPI aware, with an OpenGL ES 3.0 context.
// F11 toggles full screen. The event pump hands keyboard, mouse, touch and gamepads to DesktopInput
// (named controls and interface pointers), focus changes to AppFocus (and lets go of everything
// held), and keeps the canvas screen size. Gamepads are opened as they are plugged in.
// The window opens hidden and shows at Show, once the stored settings can say where and how; it
// keeps where it was as a window (placement) for the next start, whatever mode it is in now.
// On an X server, a connection lost while the game runs ends the run at once, with a line saying so
// and kDisplayLostStatus: Xlib would otherwise end the process from inside the call that noticed it,
// with every object still in use and the threads still running while the statics are torn down.
// Nothing is lost: every setting and record is durable when written.
#include <string>

#include "render/input/DesktopInput.h"

struct SDL_Window;

namespace rw {

class GameWindow {
public:
    struct Options {
        int width = 1280, height = 720;  // window points
        bool vsync = true;
    };
    // How the window covers the screen; the numbers are the stored "DisplayMode" values.
    enum Mode { Windowed = 0, FullScreen = 1, Borderless = 2 };
    // Where a window in Windowed mode is: window points, on SDL's display `display`.
    struct Placement {
        int x = 0, y = 0;
        bool centred = true;  // x and y unused: the middle of `display`
        int width = 1280, height = 720;
        int display = 0;
    };

    static constexpr int kDisplayLostStatus = 3;  // the exit status of a run whose display went

    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // True when a display can be opened at all (checked before anything else starts).
    static bool DisplayAvailable(std::string& why);
    // False, with a log line, when the window or the GL ES 3.0 context cannot be made; then failure()
    // says why and noGles3() whether it was the context.
    bool Open(const Options& options);
    const std::string& failure() const { return failure_; }
    bool noGles3() const { return noGles3_; }
    // A message box for a player who started the game from a menu and sees no terminal; false when
    // none could be shown. It waits until the player closes it.
    bool TellThePlayer(const std::string& title, const std::string& text);

    // Handles pending events. False once the window was asked to close.
    bool Pump();
    void Swap();
    // F11: a window goes borderless over its display (or full screen if that was chosen last), and back.
    void ToggleFullscreen();

    // Puts the window where `placement` says (a place off every display now connected is centred on
    // the first), in `mode`, and shows it.
    void Show(const Placement& placement, int mode);
    void SetMode(int mode);
    int mode() const { return mode_; }
    // False, with a log line, when the driver cannot change the swap interval.
    bool SetVsync(bool on);
    // Where the window was last while in Windowed mode.
    const Placement& placement() const { return windowed_; }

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
    void notePlacement();
    void setIcon();
    std::string failure_;
    bool noGles3_ = false;
    void placeWindowed();
    SDL_Window* window_ = nullptr;
    int mode_ = Windowed;
    int lastFull_ = Borderless;  // what F11 goes to
    Placement windowed_;
    void* context_ = nullptr;
    int pixelW_ = 0, pixelH_ = 0;
    float pointScale_ = 1;  // drawable pixels per window point
    bool relative_ = false;
    int mouseX_ = 0, mouseY_ = 0;  // last scripted position
    DesktopInput input_;
    Look look_;
};

}  // namespace rw
