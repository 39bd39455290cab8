/*
 * Finds nearest points by reducing each shape to a simpler one: a box to a clamp per axis, a
 * sphere or capsule to a ball, a mesh to its triangles. Callers convert the point into the shape's
 * own frame first, since no transform is applied here.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <limits>

namespace rw {

namespace {

Vector3 ClosestInBall(Vector3 center, float radius, Vector3 p) {
    Vector3 d = p - center;
    float m = d.magnitude();
    // The inside test also covers a point at the center, where m is 0 and the division would fail.
    // With radius 2 and a point 5 away, d is scaled by 0.4.
    return m <= radius ? p : center + d * (radius / m);
}

}  // namespace

Vector3 ShapeGeometry::ClosestPoint(const PhysicsShape& s, Vector3 p) {
    switch (s.kind) {
        case PhysicsShape::Kind::Box: {
            Vector3 h = s.size * 0.5f;
            return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
        }
        case PhysicsShape::Kind::Sphere:
            return ClosestInBall({}, s.radius, p);
        case PhysicsShape::Kind::Capsule: {
            // Half the length of the inner segment: height 2 and radius 0.5 give 0.5. A capsule
            // shorter than its diameter gives 0 and acts as a sphere; a negative value would break
            // std::clamp, which needs low <= high.
            float half = std::max(0.0f, s.height * 0.5f - s.radius);
            float along = std::clamp(p[s.direction], -half, half);
            Vector3 axisPoint;
            axisPoint[s.direction] = along;
            return ClosestInBall(axisPoint, s.radius, p);
        }
        case PhysicsShape::Kind::Mesh: {
            if (!s.mesh) return p;
            const TriangleMesh& m = *s.mesh;
            Vector3 best = p;
            float bestSq = std::numeric_limits<float>::max();
            // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list
            // from wrapping around. With no triangles the result is p.
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                Vector3 q = ClosestPointOnTriangle(p, m.vertices[m.indices[i]], m.vertices[m.indices[i + 1]],
                                                   m.vertices[m.indices[i + 2]]);
                float d = (q - p).sqrMagnitude();
                if (d < bestSq) { bestSq = d; best = q; }
            }
            return best;
        }
    }
    return p;
}

// Walks the triangle's Voronoi regions: vertices, then edges, then the face.
Vector3 ShapeGeometry::ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is how far along the edge p
    // projects: d1 = 4 and d3 = -12 give a quarter.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // In the face region va, vb and vc are proportional to the weights of a, b and c; dividing by
    // their sum makes the weights add up to 1.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace rw
