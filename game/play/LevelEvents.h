#pragma once
// The analytics events of a level's start and end, by mode; out-of-range modes give "".
#include <string>

namespace rw {

class LevelEvents {
public:
    static std::string StartName(int mode, int level);
    static std::string EndName(int mode, int level, bool completedLevel);
    // Both analytics services, as every level event is sent; nothing for "".
    static void Send(const std::string& name);
};

}  // namespace rw
