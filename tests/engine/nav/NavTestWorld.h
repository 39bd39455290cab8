#pragma once
// Small worlds shared by the navigation tests: flat ground with a wall across the straight line.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavGeometry.h"

namespace rw::navtest {

// Square ground centred on the origin, split into cells so ground and obstacles overlap cleanly.
inline void AddFlatGround(NavGeometry& g, float halfSize, float y = 0, int cells = 8) {
    std::vector<Vector3> v;
    std::vector<int> idx;
    const float step = halfSize * 2 / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) v.push_back({-halfSize + x * step, y, -halfSize + z * step});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    g.AddGround(v, idx);
}

// 30 m square ground; a wall 0.5 m thick and 10 m long on the z axis, 2 m high.
struct WallWorld {
    static constexpr Vector3 kWallCenter{0, 1, 0};
    static constexpr Vector3 kWallHalf{0.25f, 1, 5};
    static NavGeometry Make() {
        NavGeometry g;
        AddFlatGround(g, 15);
        g.AddObstacleBox(kWallCenter, kWallHalf);
        return g;
    }
};

// Least XZ distance from the polyline to the rectangle lo..hi (0 when it passes through), sampled
// every centimetre.
inline float ClearanceXZ(const std::vector<Vector3>& line, Vector2 lo, Vector2 hi) {
    float best = 1e30f;
    for (size_t i = 1; i < line.size(); ++i) {
        const int steps = std::max(1, static_cast<int>(Vector3::Distance(line[i - 1], line[i]) * 100));
        for (int k = 0; k <= steps; ++k) {
            const Vector3 p = Vector3::Lerp(line[i - 1], line[i], static_cast<float>(k) / steps);
            const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x}), dz = std::max({lo.y - p.z, 0.0f, p.z - hi.y});
            best = std::min(best, std::sqrt(dx * dx + dz * dz));
        }
    }
    return best;
}

}  // namespace rw::navtest
