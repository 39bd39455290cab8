#pragma once
// What a ray or sweep struck. Handles read null once the struck object is destroyed, so a hit may be
// kept across frames.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class Collider;

struct RaycastHit {
    Handle<Collider> collider;
    Handle<GameObject> gameObject;  // the collider's object
    Vector3 point;                  // world space, metres
    Vector3 normal;                 // unit, facing back along the ray
    float distance = 0;             // metres from the origin along the ray
};

}  // namespace rw
