/*
 * Turns boxes, ellipsoids and limbs into the flat-shaded triangles of one mesh. Each shape works
 * out its corners in the caller's coordinates and passes them to Quad or Triangle. Triangle alone
 * applies the innermost frame and appends vertices and indices, so a shape must not apply the
 * frame to its points beforehand. Push and Pop have to balance around the parts they place, and
 * Finish hands over the mesh and starts an empty one.
 */
#include "content/art/MeshBuilder.h"

#include <cassert>
#include <cmath>

namespace rw {

MeshBuilder::MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = std::move(name);
    // This base frame stays at the bottom of the stack, so apply and Push can read back() without
    // checking for an empty one.
    frames_.push_back({});
}

void MeshBuilder::Push(Vector3 position, Quaternion rotation) {
    const Frame& top = frames_.back();
    // Stored already combined with its parents, so apply needs the top frame alone; normalising
    // stops rounding errors from building up as frames nest.
    frames_.push_back({top.position + top.rotation * position, (top.rotation * rotation).normalized()});
}

void MeshBuilder::Pop() {
    assert(frames_.size() > 1 && "MeshBuilder::Pop without a matching Push");
    frames_.pop_back();
}

Vector3 MeshBuilder::apply(Vector3 p) const { return frames_.back().position + frames_.back().rotation * p; }

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    a = apply(a);
    b = apply(b);
    c = apply(c);
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    if (n.sqrMagnitude() == 0) n = Vector3::up();  // sliver: any unit normal keeps shading finite
    // Taken before the pushes, so it is the index of a. Triangles share no vertices, because each
    // one carries its own face normal.
    auto base = static_cast<uint32_t>(mesh_->vertices.size());
    mesh_->vertices.push_back({a, n, color});
    mesh_->vertices.push_back({b, n, color});
    mesh_->vertices.push_back({c, n, color});
    mesh_->indices.insert(mesh_->indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MeshBuilder::Box(Vector3 c, Vector3 h, Color color, Quaternion r) {
    auto p = [&](float x, float y, float z) { return c + r * Vector3{x * h.x, y * h.y, z * h.z}; };
    // Each face listed so that its normal, by the winding rule, points out of the box.
    Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);      // +z
    Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), color);  // -z
    Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), color);      // +x
    Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color);  // -x
    Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), color);      // +y
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // -y
}

namespace {
// A fixed hash so the same seed always shapes the same rock.
float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}
}  // namespace

void MeshBuilder::Ellipsoid(Vector3 c, Vector3 radii, Color color, int rings, int sides, Quaternion r, float jitter,
                            uint32_t seed) {
    assert(rings >= 2 && sides >= 3 && "an ellipsoid needs at least 2 rings and 3 sides");
    // Corner grid: poles are single points so no sliver faces meet there.
    std::vector<Vector3> grid(static_cast<size_t>((rings - 1) * sides));
    // Rings count from 1 to rings - 1, as the poles are kept out of the grid: 4 rings and 6 sides
    // store 18 corners and give 12 pole triangles and 12 quads.
    auto corner = [&](int ring, int side) -> Vector3& { return grid[static_cast<size_t>((ring - 1) * sides + side)]; };
    for (int i = 1; i < rings; ++i) {
        float lat = kPi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < sides; ++j) {
            float lon = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
            Vector3 d{std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon)};
            float k = 1;
            // Jitter works as a fraction of the radii: 0.2 gives factors from 0.8 to 1.2. Each
            // corner is hashed once and stored, so the faces around it still meet.
            if (jitter > 0) k += jitter * (Hash01(seed * 9176u + static_cast<uint32_t>(i * 131 + j)) * 2 - 1);
            corner(i, j) = c + r * Vector3{d.x * radii.x * k, d.y * radii.y * k, d.z * radii.z * k};
        }
    }
    Vector3 top = c + r * Vector3{0, radii.y, 0}, bottom = c + r * Vector3{0, -radii.y, 0};
    for (int j = 0; j < sides; ++j) {
        int k = (j + 1) % sides;
        Triangle(top, corner(1, k), corner(1, j), color);
        for (int i = 1; i + 1 < rings; ++i) Quad(corner(i, j), corner(i, k), corner(i + 1, k), corner(i + 1, j), color);
        Triangle(bottom, corner(rings - 1, j), corner(rings - 1, k), color);
    }
}

void MeshBuilder::Limb(Vector3 a, Vector3 b, float ra, float rb, Color color, int sides, bool capped) {
    assert(sides >= 3 && "a limb needs at least 3 sides");
    Vector3 axis = (b - a).normalized();
    if (axis.sqrMagnitude() == 0) return;
    // Any direction across the axis will do, but a cross product with a nearly parallel vector is
    // close to zero, so steep limbs use right instead of up.
    Vector3 side = std::fabs(axis.y) < 0.9f ? Vector3::Cross(axis, Vector3::up()).normalized()
                                            : Vector3::Cross(axis, Vector3::right()).normalized();
    Vector3 other = Vector3::Cross(side, axis);  // ring order that makes the winding face out
    std::vector<Vector3> ringA(static_cast<size_t>(sides)), ringB(static_cast<size_t>(sides));
    for (int j = 0; j < sides; ++j) {
        float t = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
        Vector3 d = side * std::cos(t) + other * std::sin(t);
        ringA[static_cast<size_t>(j)] = a + d * ra;
        ringB[static_cast<size_t>(j)] = b + d * rb;
    }
    for (int j = 0; j < sides; ++j) {
        size_t p = static_cast<size_t>(j), q = static_cast<size_t>((j + 1) % sides);
        // A zero radius shrinks that ring to a point, so each side becomes one triangle; a quad
        // would add a second one without area.
        if (ra > 0 && rb > 0) Quad(ringA[p], ringB[p], ringB[q], ringA[q], color);
        else if (ra > 0)
            Triangle(ringA[p], b, ringA[q], color);
        else if (rb > 0)
            Triangle(a, ringB[p], ringB[q], color);
        if (capped && ra > 0) Triangle(a, ringA[p], ringA[q], color);
        if (capped && rb > 0) Triangle(b, ringB[q], ringB[p], color);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Finish() {
    mesh_->RecalculateBounds();
    auto done = std::move(mesh_);
    // The move leaves mesh_ null, and Triangle and empty() dereference it, so it is replaced at
    // once. Frames still pushed stay in force for the next mesh.
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = done->name;
    return done;
}

}  // namespace rw
