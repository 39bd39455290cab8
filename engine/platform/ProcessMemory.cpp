/*
 * Scans /proc/self/status for the VmRSS line, whose kB figure becomes MiB; an unreadable file
 * gives 0.
 */
#include "engine/platform/ProcessMemory.h"

#include <fstream>
#include <string>

namespace rw {

double ProcessMemory::ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace rw
