#pragma once
// Where a banner stands on a screen: sizes come in dp, scaled by the screen's density (pixels per
// dp: 1 on an ordinary desktop screen, 2 on a high-density one), as a phone scales them. Both the
// drawing of banners and the layout that keeps an interface clear of them use this one rule.
// Rectangles are screen pixels, origin lower-left.
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "kits/ads/AdTypes.h"

namespace rw::ads {

class BannerGeometry {
public:
    // Pixels per dp of the screen the game shows on (the window sets it; 1 until then). Any thread.
    static void SetDensity(float pixelsPerDp);
    static float density();

    // Pixels per dp on a screen of `screen` pixels: the density.
    static float PixelsPerDp(Vector2 screen);
    // The screen's width in dp, for adaptive banners.
    static int ScreenWidthDp(Vector2 screen);
    static UiRect Rect(AdSize size, AdPosition position, Vector2 screen);
};

}  // namespace rw::ads
