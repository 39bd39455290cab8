#pragma once
// Triangle-mesh collider for terrain and large props. Never dynamic: with a non-kinematic Rigidbody it
// stays kinematic (logged). The mesh is shared; vertices are in the object's space and taken as they
// are (the object's scale is not applied). Without a mesh the collider stays out of the world.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace rw {

class MeshCollider : public Collider {
    RW_COMPONENT(MeshCollider)

public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    // Must be valid() or null; a bad mesh is refused with a log line.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

protected:
    PhysicsShape localShape() const override { return PhysicsShape::Mesh(mesh_); }

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace rw
