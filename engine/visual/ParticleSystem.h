#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

// A CPU particle effect: bursts and continuous emission, simulated in game time.
class ParticleSystem : public Component {
    RW_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
    };
    float emissionRate = 20;  // particles per second while playing
    float duration = 1;       // seconds of emission per Play; <= 0 emits until Stop
    float lifetime = 1;       // seconds
    float startSpeed = 2;     // metres per second, in a cone around the object's forward
    float spread = 45;        // cone half-angle, degrees
    float gravity = 3;        // metres per second squared, downward
    float size = 0.1f;        // metres
    Color color = Color::white();
    bool playOnAwake = false;
    int maxParticles = 500;  // alive at once, >= 0; emission past it is dropped

    void Play();
    void Stop();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    float playedFor_ = 0;
    float emitCarry_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace rw
