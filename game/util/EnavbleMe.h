#pragma once
// Once, when its object is first loaded (Awake, before any Start): switches `Object` on.
#include "engine/core/GameObject.h"

namespace rw {

class EnavbleMe : public Component {
    RW_COMPONENT(EnavbleMe)
public:
    Handle<GameObject> Object;

    void Awake() override;
    void RemapReferences(const CloneMap& map) override { Object = map.Remap(Object); }
};

}  // namespace rw
