#pragma once
// One run of the desktop game, in the stages WindowApp::Main goes through:
//   Open       the display, the script file, the window and its GL ES 3 context, the renderer
//   Boot       the run's services and first scene (GameBoot)
//   Wire       what joins the window to the game: focus, settings, rumble, ad presses, sound, the
//              draw hook, the script commands
//   Pump       one frame's events and script commands; false once the run is to end
//   Frame      one step of the game (which draws), timed
//   SwapAndCap the finished frame shown, then the wait the frame-rate cap asks for
//   ShutDown   everything wired and booted let go; the exit status
// Open and Boot return an exit status, 0 to go on.
#include <chrono>
#include <iosfwd>
#include <optional>
#include <sstream>
#include <string>

#include "app/driver/CommandLine.h"
#include "app/driver/HeadlessDriver.h"
#include "app/window/FrameTimes.h"
#include "app/window/GameWindow.h"
#include "app/window/ScriptRunner.h"
#include "app/window/SdlAudioOutput.h"
#include "content/boot/GameBoot.h"
#include "game/progress/SettingsWatch.h"
#include "render/gles/Renderer.h"

namespace rw {

class WindowRun {
public:
    WindowRun(const CommandLine& options, std::ostream& out, std::ostream& err);
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    int Open();
    int Boot();
    void Wire();
    bool Pump();
    void Frame();
    void SwapAndCap();
    int ShutDown();

private:
    void followSettings();
    // The window where and as the player left it (or as the flags ask), and its place kept for the next start.
    void showWindow();
    void rememberWindow();
    bool lookWanted();
    // Why the game cannot start, in a message box a player without a terminal sees (not for a script).
    void tellThePlayer(const std::string& what, const std::string& driverSaid);
    std::string capture(const std::string& path);
    std::string drawStats() const;

    const CommandLine& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::chrono::steady_clock::time_point startClock_ = std::chrono::steady_clock::now();
    std::istringstream script_;
    BootOptions boot_;
    std::string env_;  // --env, or the duck lake when the gameplay scene is missing

    GameWindow window_;
    Renderer renderer_;
    std::optional<SdlAudioOutput> audio_;
    HeadlessDriver driver_;
    FrameTimes frameTimes_;
    std::optional<ScriptRunner> runner_;

    int focusId_ = 0;
    int backgroundId_ = 0;
    int storedMode_ = 0;  // the stored display mode last applied
    int shownMode_ = 0;   // the window's mode as this run last saw it
    bool vsync_ = true;
    int drawHook_ = 0;
    SettingsWatch settings_;
    int settingsCap_ = 60;  // frames a second the settings or --fps allow
    bool previewAdded_ = true;
    bool envLooking_ = true;  // the --env view holds the mouse
    bool firstFrame_ = true;
    std::chrono::steady_clock::time_point frameStart_, lastFrame_;
    double gameBefore_ = 0, realBefore_ = 0;  // the clocks as the frame began
};

}  // namespace rw
