/*
 * Derives the offset from total game time instead of adding per frame: at speed 0.5, 3 seconds
 * give 1.5.
 */
#include "game/util/OffsetMover.h"

#include "engine/core/Time.h"

namespace rw {

void OffsetMover::Start() { renderer_ = gameObject()->GetComponent<MeshRenderer>(); }

void OffsetMover::Update() {
    if (renderer_) renderer_->material.textureOffset = {Time::time() * scrollSpeed, 0};
}

}  // namespace rw
