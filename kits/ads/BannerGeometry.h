#pragma once
// Where a banner stands on a screen: sizes come in dp, and the window is taken for a phone held
// landscape, kPhoneHeightDp tall, so a banner covers the share of the screen it would there. Both
// the drawing of banners and the layout that keeps an interface clear of them use this one rule.
// Rectangles are screen pixels, origin lower-left.
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "kits/ads/AdTypes.h"

namespace rw::ads {

class BannerGeometry {
public:
    static constexpr float kPhoneHeightDp = 400;

    // Pixels per dp on a screen of `screen` pixels (> 0).
    static float PixelsPerDp(Vector2 screen);
    // The screen's width in dp, for adaptive banners.
    static int ScreenWidthDp(Vector2 screen);
    static UiRect Rect(AdSize size, AdPosition position, Vector2 screen);
};

}  // namespace rw::ads
