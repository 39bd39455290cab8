#pragma once
// Moves the player's capsule (a CapsuleCollider on the same object, upright, kinematic body) over
// the level at each fixed step: walks, sprints, crouches and jumps from the player's FpsInput,
// slides along walls and walkable slopes, falls under gravity, and will not climb slopes steeper
// than `slopeLimit` or step onto water deeper than `wadeDepth` (surfaces tagged "Water").
// Directions follow the yaw of `view` (the camera); without one, the object's own.
// Units: metres, metres per second, degrees; the object's position is the capsule's bottom.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "kits/fps/FpsInput.h"

namespace rw {

class FpsPlayer;

class FpsWalker : public Component {
    RW_COMPONENT(FpsWalker)

public:
    Handle<FpsInput> input;
    Handle<GameObject> view;
    float walkSpeed = 4;        // metres per second, >= 0
    float sprintSpeed = 7;      // metres per second, forward only
    float crouchSpeed = 2;      // metres per second, >= 0
    float jumpSpeed = 5;        // metres per second upward at take-off
    float gravity = 20;         // m/s^2 while airborne (snappier than 9.81 for a walker)
    float slopeLimit = 45;      // steepest walkable ground, degrees
    float stepDown = 0.3f;      // metres: how far it follows ground that drops away while walking
    float stepUp = 0.05f;       // metres: how high a stride on the ground clears what the feet touch
    float standHeight = 1.8f;   // metres, capsule height standing, > crouchHeight
    float crouchHeight = 1.0f;  // metres, capsule height crouched, > 0
    float eyeStand = 1.6f;      // metres, camera height above the feet standing
    float eyeCrouch = 0.9f;     // metres, camera height above the feet crouched
    float wadeDepth = 0.6f;     // metres: deepest water it walks into
    uint32_t collideMask = 0xFFFFFFFFu;

    bool isGrounded() const { return grounded_; }
    bool isCrouched() const { return crouched_; }
    Vector3 velocity() const { return velocity_; }
    // Drops all motion (after a teleport).
    void Stop() { velocity_ = {}; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override {
        input = map.Remap(input);
        view = map.Remap(view);
    }

private:
    struct Sweep {
        bool hit = false;
        Vector3 normal;
    };
    Vector3 moveAndSlide(Vector3 position, Vector3 delta, bool horizontal, Sweep& last);
    bool sweep(Vector3 position, Vector3 direction, float distance, float& travel, Vector3& normal) const;
    bool waterTooDeep(Vector3 feet) const;
    bool roomToStand(Vector3 position) const;
    void setCrouched(bool crouched);

    Handle<CapsuleCollider> capsule_;
    Vector3 velocity_;
    bool grounded_ = false;
    bool crouched_ = false;
    bool jumpQueued_ = false;  // a press seen in a frame with no fixed step is kept for the next
};

}  // namespace rw
