#pragma once
// Scenery and targets, standing on the origin: trees, reeds, rocks and bottles. `seed` picks a
// variant; the same seed always gives the same shape. The scenery comes in two details: near, and
// far (the same shape and colours with a fraction of the faces, for the distance).
#include <cstdint>
#include <memory>

#include "engine/visual/Mesh.h"

namespace rw {

class PropArt {
public:
    // A pine (even seeds) or a broadleaf tree (odd seeds), 6-11 m tall.
    enum class Detail { Near, Far };
    static std::shared_ptr<Mesh> Tree(uint32_t seed, Detail detail = Detail::Near);
    // A clump of reeds with cattails, about 1.6 m tall.
    static std::shared_ptr<Mesh> Reeds(uint32_t seed, Detail detail = Detail::Near);
    // A boulder about `size` metres across (> 0).
    static std::shared_ptr<Mesh> Rock(uint32_t seed, float size, Detail detail = Detail::Near);
    // A glass bottle, 0.3 m tall.
    static std::shared_ptr<Mesh> Bottle(uint32_t seed);
    // The slow-motion rifle bullet, nose along +Z, drawn a few times its true size so the camera
    // that follows it shows it.
    static std::shared_ptr<Mesh> Bullet();
};

}  // namespace rw
