#include "render/gles/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "game/services/AdsManagerCustom.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/BannerGeometry.h"
#include "render/gles/UiDrawList.h"

namespace rw {

float AdOverlay::PixelsPerDp(Vector2 screen) { return ads::BannerGeometry::PixelsPerDp(screen); }

int AdOverlay::ScreenWidthDp(Vector2 screen) { return ads::BannerGeometry::ScreenWidthDp(screen); }

UiRect AdOverlay::BannerRect(ads::AdSize size, ads::AdPosition position, Vector2 screen) {
    return ads::BannerGeometry::Rect(size, position, screen);
}

AdOverlay::LayerLayout AdOverlay::Layout(Vector2 screen) {
    LayerLayout l;
    l.screen = {0, 0, screen.x, screen.y};
    const float u = screen.y / 100;  // one hundredth of the height
    const float cw = std::min(screen.x * 0.7f, 110 * u), ch = 56 * u;
    l.card = {(screen.x - cw) * 0.5f, (screen.y - ch) * 0.5f, cw, ch};
    l.title = {l.card.x, l.card.y + ch * 0.45f, cw, ch * 0.25f};
    l.format = {l.card.x, l.card.y + ch * 0.72f, cw, ch * 0.16f};
    const float close = 10 * u, margin = 3 * u;
    l.close = {screen.x - margin - close, screen.y - margin - close, close, close};
    l.countdown = {screen.x - margin - 36 * u, screen.y - margin - 8 * u, 36 * u, 8 * u};
    return l;
}

bool AdOverlay::HitsClose(const ads::FullScreenLayer& layer, Vector2 screen, Vector2 pointer) {
    if (!layer.visible || !layer.closeButton) return false;
    UiRect c = Layout(screen).close;
    // A finger is wider than the drawn cross: a little slack all round.
    const float slack = c.width * 0.25f;
    const float y = screen.y - pointer.y;
    return pointer.x >= c.xMin() - slack && pointer.x <= c.xMax() + slack && y >= c.yMin() - slack &&
           y <= c.yMax() + slack;
}

void AdOverlay::Append(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer,
                       const std::vector<Banner>& banners) {
    const float k = PixelsPerDp(screen);
    for (const Banner& b : banners) {
        UiRect r = BannerRect(b.size, b.position, screen);
        list.AddRect("Banner", r, {0.12f, 0.13f, 0.15f, 0.92f});
        const float inset = std::max(1.0f, k);
        list.AddRect("BannerFace", {r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset},
                     {0.93f, 0.94f, 0.9f, 0.95f});
        const float text = std::clamp(r.height * 0.36f, 10.0f, 14 * k);
        list.AddLabel("BannerLabel", r,
                      "Ad - " + b.label + " " + std::to_string(b.size.width) + " x " + std::to_string(b.size.height),
                      text, {0.2f, 0.22f, 0.25f, 1});
    }
    if (!layer.visible) return;
    const LayerLayout l = Layout(screen);
    const float u = screen.y / 100;
    list.AddRect("AdLayer", l.screen, {0.04f, 0.05f, 0.07f, 0.97f});
    list.AddRect("AdCard", l.card, {0.93f, 0.92f, 0.86f, 1}, 3 * u);
    list.AddLabel("AdTitle", l.title, layer.title.empty() ? std::string("Advertisement") : layer.title, 7 * u,
                  {0.1f, 0.12f, 0.14f, 1});
    std::string format = ads::FormatName(layer.format);
    if (!format.empty()) format[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    list.AddLabel("AdFormat", l.format, format + " ad", 4.5f * u, {0.35f, 0.37f, 0.4f, 1});
    if (layer.closeButton) {
        list.AddRect("AdClose", l.close, {0.95f, 0.95f, 0.95f, 0.95f}, l.close.width * 0.5f);
        list.AddLabel("AdCloseMark", l.close, "X", 6 * u, {0.08f, 0.08f, 0.1f, 1});
    } else {
        const int seconds = static_cast<int>(std::ceil(std::max(0.0, layer.secondsLeft)));
        list.AddLabel("AdCountdown", l.countdown, "Close in " + std::to_string(seconds), 4.5f * u,
                      {0.9f, 0.9f, 0.9f, 1}, UiDrawList::Align::Right);
    }
}

ads::FullScreenLayer AdOverlay::CurrentLayer() { return ads::AdNetwork::Shared()->layer(); }

std::vector<AdOverlay::Banner> AdOverlay::CurrentBanners() {
    std::vector<Banner> out;
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads) return out;
    if (ads->bannerView && ads->bannerView->isOnScreen())
        out.push_back({ads->bannerView->size(), ads->bannerView->position(), "banner"});
    if (ads->Rect_Banner && ads->Rect_Banner->isOnScreen())
        out.push_back({ads->Rect_Banner->size(), ads->Rect_Banner->position(), "rectangle"});
    return out;
}

bool AdOverlay::TakesKey(bool pressesClose) {
    auto network = ads::AdNetwork::Shared();
    const ads::FullScreenLayer layer = network->layer();
    if (!layer.visible) return false;
    if (pressesClose && layer.closeButton) network->PressClose();
    return true;
}

}  // namespace rw
