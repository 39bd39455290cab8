#pragma once
// A bullet as a receiver sees it when it strikes.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

struct HitBullet {
    Vector3 direction = Vector3::forward();  // unit, world space, the way the bullet travelled
    float damage = 0;                        // hit points, >= 0
    Handle<GameObject> shooter;              // may be null
};

}  // namespace rw
