#pragma once
// On the tutorial's car, while it is driven (its engine on, its body not kinematic): keeps the ride on its road.
// Steering that would turn the car far off the road's line is eased off, the last stretch before
// the road's edge steers the car back softly, and a car that has left the road all the same, or
// stands stuck with the gas held, is set back on the road's centre line facing along it. The road is
// the environment's nearest one, read when the drive starts. CarControls hands the player's steering
// through Steer. Units: metres, degrees, seconds of game time. Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rw {

class CarController;

class RoadKeeper : public Component {
    RW_COMPONENT(RoadKeeper)
public:
    Handle<CarController> car;
    std::vector<Vector2> road;  // centre line (x, z), in driving order; empty: the environment's
    float roadWidth = 6;
    float carWidth = 1.9f;
    float softEdge = 1.6f;      // the stretch inside the edge where the car is steered back
    float maxHeadingOff = 12;   // the player's steering turns the car at most this far off the road's line
    float resetSeconds = 1.5f;  // off the road, or stuck with the gas held, this long: set back on it

    // Where a point stands to a road: its signed offset from the centre line (positive to the right
    // of the driving direction), the nearest point of the line and the line's direction there.
    struct Place {
        float offset = 0;
        Vector2 nearest, direction{0, 1};
    };
    static Place Locate(const std::vector<Vector2>& line, Vector2 point);
    // The steering to drive with, from the player's (-1..1, positive right): `offset` and
    // `headingOff` (degrees, positive when the car points right of the road's line) say where the car
    // stands. Pure.
    float Steer(float player, float offset, float headingOff) const;
    // The player's steering for this frame, through Steer with where the car stands now.
    float Steer(float player) const;

    int resets() const { return resets_; }

    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Place place() const;
    float headingOff(const Place& p) const;
    void setBackOnTheRoad(const Place& p);
    float troubleSeconds_ = 0;
    int resets_ = 0;
};

}  // namespace rw
