#pragma once
// The driver's commands by name. Each subsystem that the driver can steer adds its own commands here
// (scene, control and query commands come with their subsystems); the reply grammar stays the same.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/driver/DriverCommand.h"
#include "app/driver/DriverReply.h"

namespace rw {

class CommandRegistry {
public:
    using Handler = std::function<DriverReply(const DriverCommand&)>;

    // `usage` is the command with its arguments, e.g. "frames N"; shown in errors and by `help`.
    // Adding a name twice is a programmer mistake (asserted).
    void Add(const std::string& name, std::string usage, Handler handler);
    bool Has(const std::string& name) const;

    // Runs the command's handler; an unknown name is an error reply. A handler that throws gives an
    // error reply with the exception's text, so a script never ends in a crash.
    DriverReply Execute(const DriverCommand& command) const;

    // "error: usage: frames N" for the named command.
    DriverReply UsageError(const std::string& name) const;
    // Every usage line, sorted by name.
    std::vector<std::string> Usages() const;

private:
    struct Entry {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Entry> commands_;
};

}  // namespace rw
