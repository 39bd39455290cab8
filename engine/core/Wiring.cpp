#include "engine/core/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rw {

bool Wiring::Require(const Component& component, bool present, std::string_view what) {
    if (present) return true;
    const GameObject* g = component.gameObject();
    const std::string line = (g ? g->path() : std::string("?")) + ": " + component.typeName() + " needs " +
                             std::string(what);
    Log::Error(line);
#ifndef NDEBUG
    // Standard error even where the log is quiet: this is the last thing the run says.
    std::fprintf(stderr, "wiring: %s\n", line.c_str());
    std::abort();
#endif
    return false;
}

}  // namespace rw
