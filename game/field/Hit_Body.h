#pragma once
// The body of an animal as a hit receiver: plays one of the receiver's hit sounds where a shot
// struck. `root` is the animal's root object (the level controller's Enemy after a body hit).
#include "kits/hit/HitReceiver.h"

namespace rw {

class FpsWeapon;

class Hit_Body : public HitReceiver {
    RW_COMPONENT(Hit_Body)

public:
    // From the weapon's hit handling: the hit sound only; it deals no damage.
    void AnimalDamage(const RaycastHit& hit, FpsWeapon& weapon);
    // From the hit kit's bullets: the hit sound, then the kit's standard effects.
    void OnHit(const RaycastHit& hit, const HitBullet& bullet) override;
};

}  // namespace rw
