/*
 * Recomputes a mesh's stored bounds in one pass; call it again after vertices change.
 */
#include "engine/visual/Mesh.h"

#include <algorithm>

namespace rw {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = {};
        return;
    }
    // Starting from zero instead would stretch the bounds to the origin.
    boundsMin = boundsMax = vertices[0].position;
    for (auto& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.position.x), std::min(boundsMin.y, v.position.y),
                     std::min(boundsMin.z, v.position.z)};
        boundsMax = {std::max(boundsMax.x, v.position.x), std::max(boundsMax.y, v.position.y),
                     std::max(boundsMax.z, v.position.z)};
    }
}

}  // namespace rw
