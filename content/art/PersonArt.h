#pragma once
// The people: the father, the friend and the player as the cut-scenes show them (standing on the
// origin, facing +Z), and the player's own hands, which sit in the camera's space (metres in front
// of the eye, +Z forward, Y up).
#include <memory>
#include <string_view>

#include "engine/visual/Mesh.h"

namespace rw {

class PersonArt {
public:
    // who: "Father", "Friend" or "Player". Poses: "idle" (default), "walk", "sit" (in a boat or car),
    // "drive" (seated, hands on the wheel), "talk", "listen", "jump" (for joy).
    static std::shared_ptr<Mesh> Person(std::string_view who, std::string_view pose, float phase);
    // Both forearms and gloved hands holding catalogue weapon `weaponIndex` (in [0, 10)) in the
    // weapon's own frame: a long gun by its grip and fore-end, a handgun in two hands.
    // `arm`: both, or one alone (the right on the grip, the left on the fore-end or wrapping the
    // right on a handgun), for a hand that moves on its own as it works the gun.
    enum class Arm { Both, Right, Left };
    static std::shared_ptr<Mesh> Hands(int weaponIndex, Arm arm = Arm::Both);
    // The hands round a long gun.
    static std::shared_ptr<Mesh> Hands();
};

}  // namespace rw
