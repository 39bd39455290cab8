#pragma once
// Builds low-poly, flat-shaded, vertex-coloured meshes from closed primitives. Every primitive is a
// closed solid whose outward face normals follow the triangle winding (normal = (b-a) x (c-a)), and
// shared corners reuse the exact same coordinates, so a mesh made only of primitives is watertight.
// Positions in metres in the mesh's local space; angles in degrees.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/Mesh.h"

namespace rw {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name);

    // Rigid frames (rotation then translation) applied to everything added while pushed; they nest.
    void Push(Vector3 position, Quaternion rotation = Quaternion::identity());
    void Pop();

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);  // a b c d around one face

    // halfExtents along the box's own axes.
    void Box(Vector3 center, Vector3 halfExtents, Color color, Quaternion rotation = Quaternion::identity());
    // A UV sphere squashed to `radii`; rings >= 2, sides >= 3. `jitter` (metres, >= 0) displaces each
    // corner by a fixed pseudo-random amount from `seed`, for rocks and bushes.
    void Ellipsoid(Vector3 center, Vector3 radii, Color color, int rings = 4, int sides = 6,
                   Quaternion rotation = Quaternion::identity(), float jitter = 0, uint32_t seed = 0);
    // A tapered cylinder from `a` to `b` with end radii; a zero radius makes a cone point. Uncapped,
    // its ends stay open: for ends buried in the ground or in another shape.
    void Limb(Vector3 a, Vector3 b, float radiusA, float radiusB, Color color, int sides = 6, bool capped = true);

    bool empty() const { return mesh_->vertices.empty(); }
    // The finished mesh (bounds computed). The builder is empty afterwards.
    std::shared_ptr<Mesh> Finish();

private:
    struct Frame {
        Vector3 position;
        Quaternion rotation;
    };
    Vector3 apply(Vector3 p) const;

    std::shared_ptr<Mesh> mesh_;
    std::vector<Frame> frames_;
};

}  // namespace rw
