#pragma once
// The vehicles, on the origin (wheels or hull bottom at y = 0), facing +Z: the car, the jet ski and
// the boat. The car comes whole, or as a body and a wheel for a car whose wheels turn: the wheel's
// axle lies along its own x through its origin, to be placed at each of `WheelHubs()`.
#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/visual/Mesh.h"

namespace rw {

class VehicleArt {
public:
    static std::shared_ptr<Mesh> Car();      // body and four wheels, one mesh
    static std::shared_ptr<Mesh> CarBody();  // without the four road wheels
    static std::shared_ptr<Mesh> CarWheel();
    static constexpr float kWheelRadius = 0.42f;
    // Left front, right front, left rear, right rear, in the car's space.
    static std::array<Vector3, 4> WheelHubs();
    static std::shared_ptr<Mesh> JetSki();
    static std::shared_ptr<Mesh> Boat();
};

}  // namespace rw
