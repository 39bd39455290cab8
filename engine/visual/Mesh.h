#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

// Vertex-coloured triangles in the object's local space (metres).
struct Mesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Color color;
    };
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    Vector3 boundsMin, boundsMax;
    void RecalculateBounds();
};

// Named look of a mesh: tint and a horizontally scrolling texture offset (for water and clouds).
struct Material {
    std::string name;
    Color tint = Color::white();
    Vector2 textureOffset;
    // The animated lake surface: drawn blended after the opaque passes, never welded.
    bool water = false;
};

}  // namespace rw
