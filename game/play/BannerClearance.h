#pragma once
// Keeps the level's interface out from under a banner at the top of the screen, on any screen: the
// store's ad rules forbid ads over controls, and the player must see the score and the pause
// button. Two rules, recomputed every frame from the banner's real size (nothing moves while no
// banner shows):
//   Clear  an element is moved down just far enough to clear the banner (and what it sits under);
//   Fit    the children of a full-screen panel, laid out about its centre, are scaled and moved
//          together into the part of the screen below the banner.
// On an object that stays active for the level (the HUD's root). Main thread.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace rw {

class BannerClearance : public Component {
    RW_COMPONENT(BannerClearance)

public:
    static constexpr float kMargin = 12;  // canvas units kept between the banner and the interface

    // `under`: canvas units kept free between the banner and the element besides the margin, for
    // what sits below the top row (the row moves down too).
    void Clear(RectTransform* element, float under = 0);
    void Fit(RectTransform* element);

    // The banner showing at the top of the screen, in screen pixels (origin lower-left); false
    // when none shows there.
    static bool TopBanner(UiRect& pixels);

    void LateUpdate() override;

private:
    // What was applied last, so that moves made by others (a reparented button) are kept.
    struct Entry {
        Handle<RectTransform> element;
        bool fit = false;
        float under = 0;
        float scale = 1;  // Fit
        Vector2 offset;   // canvas units added to the anchored position after the scale
    };
    void add(RectTransform* element, bool fit, float under);
    std::vector<Entry> entries_;
};

}  // namespace rw
