#pragma once
// Arranges the active child elements of its object in a row, a column or a grid, from the upper-left
// corner, at every layout refresh. Children are pinned to the upper-left (anchors (0, 1)); rows and
// columns keep each child's own size, a grid gives every child `cellSize`. With fitContent the
// element's own size follows its children along the direction of flow (vertical for grids), as a
// scroll view's content needs. Canvas units.
#include "engine/core/GameObject.h"

namespace rw {

class RectTransform;

class LayoutGroup : public Component {
    RW_COMPONENT(LayoutGroup)
public:
    enum class Direction { Horizontal, Vertical, Grid };

    Direction direction = Direction::Vertical;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vector2 spacing{0, 0};
    Vector2 cellSize{100, 100};  // Grid only
    int columns = 0;             // Grid only; 0: as many as fit the width
    bool fitContent = false;

    // Places the children of `self`; true when it changed self's size (fitContent).
    bool Arrange(RectTransform& self);
};

}  // namespace rw
