#pragma once
// Where ads stand on screen, and their drawing: the game's own creatives (AdCreativeArt) on the
// banners, at their real size, and on the ad network's full-screen layer, with its countdown and
// then its close button. Sizes come in dp, scaled by the screen's density (BannerGeometry). Rectangles are screen pixels, origin lower-left,
// as UiDrawList draws; pointer positions are pixels from the top-left, as windows report them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "kits/ads/AdTypes.h"
#include "kits/ads/BannerGeometry.h"

namespace rw {

class UiDrawList;

class AdOverlay {
public:
    struct Banner {
        ads::AdSize size;  // dp
        ads::AdPosition position;
        std::string label;  // "banner", "rectangle"
        int creative = 0;   // which of AdCreativeArt's creatives it shows
    };
    struct LayerLayout {
        UiRect screen, card, title, format, countdown, close, button;
    };

    // Pixels per dp on a screen of `screen` pixels (> 0).
    static float PixelsPerDp(Vector2 screen);
    // The screen's width in dp, for adaptive banners.
    static int ScreenWidthDp(Vector2 screen);
    static UiRect BannerRect(ads::AdSize size, ads::AdPosition position, Vector2 screen);
    static LayerLayout Layout(Vector2 screen);
    // True when `pointer` (top-left pixels) is on the close button of a layer that shows one.
    // A key or pad button while the layer is up: the layer takes every one, and Back or Enter press
    // its close button once it shows. False when no layer is up.
    static bool TakesKey(bool pressesClose);
    static bool HitsClose(const ads::FullScreenLayer& layer, Vector2 screen, Vector2 pointer);
    // The creative (an AdCreativeArt index) whose button `pointer` (top-left pixels) presses: the
    // card's button while a card is up, else a banner, all of which is its button. None over a
    // video, elsewhere, or on a banner hidden under a full-screen ad.
    static std::optional<int> CreativeAt(const ads::FullScreenLayer& layer, const std::vector<Banner>& banners,
                                         Vector2 screen, Vector2 pointer);

    // Draws the banners, then the layer (when visible) over everything.
    static void Append(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer,
                       const std::vector<Banner>& banners);
    static void AppendBanners(UiDrawList& list, Vector2 screen, const std::vector<Banner>& banners);
    static void AppendLayer(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer);

    // ---- the rewarded video ---------------------------------------------------------------------
    // A rewarded ad plays a few seconds of the game's own scene, seen from a camera that moves, with
    // its countdown and then its close button; the other formats show their card.
    static bool PlaysVideo(const ads::FullScreenLayer& layer);
    struct Shot {
        Vector3 eye;  // metres
        Quaternion rotation;
    };
    // The video's camera `elapsed` seconds into a video of `length` seconds (> 0), from the view the
    // scene's camera had (`eye`, `rotation`): it rises a little and glides forward while it pans
    // slowly across, from left of the view to right of it.
    static Shot VideoCamera(Vector3 eye, Quaternion rotation, double elapsed, double length);
    // The video's caption: the creative of the scene it shows (the deer's evening in a Deer Hunting
    // level, the ducks over the lake anywhere else).
    static int VideoCreative(bool deerLevel);
    // What is on screen now: the shared network's layer and the ad manager's banners that show.
    static ads::FullScreenLayer CurrentLayer();

private:
    // The countdown in the corner, then the close button in its place.
    static void Countdown(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer, const LayerLayout& l);

public:
    static std::vector<Banner> CurrentBanners();
};

}  // namespace rw
