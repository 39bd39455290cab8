#pragma once
// On the jet-ski camera: when it starts in Tutorial mode, gives the kit's follow camera this
// component's distance, height and angle and makes the level controller's JetSki its target. In the
// other modes the follow camera keeps its own settings and target.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kits/vehicles/FollowCamera.h"

namespace rw {

class BikeCameraSetting : public Component {
    RW_COMPONENT(BikeCameraSetting)
public:
    float distance = 6;  // metres behind
    float height = 2.5f; // metres above
    float angle = 10;    // degrees looking down
    Handle<FollowCamera> cameraSetting;

    void Start() override;
    void RemapReferences(const CloneMap& map) override { cameraSetting = map.Remap(cameraSetting); }
};

}  // namespace rw
