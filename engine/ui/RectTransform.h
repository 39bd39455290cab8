#pragma once
// The rectangle of an interface element, laid out inside its parent's rectangle. Units are canvas
// units (a 1920x1080 reference canvas keeps 1920x1080 units on any screen; see Canvas), y up.
//
//   anchorMin / anchorMax  fractions (0..1) of the parent rectangle; equal anchors pin a point,
//                          different ones stretch the element with the parent
//   pivot                  fraction (0..1) of the element's own rectangle that its position names
//   sizeDelta              size minus the size of the anchor box (with pinned anchors: the size)
//   anchoredPosition       pivot position relative to the anchor point
//
// The parent is the object hierarchy: the nearest parent object with a RectTransform. The object's
// Transform local position (x, y) is the pivot relative to the parent's pivot; it follows
// anchoredPosition at every layout refresh (Canvas::ForceUpdateCanvases), and a local position
// written straight to the Transform is taken back into anchoredPosition at the next refresh.
// Transform local scale scales the element and its children about the pivot; rotation is ignored.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace rw {

class Canvas;

class RectTransform : public Component {
    RW_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    // Children outside this rectangle are neither hit nor (by the renderer) drawn: scroll viewports.
    bool clipChildren = false;

    // A new active object with a RectTransform under `parent`.
    static RectTransform* CreateElement(std::string name, GameObject* parent);
    // The same, pinned to one anchor point, at `position` from it, `size` across (canvas units).
    static RectTransform* CreateElement(std::string name, GameObject* parent, Vector2 anchor, Vector2 position,
                                        Vector2 size);

    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }
    void SetAnchor(Vector2 point) { anchorMin = anchorMax = point; }
    void SetSize(Vector2 size) { sizeDelta = size; }  // with pinned anchors

    // Pivot relative to the parent's pivot, canvas units, using the parent's rectangle as of the last
    // refresh; the setter changes anchoredPosition to match.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 p);

    // As of the last layout refresh:
    // the element's own rectangle with the pivot at the origin, unscaled;
    const UiRect& rect() const { return rect_; }
    // the rectangle on its canvas, canvas units, scale included;
    const UiRect& canvasRect() const { return canvasRect_; }
    // the product of local scales from the canvas down to this element.
    Vector2 canvasScale() const { return canvasScale_; }

    // The nearest parent element, or null at the top of a canvas.
    RectTransform* parentRect() const;
    // The canvas this element is laid out on (the nearest Canvas at or above it), or null.
    Canvas* canvas() const;

private:
    friend class Canvas;
    Vector2 anchorReference(const UiRect& parentRect) const;

    UiRect rect_;
    UiRect canvasRect_;
    Vector2 canvasScale_{1, 1};
    Vector2 pivotOnCanvas_;
    Vector2 writtenLocal_;
    bool written_ = false;
};

}  // namespace rw
