#pragma once
// Keeps what stays in sight while a scope is up out of its clear view: the score box goes under the
// level number in the top-left corner, each round control (fire, zoom) goes to the nearest place out
// from the lens and round it that clears the lens and the controls before it, on the screen, and
// the zoom slider (with its caption) sits
// between the controls below it and the pause button above, shortened where the screen is too low
// for it. The moves are undone when the scope goes, keeping whatever others moved meanwhile (the
// banner's clearance). Canvas units. Main thread.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace rw {

class ScopeLayout {
public:
    static constexpr float kLens = 0.46f;      // the clear view's radius, a share of the screen's shorter side
    static constexpr float kMargin = 16;       // between the lens and what sits beside it
    static constexpr float kUnderGap = 10;     // between the level number and the score box under it
    static constexpr float kScoreWidth = 240;  // the score box's width under the scope, before the HUD's scale

    // The clear view of a scope drawn over `area` (any units): its centre and radius.
    static void Lens(const UiRect& area, Vector2& centre, float& radius);
    // From the lens's rim out to the nearest point of `r`; negative when `r` reaches into the lens.
    static float Clearance(const UiRect& r, Vector2 centre, float radius);

    Handle<RectTransform> score, level;          // the score box, and the level number it goes under
    Handle<RectTransform> pause;                 // what a slider stays under
    std::vector<Handle<RectTransform>> round;    // round controls; those not on show are left alone
    std::vector<Handle<RectTransform>> sliders;  // upright sliders beside the lens

    // Lays the elements out clear of the lens, on the canvases as they are now (again each frame
    // while the scope is up: the screen and the banner's clearance may change under it).
    void Apply();
    // It went: each element back by what Apply moved it.
    void Undo();

    // `element` and every element under it that is on show, on its canvas.
    static UiRect Bounds(const RectTransform& element);
    static bool Overlap(const UiRect& a, const UiRect& b);

private:
    void move(RectTransform& rt, Vector2 by, Vector2 grown = {});
    void fitSlider(RectTransform& slider);
    struct Moved {
        Handle<RectTransform> element;
        Vector2 offset;  // added to its anchored position
        Vector2 grown;   // added to its size
    };
    std::vector<Moved> moved_;
};

}  // namespace rw
