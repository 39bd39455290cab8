#include "game/play/BannerClearance.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/ads/BannerGeometry.h"

namespace rw {

void BannerClearance::Clear(RectTransform* element, float under) { add(element, false, under); }

void BannerClearance::Fit(RectTransform* element) { add(element, true, 0); }

void BannerClearance::add(RectTransform* element, bool fit, float under) {
    if (element) entries_.push_back({Handle<RectTransform>(element), fit, under, 1, {}});
}

bool BannerClearance::TopBanner(UiRect& pixels) {
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads || !ads->bannerView || !ads->bannerView->isOnScreen()) return false;
    using P = ads::AdPosition;
    const P at = ads->bannerView->position();
    if (at != P::Top && at != P::TopLeft && at != P::TopRight) return false;
    pixels = ads::BannerGeometry::Rect(ads->bannerView->size(), at, Canvas::screenSize());
    return true;
}

void BannerClearance::LateUpdate() {
    UiRect banner;
    const bool shown = TopBanner(banner);
    // Without a banner there is nothing to make room for, and laying the canvases out is dear.
    if (!shown && std::all_of(entries_.begin(), entries_.end(),
                              [](const Entry& e) { return e.scale == 1 && e.offset == Vector2{}; }))
        return;
    // Fresh rectangles, so each element's own top is known whatever ran since the last drawing.
    // Each entry's canvas is looked up once: the search up the hierarchy is dear at every frame.
    std::vector<Canvas*> owners, canvases;
    for (Entry& e : entries_) {
        Canvas* c = e.element ? e.element->canvas() : nullptr;
        owners.push_back(c);
        if (c && std::find(canvases.begin(), canvases.end(), c) == canvases.end()) canvases.push_back(c);
    }
    for (Canvas* c : canvases) c->UpdateLayout();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        RectTransform* rt = e.element.get();
        Canvas* canvas = owners[i];
        if (!canvas) continue;
        // Its own layout, with what this component did taken back out.
        const Vector2 base = (rt->anchoredPosition - e.offset) / e.scale;
        const float baseTop = rt->canvasRect().yMax() - e.offset.y;
        float scale = 1;
        Vector2 offset;
        if (shown) {
            const float height = canvas->size().y;
            const float free = std::max(height * 0.5f, banner.yMin() / canvas->scaleFactor() - kMargin);
            if (e.fit) {
                // The band below the banner shows the panel's layout shrunk about the band's centre.
                scale = std::min(1.0f, free / height);
                offset = {0, (free - height) * 0.5f};
            } else {
                offset = {0, -std::max(0.0f, baseTop - (free - e.under))};
            }
        }
        rt->anchoredPosition = base * scale + offset;
        if (e.fit) rt->transform().SetLocalScale({scale, scale, 1});
        e.scale = scale;
        e.offset = offset;
    }
}

}  // namespace rw
