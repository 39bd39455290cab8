#pragma once
// Something a shot can break (the bottles): hit points drop by the damage of each hit; the first time
// they reach 0 or less it breaks once: the break listeners run, the break particles burst, the sound
// plays at a pitch drawn in [0.95, 1.0] times the time scale, every mesh renderer below it is hidden
// and every collider on it disabled, and the object is removed once the burst has faded.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/visual/ParticleSystem.h"

namespace rw {

class Breakable : public Component {
    RW_COMPONENT(Breakable)

public:
    float hitPoints = 150;                       // damage it takes before it breaks (weapon damage units), > 0
    Handle<ParticleSystem> breakEffect;          // may be null
    Handle<AudioSource> audioSource;             // null: the object's own, if any
    AudioClipPtr breakSound;                     // null: the source's clip
    std::vector<std::function<void()>> onBreak;  // run once, in order, when it breaks

    // Damage in hit points (>= 0). Returns true when this hit broke it.
    bool ApplyDamage(float damage);
    bool isBroken() const { return broken_; }

    void RemapReferences(const CloneMap& map) override {
        breakEffect = map.Remap(breakEffect);
        audioSource = map.Remap(audioSource);
    }

private:
    Routine removeWhenFaded();
    bool broken_ = false;
};

}  // namespace rw
