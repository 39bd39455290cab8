#pragma once
// Stages a cut-scene where the player stands: on switching on, its object goes to the anchor's feet,
// turned to the anchor's heading, so the figures and the camera path (authored around the origin,
// the camera behind looking forward) play on the spot the level ended at, not wherever the scene
// was built. With no anchor the object stays put.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class CutSceneSpot : public Component {
    RW_COMPONENT(CutSceneSpot)
public:
    Handle<GameObject> anchor;

    void OnEnable() override;
};

}  // namespace rw
