#pragma once
// Arms another trigger: whenever any collider enters this one, `triggerToActivate` is enabled.
// Nothing here ever disables it.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"

namespace rw {

class EdgeClimbTriggerActivate : public Component {
    RW_COMPONENT(EdgeClimbTriggerActivate)
public:
    Handle<BoxCollider> triggerToActivate;

    void OnTriggerEnter(Collider& other) override;
    void RemapReferences(const CloneMap& map) override { triggerToActivate = map.Remap(triggerToActivate); }
};

}  // namespace rw
