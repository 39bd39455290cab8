#pragma once
// The running engine of a vehicle: a looping clip on this object's AudioSource whose pitch and
// loudness rise with the vehicle's speed, from `idlePitch` / `idleVolume` at a standstill to
// `topPitch` / `topVolume` at `topSpeed`. It plays while its object is on (the vehicle's parts
// switched on while it is in use) and stops with it. Units: m/s. Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class Rigidbody;

class EngineSound : public Component {
    RW_COMPONENT(EngineSound)
public:
    Handle<Rigidbody> vehicle;
    float topSpeed = 15;  // m/s, > 0
    float idlePitch = 0.8f, topPitch = 1.7f;
    float idleVolume = 0.35f, topVolume = 0.8f;

    // The vehicle's "Engine" child running the SoundArt clip `clip`, switched off until the ride's
    // parts are switched on.
    static GameObject* Build(GameObject* vehicle, const char* clip, float topSpeed);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
