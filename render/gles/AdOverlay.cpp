/*
 * Lays out and draws the ads that lie over the game, and decides which pointer and key presses
 * belong to them. CurrentLayer and CurrentBanners read the state of the ad network and the ad
 * manager; Append turns that state into rectangles, icons and labels in a UiDrawList, banners
 * first so that the full-screen layer covers them. HitsClose and CreativeAt work from the same
 * rectangles as the drawing, so a change to Layout or BannerRect moves a picture and its touch
 * area together. The one thing remembered here between calls is the banner rotation in
 * CurrentBanners.
 */
#include "render/gles/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "content/art/AdCreativeArt.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneManager.h"
#include "game/progress/GameMode.h"
#include "game/progress/Selection.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/BannerGeometry.h"
#include "render/gles/UiDrawList.h"

namespace rw {

float AdOverlay::PixelsPerDp(Vector2 screen) { return ads::BannerGeometry::PixelsPerDp(screen); }

int AdOverlay::ScreenWidthDp(Vector2 screen) { return ads::BannerGeometry::ScreenWidthDp(screen); }

// AppendBanners draws in this rectangle and CreativeAt tests the pointer against it; if either
// took its rectangle from elsewhere, presses would miss the drawn banner.
UiRect AdOverlay::BannerRect(ads::AdSize size, ads::AdPosition position, Vector2 screen) {
    return ads::BannerGeometry::Rect(size, position, screen);
}

AdOverlay::LayerLayout AdOverlay::Layout(Vector2 screen) {
    LayerLayout l;
    l.screen = {0, 0, screen.x, screen.y};
    const float u = screen.y / 100;  // one hundredth of the height
    // The height sets the scale, and the width only caps the card on narrow screens. At 1920 x
    // 1080, u is 10.8 and the card is min(1344, 1188) = 1188 wide; at 1000 x 1000 the 70 percent
    // bound wins and it is 700.
    const float cw = std::min(screen.x * 0.7f, 110 * u), ch = 56 * u;
    l.card = {(screen.x - cw) * 0.5f, (screen.y - ch) * 0.5f, cw, ch};
    l.title = {l.card.x, l.card.y + ch * 0.45f, cw, ch * 0.25f};
    l.format = {l.card.x, l.card.y + ch * 0.72f, cw, ch * 0.16f};
    const float close = 10 * u, margin = 3 * u;
    // Rectangles count y upwards, so measuring from the screen's height puts the button in the top
    // right corner.
    l.close = {screen.x - margin - close, screen.y - margin - close, close, close};
    l.countdown = {screen.x - margin - 36 * u, screen.y - margin - 8 * u, 36 * u, 8 * u};
    l.button = {l.card.center().x - 18 * u, l.card.y + 3 * u, 36 * u, 10 * u};
    return l;
}

// Works only while the button is drawn: during the countdown the same corner gives false. On a
// screen 1000 pixels high the button is 100 wide, 30 from the edges, and the slack adds 25 on each
// side.
bool AdOverlay::HitsClose(const ads::FullScreenLayer& layer, Vector2 screen, Vector2 pointer) {
    if (!layer.visible || !layer.closeButton) return false;
    UiRect c = Layout(screen).close;
    // A finger is wider than the drawn cross: a little slack all round.
    const float slack = c.width * 0.25f;
    // The pointer counts y downwards and the rectangle upwards, so y is flipped before comparing.
    const float y = screen.y - pointer.y;
    return pointer.x >= c.xMin() - slack && pointer.x <= c.xMax() + slack && y >= c.yMin() - slack &&
           y <= c.yMax() + slack;
}

namespace {

const Color kCardGreen{0.1f, 0.2f, 0.14f, 0.97f};
const Color kButtonGreen{0.2f, 0.45f, 0.26f, 1};
const Color kCream{0.96f, 0.95f, 0.88f, 1};
const Color kGold{0.93f, 0.76f, 0.3f, 1};

// A banner's creative: the picture at the left, the line, the button at the right.
void BannerCreative(UiDrawList& list, UiRect r, const AdCreativeArt::Creative& c) {
    // Everything scales with the banner's height. At h = 100 the pad is 12, the picture 76 square,
    // and the button at least 160 wide, more once the banner is wider than about 667.
    const float h = r.height, pad = h * 0.12f;
    list.AddRect("Banner", r, kCardGreen, h * 0.14f);
    const UiRect icon{r.x + pad, r.y + pad, h - 2 * pad, h - 2 * pad};
    list.AddIcon("BannerPicture", icon, c.sprite, icon.width * 0.18f);
    const float buttonW = std::max(r.width * 0.24f, h * 1.6f);
    const UiRect button{r.xMax() - pad - buttonW, r.y + pad * 1.4f, buttonW, h - 2.8f * pad};
    list.AddRect("BannerButton", button, kButtonGreen, button.height * 0.3f);
    const std::string caption = Text::Translate(c.button);
    list.AddLabel("BannerButtonLabel", button, caption, list.FitHeight(caption, h * 0.32f, button.width * 0.86f),
                  kCream);
    // The line gets what is left between picture and button, so both must be placed before it.
    const float lineX = icon.xMax() + pad, lineW = button.x - pad - lineX;
    const std::string line = Text::Translate(c.line);
    list.AddLabel("BannerLine", {lineX, r.y, lineW, h}, line, list.FitHeight(line, h * 0.34f, lineW), kCream,
                  UiDrawList::Align::Left);
}

// A rectangle's creative, taller than wide enough for a row: the picture on top, the line under it,
// the button at the bottom.
void RectangleCreative(UiDrawList& list, UiRect r, const AdCreativeArt::Creative& c) {
    const float pad = r.height * 0.06f;
    list.AddRect("Rectangle", r, kCardGreen, r.height * 0.05f);
    const float buttonH = r.height * 0.17f, lineH = r.height * 0.16f;
    const UiRect button{r.center().x - r.width * 0.3f, r.y + pad, r.width * 0.6f, buttonH};
    const UiRect line{r.x + pad, button.yMax() + pad * 0.5f, r.width - 2 * pad, lineH};
    const float side = std::min(r.width - 2 * pad, r.yMax() - pad - (line.yMax() + pad * 0.5f));
    const UiRect icon{r.center().x - side * 0.5f, r.yMax() - pad - side, side, side};
    list.AddIcon("RectanglePicture", icon, c.sprite, side * 0.12f);
    const std::string text = Text::Translate(c.line);
    list.AddLabel("RectangleLine", line, text, list.FitHeight(text, lineH * 0.6f, line.width), kCream);
    list.AddRect("RectangleButton", button, kButtonGreen, button.height * 0.3f);
    const std::string caption = Text::Translate(c.button);
    list.AddLabel("RectangleButtonLabel", button, caption,
                  list.FitHeight(caption, buttonH * 0.55f, button.width * 0.86f), kCream);
}

// The creative a full-screen ad shows, by its format.
int LayerCreativeIndex(ads::AdFormat format) {
    switch (format) {
        case ads::AdFormat::AppOpen: return 2;
        case ads::AdFormat::Rewarded: return 1;
        default: return 0;
    }
}
const AdCreativeArt::Creative& LayerCreative(ads::AdFormat format) {
    return AdCreativeArt::At(LayerCreativeIndex(format));
}

// The edges count as inside. Both arguments must have their origin at the lower left.
bool Inside(UiRect r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

}  // namespace

void AdOverlay::Append(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer,
                       const std::vector<Banner>& banners) {
    AppendBanners(list, screen, banners);
    AppendLayer(list, screen, layer);
}

void AdOverlay::AppendBanners(UiDrawList& list, Vector2 screen, const std::vector<Banner>& banners) {
    for (const Banner& b : banners) {
        const UiRect r = BannerRect(b.size, b.position, screen);
        // The shape picks the design: 300 x 250 is taller than half its width (150) and gets the
        // stacked one, while 320 x 50 gets the row.
        if (r.height > r.width * 0.5f) RectangleCreative(list, r, AdCreativeArt::At(b.creative));
        else
            BannerCreative(list, r, AdCreativeArt::At(b.creative));
    }
}

std::optional<int> AdOverlay::CreativeAt(const ads::FullScreenLayer& layer, const std::vector<Banner>& banners,
                                         Vector2 screen, Vector2 pointer) {
    // Flipped once here, because Layout and BannerRect both count y from the bottom.
    const Vector2 p{pointer.x, screen.y - pointer.y};
    // A visible layer settles the answer by itself, and the banners beneath it are not tested. The
    // close button is not considered here; HitsClose answers for that.
    if (layer.visible) {
        if (PlaysVideo(layer) || !Inside(Layout(screen).button, p)) return std::nullopt;
        return LayerCreativeIndex(layer.format);
    }
    for (const Banner& b : banners)
        if (Inside(BannerRect(b.size, b.position, screen), p)) return b.creative;
    return std::nullopt;
}

bool AdOverlay::PlaysVideo(const ads::FullScreenLayer& layer) { return layer.playsVideo(); }

// Depends only on its arguments, so the caller must pass the same starting view for the whole
// video; feeding back the returned shot would add the movement up. It starts 0.6 m above the eye
// and turned 22 degrees left, and ends 2.2 m above, 4 m ahead and turned 22 degrees right.
AdOverlay::Shot AdOverlay::VideoCamera(Vector3 eye, Quaternion rotation, double elapsed, double length) {
    // A length of zero or less holds the first position instead of dividing by it, and time past
    // the end holds the last.
    const float t = length > 0 ? std::clamp(static_cast<float>(elapsed / length), 0.0f, 1.0f) : 0.0f;
    // Eased at both ends, as a camera operator's hand moves.
    const float s = t * t * (3 - 2 * t);
    // The glide follows the ground direction of the view, so a camera tilted down does not sink as
    // it moves. Looking straight up or down leaves almost no horizontal part to normalize, and the
    // world's forward stands in.
    Vector3 ahead = rotation * Vector3::forward();
    ahead.y = 0;
    ahead = ahead.sqrMagnitude() > 1e-6f ? ahead.normalized() : Vector3::forward();
    Shot shot;
    shot.eye = eye + Vector3::up() * (0.6f + 1.6f * s) + ahead * (4.0f * s);
    // The turn is applied on the left, about the world's up axis, so the pan keeps the tilt of the
    // starting view.
    shot.rotation = Quaternion::AngleAxis(-22 + 44 * s, Vector3::up()) * rotation;
    return shot;
}

int AdOverlay::VideoCreative(bool deerLevel) { return deerLevel ? 0 : 3; }

namespace {

// The video's frame over the scene: a caption bottom left, how far the video has played along the
// bottom edge, the time to the reward top left, and the countdown that becomes the close button.
void VideoChrome(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer,
                 const AdCreativeArt::Creative& c) {
    const float u = screen.y / 100;
    // The order of the calls is the stacking: the dark foot lies under the picture and caption,
    // and the gold bar goes over its pale track.
    list.AddRect("VideoFoot", {0, 0, screen.x, 16 * u}, {0, 0, 0, 0.45f});
    const UiRect icon{3 * u, 3.5f * u, 10 * u, 10 * u};
    list.AddIcon("VideoPicture", icon, c.sprite, 2 * u);
    const std::string line = Text::Translate(c.line);
    const UiRect lineRect{icon.xMax() + 2 * u, icon.y, screen.x * 0.6f, icon.height};
    list.AddLabel("VideoLine", lineRect, line, list.FitHeight(line, 5 * u, lineRect.width), kCream,
                  UiDrawList::Align::Left);
    // The floor of a millisecond keeps the division valid when showSeconds is zero. With 10
    // seconds to show and 4 left, played is 0.6 and the bar covers 60 percent of the width.
    const double length = std::max(layer.showSeconds, 1e-3);
    const float played = static_cast<float>(std::clamp(1 - layer.secondsLeft / length, 0.0, 1.0));
    list.AddRect("VideoTrack", {0, 0, screen.x, 1.2f * u}, {1, 1, 1, 0.25f});
    list.AddRect("VideoPlayed", {0, 0, screen.x * played, 1.2f * u}, kGold);
    // Rounded up, so 3.2 seconds left reads as 4. Translate receives the finished sentence with
    // the number already in it.
    const std::string tag = layer.closeButton
                                ? Text::Translate("Reward earned")
                                : Text::Translate("Reward in " +
                                                  std::to_string(static_cast<int>(std::ceil(layer.secondsLeft))) +
                                                  " s");
    const UiRect tagRect{3 * u, screen.y - 11 * u, 40 * u, 8 * u};
    list.AddRect("VideoTag", tagRect, {0, 0, 0, 0.55f}, 2 * u);
    list.AddLabel("VideoTagLabel", tagRect, tag, list.FitHeight(tag, 4.5f * u, tagRect.width * 0.9f), kCream);
}

}  // namespace

void AdOverlay::AppendLayer(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer) {
    if (!layer.visible) return;
    const LayerLayout l = Layout(screen);
    // A video gets no backdrop or card, since the scene itself must stay visible behind the frame.
    if (PlaysVideo(layer)) {
        // The mode alone is not enough: the deer caption also needs the GamePlay scene to be
        // found, and otherwise the other creative is used.
        const bool deer = SceneManager::GetSceneByName("GamePlay") && Selection::SelectedMode == GameMode::DeerHunting;
        VideoChrome(list, screen, layer, AdCreativeArt::At(VideoCreative(deer)));
        Countdown(list, screen, layer, l);
        return;
    }
    const float u = screen.y / 100;
    const AdCreativeArt::Creative& c = LayerCreative(layer.format);
    list.AddRect("AdLayer", l.screen, {0.04f, 0.07f, 0.06f, 0.97f});
    list.AddRect("AdCard", l.card, kCardGreen, 3 * u);
    // The picture fills the card's upper part; the line and the button stand under it.
    const float pad = 3 * u;
    const float pictureH = l.card.height * 0.5f;
    const UiRect picture{l.card.center().x - pictureH * 0.5f, l.card.yMax() - pad - pictureH, pictureH, pictureH};
    list.AddIcon("AdPicture", picture, c.sprite, pictureH * 0.18f);
    const std::string line = Text::Translate(c.line);
    const UiRect lineRect{l.card.x + pad, picture.y - pad - 9 * u, l.card.width - 2 * pad, 9 * u};
    list.AddLabel("AdLine", lineRect, line, list.FitHeight(line, 6.5f * u, lineRect.width), kCream);
    const UiRect button = l.button;
    list.AddRect("AdButton", button, kButtonGreen, 3 * u);
    const std::string caption = Text::Translate(c.button);
    list.AddLabel("AdButtonLabel", button, caption, list.FitHeight(caption, 5 * u, button.width * 0.86f), kCream);
    Countdown(list, screen, layer, l);
}

// Called last by AppendLayer so that it lies over the rest. Both states use l.close, the rectangle
// HitsClose tests.
void AdOverlay::Countdown(UiDrawList& list, Vector2 screen, const ads::FullScreenLayer& layer, const LayerLayout& l) {
    const float u = screen.y / 100;
    if (layer.closeButton) {
        list.AddRect("AdClose", l.close, {0.95f, 0.95f, 0.95f, 0.95f}, l.close.width * 0.5f);
        list.AddLabel("AdCloseMark", l.close, "X", 6 * u, {0.08f, 0.08f, 0.1f, 1});
    } else {
        // Rounding up keeps 1 showing until the time has run out; the floor at zero prevents a
        // negative number.
        const int seconds = static_cast<int>(std::ceil(std::max(0.0, layer.secondsLeft)));
        list.AddRect("AdCountdownRing", {l.close.x, l.close.y, l.close.width, l.close.height}, {0, 0, 0, 0.5f},
                     l.close.width * 0.5f);
        list.AddLabel("AdCountdown", l.close, std::to_string(seconds), 5 * u, kGold);
    }
}

ads::FullScreenLayer AdOverlay::CurrentLayer() { return ads::AdNetwork::Shared()->layer(); }

// Gives an empty list while there is no ad manager. The bar's creative advances when a different
// bannerView object is seen, not at each call, so repeated calls with the same banner keep its
// picture.
std::vector<AdOverlay::Banner> AdOverlay::CurrentBanners() {
    std::vector<Banner> out;
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads) return out;
    // Each banner the manager requests shows the next creative, as a network's banners rotate.
    static const void* lastBanner = nullptr;
    // Starts at -1 so that the first banner gets creative 0. The rectangle takes the index after
    // the bar's, which keeps the two different when both show, and gives it 0 when no bar has been
    // seen.
    static int creative = -1;
    if (ads->bannerView && ads->bannerView.get() != lastBanner) {
        lastBanner = ads->bannerView.get();
        ++creative;
    }
    // Being hidden or stepping aside only leaves the bar out of the list; its creative stays the
    // same for when it returns.
    if (ads->bannerView && ads->bannerView->isOnScreen() && !ads->bannerStepsAside)
        out.push_back({ads->bannerView->size(), ads->bannerView->position(), "banner", creative});
    if (ads->Rect_Banner && ads->Rect_Banner->isOnScreen())
        out.push_back({ads->Rect_Banner->size(), ads->Rect_Banner->position(), "rectangle", creative + 1});
    return out;
}

bool AdOverlay::TakesKey(bool pressesClose) {
    auto network = ads::AdNetwork::Shared();
    // The layer is read before the press, so the key that closes the ad still counts as taken and
    // does not also act on the game beneath.
    const ads::FullScreenLayer layer = network->layer();
    if (!layer.visible) return false;
    if (pressesClose && layer.closeButton) network->PressClose();
    return true;
}

}  // namespace rw
