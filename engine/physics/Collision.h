#pragma once
// A contact as one of its two objects sees it, passed to OnCollisionEnter / OnCollisionExit.
// `collider` and `gameObject` are the other side. Exit messages carry no contact point.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class Collider;
class Rigidbody;

struct Collision {
    Handle<Collider> collider;
    Handle<GameObject> gameObject;
    Handle<Rigidbody> rigidbody;   // the other side's body, if it has one
    Vector3 point;                 // world space, metres
    Vector3 normal;                // unit, from the other collider toward this one
    Vector3 relativeVelocity;      // this object's velocity minus the other's, m/s
};

}  // namespace rw
