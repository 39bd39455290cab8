/*
 * Counts down hit points and, on the hit that uses them up, runs the break once and starts a
 * routine that removes the object later.
 */
#include "kits/fps/Breakable.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"

namespace rw {

bool Breakable::ApplyDamage(float damage) {
    hitPoints -= damage;
    // Hits after the break still lower hitPoints but return false.
    if (hitPoints > 0 || broken_) return false;
    // Marked first, so a listener that deals damage again cannot break it twice.
    broken_ = true;
    // Iterating over a copy lets a listener change onBreak without upsetting the loop.
    auto listeners = onBreak;
    for (auto& fn : listeners)
        if (fn) fn();
    if (ParticleSystem* fx = breakEffect.get()) fx->Emit(static_cast<int>(std::lround(fx->emissionRate)));
    AudioSource* src = audioSource ? audioSource.get() : gameObject()->GetComponent<AudioSource>();
    if (src) {
        src->pitch = Random::Range(0.95f, 1.0f) * Time::timeScale();
        if (breakSound) src->PlayOneShot(breakSound);
        else
            src->Play();
    }
    for (MeshRenderer* m : gameObject()->GetComponentsInChildren<MeshRenderer>()) m->SetEnabled(false);
    for (Collider* c : gameObject()->GetComponents<Collider>()) c->SetEnabled(false);
    StartRoutine(removeWhenFaded());
    return true;
}

Routine Breakable::removeWhenFaded() {
    while (breakEffect && breakEffect->isAlive()) co_await NextFrame();
    // Reached at once when there is no effect; otherwise the hidden object stays until its
    // particles are gone.
    GameObject::Destroy(gameObject());
}

}  // namespace rw
