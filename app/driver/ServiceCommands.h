#pragma once
// Driver commands of the run-long services: `ads` (the ad manager's state in one line) and `clock`
// (the device's date and time the game sees: read, set or shift).
#include "app/driver/CommandRegistry.h"

namespace rw {

void AddServiceCommands(CommandRegistry& commands);

}  // namespace rw
