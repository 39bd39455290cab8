#pragma once
// On a Birds Hunting level object: when it starts, puts the boat at the ride's start and hands the
// player over to the boat ride. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class Third_ModeLevelScript : public Component {
    RW_COMPONENT(Third_ModeLevelScript)

public:
    Handle<GameObject> Boatpos;  // where the boat ride starts, position and rotation

    void Start() override;
};

}  // namespace rw
