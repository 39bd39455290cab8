#pragma once
// app/window, the public face: the desktop game. Main goes through the stages of a WindowRun: open the
// window, boot the run (GameBoot), wire the window to the game, then per frame the pump (events,
// script step), the frame (Runtime::Frame, which draws in its Draw phase) and the swap and cap (the
// --fps value, default 60; 30 while the game is paused), and at the end the shut-down.
//
// --script FILE runs in the window too, with the driver's commands; `frames N` and `seconds S` wait
// that many window frames or game seconds, and script runs step the game by the fixed 1/60 s frame
// so they repeat exactly. The window adds `screenshot FILE` (a PNG of the current frame). Replies go
// to standard output as the headless driver writes them.
//
// Without a display: one line on `err` suggesting xvfb-run or --headless, exit status 2.
#include <functional>
#include <iosfwd>
#include <string>

#include "app/driver/CommandLine.h"
#include "app/driver/CommandRegistry.h"

namespace rw {

class GameWindow;

class WindowApp {
public:
    static int Main(const CommandLine& options, std::ostream& out, std::ostream& err);
    // The flags and every script command, the window's included.
    static void PrintHelp(std::ostream& out);
    // Adds the window's own commands: `screenshot FILE` (`capture` writes the current frame to a file
    // and returns an error message, empty on success) and `drawstats` (the renderer's last frame:
    // draw calls, renderers, batches, camera) and `framestats` (frame times since the last call).
    static void AddWindowCommands(CommandRegistry& commands, std::function<std::string(const std::string&)> capture,
                                  std::function<std::string()> stats, std::function<std::string()> frames);
    // Adds the pointer's commands, which go through the window's event queue: `mouse`, `tap`, `where`.
    static void AddPointerCommands(CommandRegistry& commands, GameWindow& window);
};

}  // namespace rw
