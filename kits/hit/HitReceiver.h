#pragma once
// Put on an object bullets can strike. The kit's bullets deliver their hits through Strike, which
// finds the receiver on the struck object or its nearest parent and calls OnHit. The standard
// behaviour (this class's OnHit) spawns the hit particles at the hit point facing back along the
// surface normal; subclasses add their own reaction and call it. Sounds are not played by the
// standard behaviour: a receiver picks when, with PlayHitSound.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "kits/hit/HitBullet.h"

namespace rw {

class HitReceiver : public Component {
    RW_COMPONENT(HitReceiver)

public:
    Handle<GameObject> root;              // the whole thing this part belongs to; null: this object
    std::vector<AudioClipPtr> hitSounds;  // one is picked at random per sound; may be empty
    float hitSoundVolume = 1;             // [0, 1]
    Handle<GameObject> hitParticles;      // template spawned at the hit point; may be null
    float particleLifetime = 2;           // seconds of game time before a spawned effect goes, > 0

    // The root object, or this receiver's own object when none is set.
    GameObject* rootObject() const;

    // Plays one of `hitSounds` at `point` (world metres). Returns false when there is none to play.
    bool PlayHitSound(Vector3 point) const;
    // The standard reaction: hit particles at the hit point.
    virtual void OnHit(const RaycastHit& hit, const HitBullet& bullet);

    // Hands a bullet's hit to the receiver on the struck object or its nearest parent. Returns false
    // when there is none (or the struck object is gone).
    static bool Strike(const RaycastHit& hit, const HitBullet& bullet);

    void RemapReferences(const CloneMap& map) override { root = map.Remap(root); }

protected:
    GameObject* SpawnHitParticles(const RaycastHit& hit) const;
};

}  // namespace rw
