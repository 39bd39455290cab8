#pragma once
// Scrolls the texture of the MeshRenderer on its own object horizontally: every frame the material's
// offset is (game time × `scrollSpeed`, 0), in texture widths. The renderer's material is its own
// copy, so other objects with the same look do not scroll.
#include "engine/core/GameObject.h"
#include "engine/visual/MeshRenderer.h"

namespace rw {

class OffsetMover : public Component {
    RW_COMPONENT(OffsetMover)
public:
    float scrollSpeed = 0.5f;  // texture widths per second of game time

    void Start() override;
    void Update() override;

private:
    Handle<MeshRenderer> renderer_;
};

}  // namespace rw
