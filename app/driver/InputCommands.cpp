/*
 * Lets a script work the game's controls by name and ask where the interface focus is. The
 * handlers check their arguments and pass them to Input or UiFocus without running a frame, so a
 * script follows `press` with something like `frames 1` before the game can react.
 */
#include "app/driver/InputCommands.h"

#include "app/driver/DriverText.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFocus.h"

namespace rw {

void AddInputCommands(CommandRegistry& c) {
    c.Add("press", "press NAME", [&c](const DriverCommand& cmd) {
        // The count alone would let an empty name through.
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
        std::optional<float> v = DriverText::ParseFloat(cmd.arg(1));
        // A bad number gets its own message, while a wrong count or empty name gets the usage.
        if (!v) return DriverReply::Error("axis: not a finite number: \"" + cmd.arg(1) + "\"");
        Input::SetScriptAxis(cmd.arg(0), *v);
        return DriverReply::Ok();
    });
    // The keyboard's and pad's focus: what it is on, or every control it can reach now.
    c.Add("focused", "focused [list]", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() > 1 || (cmd.argCount() == 1 && cmd.arg(0) != "list")) return c.UsageError("focused");
        if (cmd.argCount() == 0) {
            Selectable* s = UiFocus::focused();
            return DriverReply::Ok(s ? s->gameObject()->name() : std::string("none"));
        }
        std::string names;
        // The separator goes in front of each name after the first, which leaves no trailing
        // blank.
        for (Selectable* s : UiFocus::Reachable()) names += (names.empty() ? "" : " ") + s->gameObject()->name();
        return DriverReply::Ok(names);
    });
}

}  // namespace rw
