#pragma once
// The health of anything the player can shoot: ducks and other birds of the flocks, and deer. Each
// kind of quarry, named where it is built, has its own death: a bird falls (it leaves its flock,
// gets a Rigidbody, is marked DeadDuck) and reports the kill; a deer dies through its
// DeerCustomAi_Script (required beside it), and the level's last deer through the slow-motion bullet
// shot (Detected). Lives on the object whose collider shots strike (the quarry layer).
// Main thread; waits in game seconds.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace rw {

class DuckHealthDamge : public Component {
    RW_COMPONENT(DuckHealthDamge)

public:
    static constexpr float kSlowMotionLead = 2;  // seconds from the killing shot to the bullet
    static constexpr float kBulletFlight = 5;    // seconds the slow-motion bullet travels
    static constexpr float kBodyGrowth = 2;      // capsule radius and height factor for that bullet

    enum class Kind { Bird, Deer };
    Kind kind = Kind::Bird;  // set by whoever builds the quarry

    float MaxHealth = 100;       // health at start
    float Current_Health = 100;  // set to MaxHealth at start; may go below 0
    AudioClipPtr DeadSound;      // played once on the object's AudioSource at death; may be null
    AudioClipPtr SplashSound;    // played once when the dead bird first strikes water; may be null

    // Damage in health points, >= 0.
    void getHit(float Damage);
    // Deer only (nothing on any other object): the ordinary death, and the slow-motion one.
    void normalDead();
    void deerDead();
    Routine Detected();

    // Set when a bird dies; never for deer.
    bool IsDead() const { return isDead; }

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void playDeadSound();
    // The deaths, one per kind.
    void birdKilled();
    void deerKilled();
    bool splashed_ = false;
    bool isDead = false;
    bool slowMotionShot = false;  // a deer's Detected has started; later hits change nothing
};

}  // namespace rw
