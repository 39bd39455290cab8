/*
 * Shifts HUD elements out of a scope's round lens and later puts them back. Apply starts by
 * undoing its previous moves, so it can run every frame without drift. It places the score box,
 * then the round controls in list order, and the sliders last, because their room depends on where
 * the round controls went. Each shift goes through move, which logs it in moved_ for Undo to
 * subtract.
 */
#include "game/play/ScopeLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"

namespace rw {

void ScopeLayout::Lens(const UiRect& area, Vector2& centre, float& radius) {
    centre = area.center();
    // An area of 1920 by 1080 gives a radius of 0.46 * 1080 = 496.8.
    radius = kLens * std::min(area.width, area.height);
}

float ScopeLayout::Clearance(const UiRect& r, Vector2 centre, float radius) {
    // Clamping the centre into the rectangle gives the rectangle's nearest point. With the centre
    // inside, that point is the centre itself and the result is -radius.
    const Vector2 nearest{std::clamp(centre.x, r.xMin(), r.xMax()), std::clamp(centre.y, r.yMin(), r.yMax())};
    return Vector2::Distance(nearest, centre) - radius;
}

bool ScopeLayout::Overlap(const UiRect& a, const UiRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

void ScopeLayout::Apply() {
    Undo();
    // The rectangles read below must show the elements where Undo has just put them.
    Canvas::ForceUpdateCanvases();
    auto shown = [](const Handle<RectTransform>& rt) {
        return rt && rt->gameObject()->activeInHierarchy() && rt->canvas();
    };
    if (shown(score) && shown(level)) {
        const UiRect s = score->canvasRect(), l = level->canvasRect();
        // Narrower, to stay in the corner's dark: the line it holds is short.
        const float width = std::min(s.width, kScoreWidth * score->canvasScale().x);
        // The left edges line up. Y grows upwards, so the box's centre lies the gap and half its
        // height below the level number's lower edge.
        const Vector2 to{l.xMin() + width * 0.5f, l.yMin() - kUnderGap - s.height * 0.5f};
        move(*score, to - s.center(), {(width - s.width) / std::max(score->canvasScale().x, 1e-3f), 0});
    }
    std::vector<UiRect> placed;
    for (const Handle<RectTransform>& rt : round) {
        if (!shown(rt)) continue;
        const Vector2 size = rt->canvas()->size();
        Vector2 centre;
        float radius = 0;
        Lens({0, 0, size.x, size.y}, centre, radius);
        const UiRect r = rt->canvasRect();
        const Vector2 at = r.center(), out = at - centre;
        auto onScreen = [&](Vector2 p) {
            return Vector2{std::clamp(p.x, r.width * 0.5f, size.x - r.width * 0.5f),
                           std::clamp(p.y, r.height * 0.5f, size.y - r.height * 0.5f)};
        };
        auto box = [&](Vector2 c) { return UiRect{c.x - r.width * 0.5f, c.y - r.height * 0.5f, r.width, r.height}; };
        auto fits = [&](Vector2 c) {
            return Clearance(box(c), centre, radius) >= kMargin &&
                   std::none_of(placed.begin(), placed.end(), [&](const UiRect& p) { return Overlap(p, box(c)); });
        };
        // The nearest place, out from the lens and round it, that is clear of the lens and of the
        // controls laid out before it.
        Vector2 to = at;
        // A control that is clear where it stands stays there.
        if (!fits(at)) {
            const float from = std::atan2(out.y, out.x), now = out.magnitude();
            float best = std::numeric_limits<float>::max();
            // Tries 30 steps of 0.035 rad to either side, about 60 degrees each way, and up to 800
            // units further out in steps of 8. If no place fits, `to` is still the control's own
            // centre and it is not moved.
            for (int turn = -30; turn <= 30; ++turn)
                for (float d = now; d <= now + 800; d += 8) {
                    const float angle = from + static_cast<float>(turn) * 0.035f;
                    // Holding the point on the screen can pull it back towards the lens, so the
                    // test below uses the held point.
                    const Vector2 c = onScreen(centre + Vector2{std::cos(angle), std::sin(angle)} * d);
                    const float moved = Vector2::Distance(c, at);
                    if (moved < best && fits(c)) {
                        best = moved;
                        to = c;
                    }
                }
        }
        // Noted even when the control did not move, so that later ones keep off it.
        placed.push_back(box(to));
        if (to.x != at.x || to.y != at.y) move(*rt, to - at);
    }
    for (const Handle<RectTransform>& rt : sliders)
        if (shown(rt)) fitSlider(*rt);
}

UiRect ScopeLayout::Bounds(const RectTransform& element) {
    UiRect b = element.canvasRect();
    for (const RectTransform* rt : element.gameObject()->GetComponentsInChildren<RectTransform>()) {
        const UiRect r = rt->canvasRect();
        const float x0 = std::min(b.xMin(), r.xMin()), y0 = std::min(b.yMin(), r.yMin());
        // Joins the two by their outer edges: x from 10 to 30 and x from 0 to 20 give x 0 and
        // width 30.
        b = {x0, y0, std::max(b.xMax(), r.xMax()) - x0, std::max(b.yMax(), r.yMax()) - y0};
    }
    return b;
}

void ScopeLayout::fitSlider(RectTransform& slider) {
    const UiRect own = slider.canvasRect(), all = Bounds(slider);
    const float under = own.yMin() - all.yMin(), over = all.yMax() - own.yMax();  // its caption's share
    auto across = [&all](const UiRect& r) { return r.xMax() > all.xMin() && r.xMin() < all.xMax(); };
    // Round controls lie where moved_ put them, which the canvases have not laid out yet.
    auto placed = [this](const RectTransform& rt) {
        UiRect r = rt.canvasRect();
        for (const Moved& m : moved_)
            if (m.element.get() == &rt) {
                const RectTransform* parent = rt.parentRect();
                const Vector2 scale = parent ? parent->canvasScale() : Vector2{1, 1};
                // The log holds the parent's units; its scale turns them back into canvas units.
                r.x += m.offset.x * scale.x;
                r.y += m.offset.y * scale.y;
            }
        return r;
    };
    float floor = kMargin, ceiling = slider.canvas()->size().y - kMargin;
    // Only controls that share some of the slider's width, caption included, raise the floor; the
    // highest of them decides.
    for (const Handle<RectTransform>& rt : round)
        if (rt && rt->gameObject()->activeInHierarchy() && across(placed(*rt)))
            floor = std::max(floor, placed(*rt).yMax() + kMargin);
    if (pause && pause->gameObject()->activeInHierarchy() && across(pause->canvasRect()))
        ceiling = std::min(ceiling, pause->canvasRect().yMin() - kMargin);
    const float lowest = floor + under, highest = ceiling - over;  // where its own rectangle may go
    if (own.yMin() >= lowest && own.yMax() <= highest) return;
    // Shortened to the room there is, but not below a quarter of its height: 400 becomes 300 in a
    // room of 300, and 100 in a room of 50.
    const float height = std::min(own.height, std::max(highest - lowest, own.height * 0.25f));
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const float bottom = std::clamp(own.yMin(), lowest, std::max(lowest, highest - height));
    const float scale = slider.canvasScale().y > 1e-3f ? slider.canvasScale().y : 1;
    // Anchored at its middle: the new middle less the old, and the height lost.
    move(slider, {0, bottom + height * 0.5f - own.center().y}, {0, (height - own.height) / scale});
}

void ScopeLayout::move(RectTransform& rt, Vector2 by, Vector2 grown) {
    // Anchored positions are in the parent's units: an element under a scaled parent moves less.
    const RectTransform* parent = rt.parentRect();
    const Vector2 scale = parent ? parent->canvasScale() : Vector2{1, 1};
    const Vector2 offset{by.x / std::max(scale.x, 1e-3f), by.y / std::max(scale.y, 1e-3f)};
    rt.anchoredPosition = rt.anchoredPosition + offset;
    rt.sizeDelta = rt.sizeDelta + grown;
    // Logged in the units that were added, so that Undo can subtract them as they are.
    moved_.push_back({&rt, offset, grown});
}

void ScopeLayout::Undo() {
    for (const Moved& m : moved_)
        if (RectTransform* rt = m.element.get()) {
            rt->anchoredPosition = rt->anchoredPosition - m.offset;
            rt->sizeDelta = rt->sizeDelta - m.grown;
        }
    moved_.clear();
}

}  // namespace rw
