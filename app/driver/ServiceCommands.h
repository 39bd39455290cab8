#pragma once
// Driver commands of the run-long services: `ads` (the ad manager's state in one line).
#include "app/driver/CommandRegistry.h"

namespace rw {

void AddServiceCommands(CommandRegistry& commands);

}  // namespace rw
