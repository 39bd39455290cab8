/*
 * Builds a vehicle's engine sound object and keeps its pitch and volume in step with the vehicle's
 * speed. Build leaves it switched off; switching it on starts the loop, and switching it off stops
 * it.
 */
#include "content/story/EngineSound.h"

#include "content/art/SoundArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"

namespace rw {

GameObject* EngineSound::Build(GameObject* vehicle, const char* clip, float topSpeed) {
    GameObject* g = GameObject::Create("Engine", vehicle);
    auto* source = g->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = SoundArt::Get(clip);
    auto* sound = g->AddComponent<EngineSound>();
    sound->vehicle = vehicle->GetComponent<Rigidbody>();
    sound->topSpeed = topSpeed;
    g->SetActive(false);
    return g;
}

void EngineSound::OnEnable() {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) {
        source->loop = true;
        if (!source->isPlaying()) source->Play();
    }
    // Sets pitch and volume at once, so they match the present speed without waiting for the next
    // frame.
    Update();
}

void EngineSound::Update() {
    auto* source = gameObject()->GetComponent<AudioSource>();
    if (!source) return;
    Vector3 v = vehicle ? vehicle->velocity() : Vector3{};
    v.y = 0;
    // Speed over the ground only, as a fraction of topSpeed. With the default fields, 7.5 of 15
    // m/s gives 0.5, so pitch 1.25 and volume 0.575.
    const float t = Mathf::Clamp(v.magnitude() / (topSpeed > 0 ? topSpeed : 1), 0, 1);
    source->pitch = idlePitch + (topPitch - idlePitch) * t;
    source->volume = idleVolume + (topVolume - idleVolume) * t;
}

void EngineSound::OnDisable() {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Stop();
}

void EngineSound::RemapReferences(const CloneMap& map) { vehicle = map.Remap(vehicle); }

}  // namespace rw
