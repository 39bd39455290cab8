#pragma once
// What this process holds in memory, as the system counts it.

namespace rw {

class ProcessMemory {
public:
    // Resident set in megabytes (MiB); 0 where the system does not say.
    static double ResidentMegabytes();
};

}  // namespace rw
