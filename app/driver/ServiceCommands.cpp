#include "app/driver/ServiceCommands.h"

#include "game/services/AdsManagerCustom.h"

namespace rw {

void AddServiceCommands(CommandRegistry& c) {
    c.Add("ads", "ads", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("ads");
        // StateLine starts with "ads"; the reply carries the rest.
        std::string line = AdsManagerCustom::StateLine();
        if (line.rfind("ads ", 0) == 0) line.erase(0, 4);
        return DriverReply::Ok(line);
    });
}

}  // namespace rw
