/*
 * Lays out interface trees from the top down, turning anchors, offsets and scales into rectangles
 * in canvas units. UpdateLayout gives the root its rectangle from the screen size and the scale
 * factor, then layoutChildren and layoutElement descend, each element computed from values its
 * parent already holds. All canvases share one screen size and one registry, which OnEnable and
 * OnDisable maintain and all() sorts into drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/ui/LayoutGroup.h"

namespace rw {

namespace {
Vector2 gScreen{1920, 1080};
uint64_t gEnableCounter = 0;

std::vector<Handle<Canvas>>& registry() {
    static std::vector<Handle<Canvas>> r;
    return r;
}

Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void Canvas::SetScreenSize(Vector2 pixels) {
    assert(pixels.x > 0 && pixels.y > 0 && "Canvas::SetScreenSize: the screen must have an area");
    gScreen = pixels;
}
Vector2 Canvas::screenSize() { return gScreen; }

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    assert(referenceResolution.x > 0 && referenceResolution.y > 0 && "Canvas: reference resolution must be > 0");
    Factor& f = factor_;
    // The initial match of -1 lies outside the 0..1 range, so the first call works the factor out;
    // later calls do so only after one of the three inputs changes.
    if (f.screen == gScreen && f.reference == referenceResolution && f.match == matchWidthOrHeight) return f.value;
    // Blending logarithms makes halving one side and doubling the other cancel out. A 960x1080
    // screen against 1920x1080 gives lw = -1 and lh = 0; a match of 0.5 blends them to -0.5, a
    // factor of about 0.71.
    float lw = std::log2(gScreen.x / referenceResolution.x);
    float lh = std::log2(gScreen.y / referenceResolution.y);
    f = {gScreen, referenceResolution, matchWidthOrHeight,
         std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)))};
    return f.value;
}

Vector2 Canvas::size() const { return gScreen / scaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 s) const {
    float k = scaleFactor();
    // The flip happens in pixels, before scaling. On a 1280x720 screen with factor 2/3, pixel
    // (640, 180) becomes (960, 810).
    return {s.x / k, (gScreen.y - s.y) / k};
}

Vector2 Canvas::CanvasToScreen(Vector2 c) const {
    float k = scaleFactor();
    return {c.x * k, gScreen.y - c.y * k};
}

void Canvas::OnEnable() {
    // Enabling a canvas again gives it a new, higher number, so it moves above others of equal
    // sortingOrder.
    enableOrder_ = ++gEnableCounter;
    registry().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(registry(), [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> out;
    for (auto& h : registry())
        if (h) out.push_back(h.get());
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->enableOrder_ < b->enableOrder_;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : all()) c->UpdateLayout(Hidden::LayOut);
}

void Canvas::UpdateLayout(Hidden hidden) {
    auto* root = gameObject()->GetComponent<RectTransform>();
    assert(root && "Canvas: its object needs a RectTransform");
    if (!root) return;
    Vector2 sz = size();
    // Rectangles are relative to the element's own pivot: a centred pivot on a 1920x1080 canvas
    // gives x = -960, y = -540.
    root->rect_ = {-root->pivot.x * sz.x, -root->pivot.y * sz.y, sz.x, sz.y};
    root->canvasScale_ = {1, 1};
    root->pivotOnCanvas_ = mul(root->pivot, sz);
    root->canvasRect_ = {0, 0, sz.x, sz.y};
    layoutChildren(*root, hidden);
}

void Canvas::layoutChildren(RectTransform& parent, Hidden hidden) {
    if (auto* group = parent.gameObject()->GetComponent<LayoutGroup>(); group && group->enabled()) {
        if (group->Arrange(parent)) {
            // The group resized its own element to fit its children; lay that out again first.
            if (RectTransform* pp = parent.parentRect()) layoutElement(parent, *pp);
        }
    }
    for (auto& child : parent.gameObject()->children()) {
        // Most of a screen's panels are hidden at a time; a frame lays out only what shows.
        if (hidden == Hidden::Skip && !child->activeInHierarchy()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt || child->GetComponent<Canvas>()) continue;  // not an element, or laid out on its own
        layoutElement(*rt, parent);
        layoutChildren(*rt, hidden);
    }
}

void Canvas::layoutElement(RectTransform& rt, const RectTransform& parent) {
    Transform& t = rt.transform();
    Vector3 tl = t.localPosition();
    Vector2 current{tl.x, tl.y};
    // A local position other than the one layout last wrote means that other code moved the
    // transform. The move is folded back into anchoredPosition, or this pass would undo it: with
    // the anchor reference at x = 10 and the transform moved to 50, anchoredPosition.x becomes 40.
    // Before the first pass, a nonzero position counts as such a move.
    bool movedDirectly = rt.written_ ? !(current == rt.writtenLocal_) : (current.x != 0 || current.y != 0);
    const UiRect& p = parent.rect_;
    if (movedDirectly) rt.anchoredPosition = current - rt.anchorReference(p);

    Vector2 aMin{p.x + rt.anchorMin.x * p.width, p.y + rt.anchorMin.y * p.height};
    Vector2 aMax{p.x + rt.anchorMax.x * p.width, p.y + rt.anchorMax.y * p.height};
    // sizeDelta is added to the span between the anchors: anchors 0 and 1 across a 400 wide parent
    // with a delta of -20 give 380.
    Vector2 sz = aMax - aMin + rt.sizeDelta;
    Vector2 local = rt.anchorReference(p) + rt.anchoredPosition;
    rt.rect_ = {-rt.pivot.x * sz.x, -rt.pivot.y * sz.y, sz.x, sz.y};

    Vector3 ls = t.localScale();
    rt.canvasScale_ = mul(parent.canvasScale_, {ls.x, ls.y});
    // The offset is scaled by the parent's scale alone, because an element's own scale acts around
    // its pivot and does not move it.
    rt.pivotOnCanvas_ = parent.pivotOnCanvas_ + mul(parent.canvasScale_, local);
    Vector2 c0 = rt.pivotOnCanvas_ + mul(rt.canvasScale_, rt.rect_.min());
    Vector2 c1 = rt.pivotOnCanvas_ + mul(rt.canvasScale_, rt.rect_.max());
    // A negative scale swaps the corners, so the minimum and the absolute difference keep width
    // and height from going negative.
    rt.canvasRect_ = {std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::fabs(c1.x - c0.x), std::fabs(c1.y - c0.y)};

    t.SetLocalPosition({local.x, local.y, tl.z});
    rt.writtenLocal_ = local;
    rt.written_ = true;
}

}  // namespace rw
