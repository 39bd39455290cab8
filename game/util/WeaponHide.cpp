/*
 * Sets the mesh's visibility from the animator's current tag; the mesh is looked up once, in
 * Start.
 */
#include "game/util/WeaponHide.h"

namespace rw {

void WeaponHide::Start() { mesh_ = gameObject()->GetComponent<MeshRenderer>(); }

void WeaponHide::Update() {
    if (!turned || !animator || !mesh_) return;
    mesh_->SetEnabled(animator->GetCurrentAnimatorStateInfo(0).IsTag(tag));
}

}  // namespace rw
