/*
 * Maps command names to handlers and turns what goes wrong in a lookup or a handler into an error
 * reply. Commands are added first; Execute then finds the handler by the first word of each line.
 * The map keeps names sorted, which gives Usages its order.
 */
#include "app/driver/CommandRegistry.h"

#include <cassert>
#include <exception>

namespace rw {

void CommandRegistry::Add(const std::string& name, std::string usage, Handler handler) {
    assert(handler && "CommandRegistry::Add: empty handler");
    // The emplace stays outside the assert so that it still runs when asserts are compiled out. A
    // duplicate name then leaves the first entry in place.
    bool added = commands_.emplace(name, Entry{std::move(usage), std::move(handler)}).second;
    assert(added && "CommandRegistry::Add: command added twice");
    (void)added;
}

bool CommandRegistry::Has(const std::string& name) const { return commands_.count(name) != 0; }

DriverReply CommandRegistry::Execute(const DriverCommand& command) const {
    auto it = commands_.find(command.name());
    if (it == commands_.end()) return DriverReply::Error("unknown command: " + command.name());
    try {
        return it->second.handler(command);
    } catch (const std::exception& e) {
        return DriverReply::Error(command.name() + ": " + e.what());
    }
}

DriverReply CommandRegistry::UsageError(const std::string& name) const {
    auto it = commands_.find(name);
    return DriverReply::Error("usage: " + (it == commands_.end() ? name : it->second.usage));
}

std::vector<std::string> CommandRegistry::Usages() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : commands_) out.push_back(entry.usage);
    return out;
}

}  // namespace rw
