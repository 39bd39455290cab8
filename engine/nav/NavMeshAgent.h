#pragma once
// Walks its object along paths on the active NavMesh. Each Update moves it by game time (so it holds
// while the time scale is 0), turns it toward its motion and keeps it on the mesh surface. Metres,
// seconds of game time, degrees; the object's position is the agent's feet. Paths are planned at once
// when asked for, so there is no pending state.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class dtPathCorridor;

namespace rw {

class NavMesh;

class NavMeshAgent : public Component {
    RW_COMPONENT(NavMeshAgent)
public:
    NavMeshAgent();
    // A copy takes the settings, not the path: it is placed afresh on the mesh.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // Plans a path to the point on the mesh nearest `target` (within NavMesh::kEndSearchExtent), or,
    // when that cannot be reached, to the nearest reachable point. Returns false and logs a line when
    // the agent is off the mesh or nothing is near the target; the agent then has no path.
    bool SetDestination(Vector3 target);
    // Where the agent is heading: the planned end on the mesh, or the requested target when planning
    // failed. Its own position before any destination is set.
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Forgets the path; the agent stands still.
    void ResetPath();

    // A stopped agent halts at once and keeps its path; Resume walks on along it.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    void Stop() { SetIsStopped(true); }
    void Resume() { SetIsStopped(false); }

    // Metres along the path to its end; 0 without a path. A lower bound when the path has more than
    // kMaxCorners turns left.
    float remainingDistance() const { return remaining_; }
    // World velocity of the last move, metres per second.
    Vector3 velocity() const { return velocity_; }

    // Top speed, metres per second, >= 0.
    float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    // Turning rate toward the direction of travel, degrees per second, >= 0.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond);
    // Speeding up and braking, metres per second squared, > 0.
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecond2);
    // The agent stops this many metres short of the path's end, >= 0.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres);

    // Moves the agent at once to the mesh point nearest `position` and plans on from there to the
    // current destination. Returns false (and stays put) when no mesh is near.
    bool Warp(Vector3 position);
    bool isOnNavMesh() const;

    static constexpr int kMaxCorners = 32;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Puts the agent on the active mesh near `position`; false when that is impossible.
    bool place(Vector3 position);
    // Re-places the agent when the mesh changed or its object was moved by someone else.
    bool keepOnMesh();
    bool plan(Vector3 target);
    float walk(float distance, Vector3* direction);
    void turnToward(Vector3 direction, float dt);

    std::unique_ptr<dtPathCorridor> corridor_;
    uint64_t meshSerial_ = 0;  // serial of the mesh the corridor belongs to; 0 when off the mesh
    Vector3 lastPosition_;     // where this agent last put its object
    Vector3 requested_;        // the target as asked, re-planned after a mesh change or a move
    Vector3 destination_;
    Vector3 velocity_;
    float currentSpeed_ = 0;
    float remaining_ = 0;
    bool hasPath_ = false;
    bool stopped_ = false;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
};

}  // namespace rw
