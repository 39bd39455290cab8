/*
 * Emits particles at the object's pose and moves them in world space, so those in flight do not
 * follow the object. Play and Stop only switch emission. Update emits first, then ages and moves
 * every particle, new ones included, and last drops the expired.
 */
#include "engine/visual/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace rw {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    playedFor_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().position();
    Quaternion rot = transform().rotation();
    // At maxParticles the rest of the burst is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Quaternion cone = Quaternion::Euler(Random::Range(-spread, spread), Random::Range(-spread, spread), 0);
        Particle p;
        p.position = origin;
        p.velocity = rot * (cone * Vector3::forward()) * startSpeed * Random::Range(0.6f, 1.0f);
        p.lifetime = lifetime * Random::Range(0.7f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (playing_) {
        playedFor_ += dt;
        // The fraction carries over: 20 a second at 0.016 s adds 0.32 a frame, so the fourth frame
        // emits one and keeps 0.28.
        emitCarry_ += emissionRate * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (duration > 0 && playedFor_ >= duration) playing_ = false;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace rw
