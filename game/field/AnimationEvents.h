#pragma once
// Target of an animation event on its object's own clip: De_ActiveObject logs "Off" and switches
// the object off (a prop that leaves the scene when its animation says so).
#include "engine/core/GameObject.h"

namespace rw {

class AnimationEvents : public Component {
    RW_COMPONENT(AnimationEvents)
public:
    void De_ActiveObject();
};

}  // namespace rw
