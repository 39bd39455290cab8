/*
 * Adds the commands that feed scripted buttons and axes to Input. The handlers check their words
 * first and change Input only when these are good; they keep a reference to the registry, which
 * must outlive them.
 */
#include "app/driver/InputCommands.h"

#include "app/driver/DriverText.h"
#include "engine/input/Input.h"

namespace rw {

void AddInputCommands(CommandRegistry& c) {
    c.Add("press", "press NAME", [&c](const DriverCommand& cmd) {
        // `press ""` has one argument, but an empty one, so it needs its own test.
        if (cmd.argCount() != 1 || cmd.arg(0).empty()) return c.UsageError("press");
        Input::Press(cmd.arg(0));
        return DriverReply::Ok();
    });
    c.Add("release", "release NAME", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1 || cmd.arg(0).empty()) return c.UsageError("release");
        Input::Release(cmd.arg(0));
        return DriverReply::Ok();
    });
    c.Add("axis", "axis NAME VALUE", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 2 || cmd.arg(0).empty()) return c.UsageError("axis");
        // Text such as `1x` or `inf` is refused here and leaves the axis as it was.
        std::optional<float> v = DriverText::ParseFloat(cmd.arg(1));
        if (!v) return DriverReply::Error("axis: not a finite number: \"" + cmd.arg(1) + "\"");
        Input::SetScriptAxis(cmd.arg(0), *v);
        return DriverReply::Ok();
    });
}

}  // namespace rw
