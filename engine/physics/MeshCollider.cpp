#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rw {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    if (mesh && !mesh->valid()) {
        // Meshes come from generated art; a broken one must not reach Bullet, which would read past it.
        Log::Error("MeshCollider on \"" + (gameObject() ? gameObject()->name() : std::string("?")) +
                   "\": mesh refused, indices are not whole triangles within the vertices");
        return;
    }
    mesh_ = std::move(mesh);
    shapeChanged();
}

}  // namespace rw
