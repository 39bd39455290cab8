#pragma once
// A buck's antlers, for the trophy they make: the points counted as a hunter counts them (every tine
// and each beam's tip, both sides). A doe carries none. Shown and kept, never part of the damage.
#include "engine/core/GameObject.h"

namespace rw {

class Antlers : public Component {
    RW_COMPONENT(Antlers)

public:
    int points = 8;
};

}  // namespace rw
