/*
 * Sorts a hit point into a body zone by its coordinates as fractions of the body's size; a size of
 * zero or less gives Body.
 */
#include "game/field/HitZones.h"

#include <cmath>

namespace rw {

HitZone HitZones::Deer(Vector3 local, float radius, float height) {
    if (height <= 0 || radius <= 0) return HitZone::Body;
    const float up = local.y / height;
    const float front = local.z / radius;
    if (up < 0.35f) return HitZone::Legs;
    // At height 1.5 and radius 0.4, y = 1.0 and z = 0.2 give 0.67 and 0.5: Neck.
    if (front > 0.3f && up >= 0.8f) return HitZone::Head;
    if (front > 0.3f && up >= 0.6f) return HitZone::Neck;
    if (front > 0 && up < 0.6f) return HitZone::HeartLungs;
    return HitZone::Body;
}

HitZone HitZones::Bird(Vector3 local, float radius) {
    if (radius <= 0) return HitZone::Body;
    return std::abs(local.x) > 0.45f * radius ? HitZone::Wing : HitZone::Body;
}

}  // namespace rw
