#pragma once
// The hunter's lodge, low-poly and vertex-coloured like the landscape: a log hall 14 m wide and
// 10 m deep on the origin (x -7..7, z 0..10, the back wall at z = 10, the floor at y = 0), with its
// plank floor, log walls, roof beams, a stone fireplace with its fire, rugs, benches and lanterns;
// and the mounts its trophies stand or hang on. Metres, Y up, +Z into the hall.
#include <memory>

#include "engine/visual/Mesh.h"

namespace rw {

class LodgeArt {
public:
    LodgeArt() = delete;
    static std::shared_ptr<Mesh> Hall();
    // A low plinth 2.4 x 0.35 x 1.2 m on the origin, for an animal that stands; a brass plate on its
    // front (-Z) face.
    static std::shared_ptr<Mesh> Plinth();
    // A carved shield board 1.5 x 1.1 m on the wall behind its origin (its back at z = +0.06), for
    // an animal that hangs; a brass plate under it.
    static std::shared_ptr<Mesh> Shield();
    // The shield with a branch across its front, for a bird that perches.
    static std::shared_ptr<Mesh> Perch();
};

}  // namespace rw
