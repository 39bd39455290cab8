/*
 * Adds a sound at the struck point to both hit routes; only the bullet route continues into the
 * base class.
 */
#include "game/field/Hit_Body.h"

#include "engine/core/Log.h"

namespace rw {

void Hit_Body::AnimalDamage(const RaycastHit& hit, FpsWeapon& /*weapon*/) {
    PlayHitSound(hit.point);
    Log::Trace("ANIMAL DAMAGE FUNCTION");
}

void Hit_Body::OnHit(const RaycastHit& hit, const HitBullet& bullet) {
    PlayHitSound(hit.point);
    HitReceiver::OnHit(hit, bullet);
}

}  // namespace rw
