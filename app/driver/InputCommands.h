#pragma once
// Driver commands for the named controls, fed through the script source of Input (held until
// changed; they take effect in the next frame's Input phase):
//   press NAME          the button is held
//   release NAME        the button is let go
//   axis NAME VALUE     the axis reads VALUE (0 withdraws it)
//   focused [list]      the control the keyboard's and pad's focus is on ("none"), or every one it
//                       can reach now, in reading order
// A name with spaces is written in double quotes: press "Throw Grenade".
#include "app/driver/CommandRegistry.h"

namespace rw {

void AddInputCommands(CommandRegistry& commands);

}  // namespace rw
