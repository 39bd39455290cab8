#pragma once
// A scroll view: its content element moves inside the viewport when dragged, and stays within it
// (no overshoot). normalizedPosition is (0, 0) with the content's lower-left corner at the
// viewport's lower-left and (1, 1) with its upper-right at the viewport's upper-right; an axis on
// which the content fits the viewport reads 0. The viewport should clip its children.
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace rw {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
    RW_COMPONENT(ScrollRect)
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: the scroll view's own element
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;  // the new normalized position

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    // Moves the content by `delta` canvas units, kept within the viewport.
    void Scroll(Vector2 delta);

    uint32_t pointerKinds() const override { return kDrag; }
    void OnDrag(const PointerEvent& e) override { Scroll(e.delta); }
    void RemapReferences(const CloneMap& map) override;

private:
    RectTransform* view() const;
    void refresh() const;
};

}  // namespace rw
