#pragma once
// Spawns birds from a template and flies them as a flock inside a box around its own object
// (separation, alignment, cohesion over a spatial grid, so a frame costs linear time in the birds).
// Birds are children of this object: destroying it removes the whole flock.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace rw {

class FlockMember;

class FlockController : public Component {
    RW_COMPONENT(FlockController)
public:
    Handle<GameObject> birdTemplate;         // copied per bird; gets a FlockMember if it has none
    int childAmount = 20;                     // birds spawned at start
    Vector3 roamingArea{40, 6, 40};           // half-extents of the flight box, metres (local)
    Vector3 areaOffset{0, 0, 0};              // centre of the box relative to this object
    float minSpeed = 5, maxSpeed = 9;         // metres per second
    float neighbourRadius = 4;                // metres
    float separationDistance = 1.5f;          // metres
    float separationWeight = 4, alignmentWeight = 1, cohesionWeight = 0.6f, wanderWeight = 1.2f;
    float landingSpeed = 6;                   // metres per second toward a spot
    int maxNeighbours = 6;                    // neighbours considered per bird, for a steady cost

    // Adds `count` birds now.
    void AddChild(int count);
    int memberCount() const { return static_cast<int>(members_.size()); }
    const std::vector<FlockMember*>& members() const { return members_; }
    // Flying members, nearest first to a world point, for landing spots.
    FlockMember* NearestFlying(Vector3 worldPoint) const;

    void Start() override;
    void Update() override;
    // Advances the simulation by `dt` seconds (Update calls this with the frame's game time).
    void Step(float dt);

private:
    friend class FlockMember;
    void add(FlockMember* m);
    void remove(FlockMember* m);
    Vector3 randomPointInArea() const;
    void simulateFlying(float dt);
    void buildGrid();
    float cellSize() const { return 2.0f * neighbourRadius; }

    std::vector<FlockMember*> members_;  // kept exact by FlockMember Awake/OnDestroy
    bool spawned_ = false;
    // Spatial grid scratch, reused every frame.
    std::vector<int> cellStart_, cellCount_, order_, slotOf_, flyingIdx_;
    std::vector<uint32_t> bucketOf_;
    std::vector<Vector3> sortedPos_, sortedVel_;
    uint32_t bucketMask_ = 0;
};

}  // namespace rw
