/*
 * Turns a banner's dp size and position into screen pixels through one shared density, which stays
 * 1 until SetDensity is called.
 */
#include "kits/ads/BannerGeometry.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rw::ads {

namespace {
std::atomic<float> gDensity{1.0f};
}

void BannerGeometry::SetDensity(float pixelsPerDp) {
    // The finite test comes first because clamp would let NaN through; infinity also becomes 1,
    // not 8.
    gDensity.store(std::isfinite(pixelsPerDp) ? std::clamp(pixelsPerDp, 0.5f, 8.0f) : 1.0f);
}

float BannerGeometry::density() { return gDensity.load(); }

float BannerGeometry::PixelsPerDp(Vector2) { return density(); }

int BannerGeometry::ScreenWidthDp(Vector2 screen) {
    return std::max(1, static_cast<int>(std::lround(screen.x / PixelsPerDp(screen))));
}

UiRect BannerGeometry::Rect(AdSize size, AdPosition position, Vector2 screen) {
    const float k = PixelsPerDp(screen);
    // Capped at the screen: 728 dp at density 2 is 1456 pixels, so on a 1280-pixel screen w is
    // 1280 and x is 0.
    const float w = std::min(static_cast<float>(size.width) * k, screen.x);
    const float h = std::min(static_cast<float>(size.height) * k, screen.y);
    using P = AdPosition;
    // Starts centred; each edge named by the position then overrides one axis, so Top keeps the
    // centred x.
    float x = (screen.x - w) * 0.5f, y = (screen.y - h) * 0.5f;
    if (position == P::TopLeft || position == P::BottomLeft) x = 0;
    if (position == P::TopRight || position == P::BottomRight) x = screen.x - w;
    if (position == P::Top || position == P::TopLeft || position == P::TopRight) y = screen.y - h;
    if (position == P::Bottom || position == P::BottomLeft || position == P::BottomRight) y = 0;
    return {x, y, w, h};
}

}  // namespace rw::ads
