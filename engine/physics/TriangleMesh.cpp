/*
 * Checks a mesh's index list against its vertices; an empty list counts as invalid.
 */
#include "engine/physics/TriangleMesh.h"

namespace rw {

bool TriangleMesh::valid() const {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= vertices.size()) return false;
    return true;
}

}  // namespace rw
