#include "game/field/WeaponWheel.h"

#include <cmath>

namespace rw {

int WeaponWheel::SlotAt(Vector2 aim) {
    if (aim.magnitude() < kReach) return 0;
    // Clockwise from straight up, each sector centred on its slot's direction.
    float degrees = std::atan2(aim.x, aim.y) * kRad2Deg;
    if (degrees < 0) degrees += 360;
    constexpr float kSector = 360.0f / kSlots;
    const int sector = static_cast<int>(std::floor((degrees + kSector / 2) / kSector)) % kSlots;
    return sector + 1;
}

int WeaponWheel::Update(bool held, Vector2 stick, Vector2 mouse) {
    if (!held) {
        const int picked = open_ ? pointed_ : 0;
        Close();
        return picked;
    }
    if (!open_) {
        open_ = true;
        pointed_ = 0;
        mouseAim_ = {};
    }
    mouseAim_ += mouse;
    if (mouseAim_.magnitude() > 1) mouseAim_ = mouseAim_.normalized();
    // The stick, pushed, says where; left alone, the mouse does; neither, the last choice stands.
    if (const int s = SlotAt(stick)) {
        pointed_ = s;
        mouseAim_ = {};
    } else if (const int m = SlotAt(mouseAim_)) {
        pointed_ = m;
    }
    return 0;
}

void WeaponWheel::Close() {
    open_ = false;
    pointed_ = 0;
    mouseAim_ = {};
}

}  // namespace rw
