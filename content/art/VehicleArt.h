#pragma once
// The vehicles, on the origin (wheels or hull bottom at y = 0), facing +Z: the car, the jet ski and
// the boat.
#include <memory>

#include "engine/visual/Mesh.h"

namespace rw {

class VehicleArt {
public:
    static std::shared_ptr<Mesh> Car();
    static std::shared_ptr<Mesh> JetSki();
    static std::shared_ptr<Mesh> Boat();
};

}  // namespace rw
