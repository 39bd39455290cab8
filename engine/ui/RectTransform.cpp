/*
 * Creates elements and converts between anchoredPosition, measured from the anchor, and a local
 * position measured from the parent's pivot. Both conversions go through anchorReference and the
 * parent's last laid-out rectangle, so they are inverses as long as no refresh comes between.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace rw {

RectTransform* RectTransform::CreateElement(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::CreateElement(std::string name, GameObject* parent, Vector2 anchor, Vector2 position,
                                            Vector2 size) {
    RectTransform* rt = CreateElement(std::move(name), parent);
    rt->SetAnchor(anchor);
    rt->anchoredPosition = position;
    rt->SetSize(size);
    return rt;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject()->parent();
    // An object with a Canvas is a layout root, even when it has a parent.
    if (!p || gameObject()->GetComponent<Canvas>()) return nullptr;
    return p->GetComponent<RectTransform>();
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

// `p` has the parent's pivot at its origin, so the result is relative to that pivot. In a 200x100
// parent with a centred pivot, anchors at (0, 1) give (-100, 50). For stretched anchors, the
// element's pivot picks the point within the anchor box.
Vector2 RectTransform::anchorReference(const UiRect& p) const {
    Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

Vector2 RectTransform::localPosition() const {
    RectTransform* p = parentRect();
    return anchoredPosition + (p ? anchorReference(p->rect_) : Vector2{});
}

void RectTransform::SetLocalPosition(Vector2 local) {
    RectTransform* p = parentRect();
    anchoredPosition = local - (p ? anchorReference(p->rect_) : Vector2{});
}

}  // namespace rw
