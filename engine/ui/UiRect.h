#pragma once
// An axis-aligned rectangle in canvas units (y up).
#include "engine/core/Math.h"

namespace rw {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on a shared edge hits the topmost of the two.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace rw
