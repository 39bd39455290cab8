#pragma once
// The weapon-visibility rule of a character's held weapon. Every frame while `turned` is set, the
// MeshRenderer on its own object is shown exactly when `animator`'s current state (layer 0) carries
// the tag `tag`, and hidden otherwise. While `turned` is clear it leaves the mesh alone (HiderInTime
// clears and sets it). Without an animator or a mesh it does nothing.
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/GameObject.h"
#include "engine/visual/MeshRenderer.h"

namespace rw {

class WeaponHide : public Component {
    RW_COMPONENT(WeaponHide)
public:
    Handle<Animator> animator;
    std::string tag;
    bool turned = true;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override { animator = map.Remap(animator); }

private:
    Handle<MeshRenderer> mesh_;
};

}  // namespace rw
