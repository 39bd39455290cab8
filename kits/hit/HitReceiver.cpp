/*
 * Delivers a bullet's hit to the receiver that answers for the struck object. Strike finds that
 * receiver and calls its virtual OnHit, which by default spawns the particle effect, so an
 * override keeps the effect only by calling this version or SpawnHitParticles.
 */
#include "kits/hit/HitReceiver.h"

#include "engine/core/Random.h"
#include "kits/hit/HitSound.h"

namespace rw {

GameObject* HitReceiver::rootObject() const { return root ? root.get() : gameObject(); }

bool HitReceiver::PlayHitSound(Vector3 point) const {
    if (hitSounds.empty()) return false;
    const AudioClipPtr& clip = hitSounds[Random::Range(0, static_cast<int>(hitSounds.size()))];
    return HitSound::PlayAtPoint(clip, point, hitSoundVolume) != nullptr;
}

void HitReceiver::OnHit(const RaycastHit& hit, const HitBullet& /*bullet*/) { SpawnHitParticles(hit); }

GameObject* HitReceiver::SpawnHitParticles(const RaycastHit& hit) const {
    GameObject* tmpl = hitParticles.get();
    if (!tmpl) return nullptr;
    GameObject* fx = GameObject::CreateFrom(*tmpl, hit.point, Quaternion::LookRotation(hit.normal));
    // Removal is scheduled as soon as the effect exists; a negative lifetime counts as 0.
    GameObject::Destroy(fx, particleLifetime > 0 ? particleLifetime : 0);
    return fx;
}

bool HitReceiver::Strike(const RaycastHit& hit, const HitBullet& bullet) {
    GameObject* struck = hit.gameObject.get();
    if (!struck) return false;
    HitReceiver* receiver = struck->GetComponentInParent<HitReceiver>();
    if (!receiver) return false;
    receiver->OnHit(hit, bullet);
    return true;
}

}  // namespace rw
