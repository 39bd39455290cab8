#pragma once
// Marks a shot bird lying in the world; added when the bird dies. The dog looks for these.
#include "engine/core/GameObject.h"

namespace rw {

class DeadDuck : public Component {
    RW_COMPONENT(DeadDuck)
};

}  // namespace rw
