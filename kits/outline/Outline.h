#pragma once
// kits/outline, the public face: a highlight drawn around an object's meshes (its own and its
// children's) while the component is enabled and its object active. Game code only switches it on and
// off; the renderer reads colour and width each frame.
#include "engine/core/GameObject.h"

namespace rw {

class Outline : public Component {
    RW_COMPONENT(Outline)
public:
    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    float width = 2;  // screen pixels at 1080 lines of height, [0, 10]
    // Whether the renderer should draw it this frame.
    bool visible() const { return isActiveAndEnabled() && width > 0 && color.a > 0; }
};

}  // namespace rw
