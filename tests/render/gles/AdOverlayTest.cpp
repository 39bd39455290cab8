/*
 * Checks the layout, hit tests, draw lists and video camera of the ad overlay, and the scope mask
 * of the UI draw list, without drawing a pixel. Most tests pass a layer description and a screen
 * size to static functions and compare the rectangles or item names that come back. Rectangles
 * count y from the bottom while pointers count it from the top, so presses are flipped before use.
 * Banner density is shared by all tests, and those that change it set it back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Ui.h"
#include "render/gles/AdOverlay.h"
#include "render/gles/UiDrawList.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

const Vector2 kScreen{1280, 720};

// A visible layer in one of its two stages: counting down with 2.4 s left, or finished with the
// close button up. The format stays at its default, which draws a card; tests that need a video
// set it themselves.
ads::FullScreenLayer Layer(bool closeButton) {
    ads::FullScreenLayer l;
    l.visible = true;
    l.title = "Test Ad";
    l.secondsLeft = closeButton ? 0 : 2.4;
    l.closeButton = closeButton;
    return l;
}

TEST(AdOverlay, TheCloseButtonIsHitOnlyWhereItIsDrawnAndOnlyOnceItIsUp) {
    UiRect c = AdOverlay::Layout(kScreen).close;
    // A button centred 690 px up a 720 px screen is pressed at y = 30.
    const Vector2 centre{c.center().x, kScreen.y - c.center().y};  // pointers count from the top
    struct Case {
        Vector2 at;
        bool up;
        bool hit;
    };
    // The first and last cases guard the flip together: a hit test that mixed up the two y
    // directions would miss the first and accept the last.
    const Case cases[] = {{centre, true, true},
                          {centre, false, false},  // still counting down
                          {{kScreen.x / 2, kScreen.y / 2}, true, false},
                          {{centre.x, kScreen.y - centre.y}, true, false}};  // mirrored: the bottom corner
    for (const Case& k : cases)
        EXPECT_EQ(AdOverlay::HitsClose(Layer(k.up), kScreen, k.at), k.hit) << k.at.x << "," << k.at.y << " " << k.up;
    ads::FullScreenLayer hidden = Layer(true);
    // The close flag is still set here, so visibility has to be checked on its own.
    hidden.visible = false;
    EXPECT_FALSE(AdOverlay::HitsClose(hidden, kScreen, centre));
}

TEST(AdOverlay, BannersTakeTheirSizeAtTheScreensDensityAndTheirPlace) {
    const float k = AdOverlay::PixelsPerDp(kScreen);
    EXPECT_FLOAT_EQ(k, 1);  // an ordinary screen
    // A 320 by 50 banner at the top spans x from 480 to 800 and y from 670 to 720, counted from
    // the bottom.
    UiRect top = AdOverlay::BannerRect({320, 50}, ads::AdPosition::Top, kScreen);
    EXPECT_FLOAT_EQ(top.width, 320 * k);
    EXPECT_FLOAT_EQ(top.yMax(), 720);
    EXPECT_FLOAT_EQ(top.center().x, 640);
    UiRect rect = AdOverlay::BannerRect(ads::AdSize::MediumRectangle(), ads::AdPosition::BottomLeft, kScreen);
    EXPECT_FLOAT_EQ(rect.x, 0);
    EXPECT_FLOAT_EQ(rect.y, 0);
    EXPECT_FLOAT_EQ(rect.height, 250 * k);
    // Wider than the screen: clipped to it, never off it.
    UiRect wide = AdOverlay::BannerRect({5000, 50}, ads::AdPosition::Bottom, kScreen);
    EXPECT_FLOAT_EQ(wide.width, 1280);
    EXPECT_FLOAT_EQ(wide.x, 0);
    EXPECT_EQ(AdOverlay::ScreenWidthDp(kScreen), 1280);
    // A high-density screen: twice the pixels for a dp, half the dp across.
    ads::BannerGeometry::SetDensity(2);
    EXPECT_FLOAT_EQ(AdOverlay::BannerRect({728, 90}, ads::AdPosition::Top, kScreen).height, 180);
    EXPECT_EQ(AdOverlay::ScreenWidthDp(kScreen), 640);
    // Density outlives the test, and later ones expect one pixel per dp.
    ads::BannerGeometry::SetDensity(1);
}

// The main banner is a standard size, a small share of the screen, on the window sizes a desktop
// shows and on a phone's.
TEST(AdOverlay, TheMainBannerIsAStandardSizeThatLeavesTheScreenToTheGame) {
    struct Case {
        Vector2 screen;
        float density;
        ads::AdSize size;
    };
    // Height decides as well as width. The 2340 by 1080 phone is about 850 by 392 dp: a 728 by 90
    // banner would fit across, but its 248 px would take 23% of the height, where 50 dp take 138
    // px. At 800 by 600 the 90 px banner sits right on the 15% limit.
    for (Case c :
         {Case{{1280, 720}, 1, {728, 90}}, Case{{1024, 768}, 1, {728, 90}}, Case{{800, 600}, 1, {728, 90}},
          Case{{640, 480}, 1, {468, 60}}, Case{{2340, 1080}, 2.75f, {320, 50}}, Case{{2560, 1440}, 2, {728, 90}}}) {
        // Must come before the size is chosen, because the width in dp and the banner's pixel size
        // both depend on it.
        ads::BannerGeometry::SetDensity(c.density);
        const ads::AdSize size = ads::AdSize::LandscapeAnchoredAdaptive(AdOverlay::ScreenWidthDp(c.screen),
                                                                        static_cast<int>(c.screen.y / c.density));
        EXPECT_EQ(size, c.size) << c.screen.x << "x" << c.screen.y;
        const UiRect r = AdOverlay::BannerRect(size, ads::AdPosition::Top, c.screen);
        EXPECT_LE(r.height, c.screen.y * 0.15f) << c.screen.x << "x" << c.screen.y;
    }
    ads::BannerGeometry::SetDensity(1);
}

TEST(AdOverlay, TheLayerCoversTheScreenWithACountdownThenACloseButton) {
    // Returns the item names in drawing order, each followed by a space, which is why the expected
    // strings end in one. Banners come before the layer, so the full-screen ad is painted over
    // them.
    auto names = [](const ads::FullScreenLayer& layer) {
        UiDrawList list;
        list.Build(nullptr, kScreen);
        AdOverlay::Append(list, kScreen, layer, {{{320, 50}, ads::AdPosition::Top, "banner"}});
        std::string out;
        for (const auto& item : list.items()) out += item.name + " ";
        return out;
    };
    // No font in tests: the shapes are drawn, the labels dropped.
    // The creatives: a picture and a button on the banner and on the card, the countdown then the close.
    EXPECT_EQ(names(Layer(false)),
              "Banner BannerPicture BannerButton AdLayer AdCard AdPicture AdButton AdCountdownRing ");
    EXPECT_EQ(names(Layer(true)), "Banner BannerPicture BannerButton AdLayer AdCard AdPicture AdButton AdClose ");
    // A default layer is not visible, so only the banner remains.
    EXPECT_EQ(names({}), "Banner BannerPicture BannerButton ");
}

// A rewarded ad plays the game's own scene: no card and no banner, the video's frame with its
// countdown, then its close button; every other format keeps its card.
TEST(AdOverlay, ARewardedAdIsAVideoOfTheSceneWithItsCountdownThenItsClose) {
    struct Case {
        ads::AdFormat format;
        bool video;
    };
    for (Case c : {Case{ads::AdFormat::Rewarded, true}, Case{ads::AdFormat::RewardedInterstitial, true},
                   Case{ads::AdFormat::Interstitial, false}, Case{ads::AdFormat::AppOpen, false}}) {
        ads::FullScreenLayer l = Layer(false);
        l.format = c.format;
        EXPECT_EQ(AdOverlay::PlaysVideo(l), c.video) << ads::FormatName(c.format);
        // Visibility comes before format: even a rewarded layer plays nothing once hidden.
        l.visible = false;
        EXPECT_FALSE(AdOverlay::PlaysVideo(l));
    }
    auto drawn = [](bool closeButton, double left) {
        ads::FullScreenLayer l = Layer(closeButton);
        l.format = ads::AdFormat::Rewarded;
        l.showSeconds = 15;
        l.secondsLeft = left;
        UiDrawList list;
        list.Build(nullptr, kScreen);
        // Appends the layer alone, without banners, unlike Append in the test above.
        AdOverlay::AppendLayer(list, kScreen, l);
        return list;
    };
    auto names = [](const UiDrawList& list) {
        std::string out;
        for (const auto& item : list.items()) out += item.name + " ";
        return out;
    };
    // Width of the progress bar as a share of the screen. A missing bar gives -1, which no
    // expected value comes near, so it fails the check and cannot pass for an empty bar.
    auto played = [](const UiDrawList& list) {
        for (const auto& item : list.items())
            if (item.name == "VideoPlayed") return item.pixels.width / kScreen.x;
        return -1.0f;
    };
    EXPECT_EQ(names(drawn(false, 10)), "VideoFoot VideoPicture VideoTrack VideoPlayed VideoTag AdCountdownRing ");
    EXPECT_EQ(names(drawn(true, 0)), "VideoFoot VideoPicture VideoTrack VideoPlayed VideoTag AdClose ");
    // With 10 of 15 seconds left, 5 have played, so the bar covers a third of the width, about 427
    // px.
    EXPECT_NEAR(played(drawn(false, 10)), 5.0f / 15, 1e-4f);
    EXPECT_NEAR(played(drawn(true, 0)), 1, 1e-4f);
}

TEST(AdOverlay, APressOnABannerOrOnTheCardsButtonIsOnItsCreative) {
    // The last number is the creative a press should report. The top banner covers x 276 to 1004
    // and y 0 to 90 in pointer pixels; the rectangle covers the lowest 250 px at the left edge.
    const std::vector<AdOverlay::Banner> banners = {
        {{728, 90}, ads::AdPosition::Top, "banner", 2},
        {ads::AdSize::MediumRectangle(), ads::AdPosition::BottomLeft, "rectangle", 3}};
    const UiRect button = AdOverlay::Layout(kScreen).button;
    const Vector2 onButton{button.center().x, kScreen.y - button.center().y};  // top-left pixels
    ads::FullScreenLayer none;
    ads::FullScreenLayer card = Layer(false);
    ads::FullScreenLayer video = Layer(true);
    video.format = ads::AdFormat::Rewarded;
    struct Case {
        const ads::FullScreenLayer* layer;
        Vector2 at;
        // Empty means the press hit no creative. It has to differ from 0, which is a valid answer
        // and stands for the card's own.
        std::optional<int> creative;
    };
    // The same point changes meaning with what lies on top: (640, 40) is the banner when no layer
    // shows and nothing under the card, and the card's button is no target during a video.
    for (Case c : {Case{&none, {640, 40}, 2}, Case{&none, {100, 600}, 3}, Case{&none, {640, 360}, std::nullopt},
                   Case{&none, {640, 200}, std::nullopt}, Case{&card, onButton, 0},
                   Case{&card, {640, 40}, std::nullopt},  // the banner lies under the card
                   Case{&card, {640, 200}, std::nullopt}, Case{&video, onButton, std::nullopt}})
        EXPECT_EQ(AdOverlay::CreativeAt(*c.layer, banners, kScreen, c.at), c.creative) << c.at.x << "," << c.at.y;
}

TEST(AdOverlay, TheVideosCameraRisesGlidesAndPansAcrossTheView) {
    const Vector3 eye{2, 1.7f, -40};
    const Quaternion look = Quaternion::AngleAxis(30, Vector3::up());
    struct Case {
        double elapsed;
        float rise, glide, pan;  // metres up, metres along the view, degrees turned right
    };
    // Half-way through, each value is midway between its ends: the rise is (0.6 + 2.2) / 2 = 1.4
    // m. Times before the start or past the end hold the first or last shot.
    for (Case c : {Case{0, 0.6f, 0, -22}, Case{7.5, 1.4f, 2, 0}, Case{15, 2.2f, 4, 22}, Case{30, 2.2f, 4, 22},
                   Case{-1, 0.6f, 0, -22}}) {
        const AdOverlay::Shot s = AdOverlay::VideoCamera(eye, look, c.elapsed, 15);
        EXPECT_NEAR(s.eye.y - eye.y, c.rise, 1e-4f) << c.elapsed;
        // The view direction is flattened before use, so the glide is measured along the ground
        // and the rise does not count towards it.
        const Vector3 flat = look * Vector3::forward();
        EXPECT_NEAR(Vector3::Dot(s.eye - eye, Vector3{flat.x, 0, flat.z}.normalized()), c.glide, 1e-3f) << c.elapsed;
        // The angle between two rotations has no sign, so -22 and 22 pass alike here; the side is
        // settled by the quarter checks after the loop.
        EXPECT_NEAR(Quaternion::Angle(look, s.rotation), std::abs(c.pan), 0.05f) << c.elapsed;
        // The pan turns about the vertical only: the horizon stays level.
        EXPECT_NEAR((s.rotation * Vector3::right()).y, 0, 1e-4f) << c.elapsed;
    }
    // Into the video it turns steadily one way: a quarter in is left of the middle, three quarters right.
    const Vector3 quarter = AdOverlay::VideoCamera(eye, look, 3.75, 15).rotation * Vector3::forward();
    const Vector3 threeQuarters = AdOverlay::VideoCamera(eye, look, 11.25, 15).rotation * Vector3::forward();
    const Vector3 right = look * Vector3::right();
    // The dot product with the view's right is negative for a camera turned left and positive for
    // one turned right.
    EXPECT_LT(Vector3::Dot(quarter, right), 0);
    EXPECT_GT(Vector3::Dot(threeQuarters, right), 0);
}

class ScopeOverlay : public test::EngineTest {};

TEST_F(ScopeOverlay, TheScopeDarkensAllButACentredCircleAndIgnoresTheImageColour) {
    SceneManager::CreateScene("t");
    Canvas::SetScreenSize(kScreen);
    RectTransform* root = RectTransform::CreateElement("Overlay", nullptr);
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* scope = RectTransform::CreateElement("Scope", root->gameObject());
    // Anchors at opposite corners with no extra size stretch the element over the whole canvas.
    scope->SetAnchors({0, 0}, {1, 1});
    scope->sizeDelta = {0, 0};
    auto* img = scope->gameObject()->AddComponent<Image>();
    img->sprite = "scope_deer";
    // A fully transparent colour would hide an ordinary image, so whatever is drawn comes from the
    // scope's own handling.
    img->color = {0, 0, 0, 0};
    UiDrawList list;
    list.Build(nullptr, kScreen);
    // The canvas root adds no item of its own, and the checks below rely on the scope being item
    // 0.
    ASSERT_EQ(list.items().size(), 1u);
    Vector2 centre;
    float radius = 0;
    UiDrawList::ScopeView(list.items()[0].pixels, centre, radius);
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    // 0.46 of the 720 px height is a radius of 331.2 px.
    EXPECT_NEAR(radius, 0.46f * 720, 1e-3f);
    // Every opaque triangle lies outside the clear circle, except the thin reticle through it.
    int maskInside = 0, mask = 0;
    const auto& v = list.vertices();
    // Every three vertices form one triangle, with no index list; the bound skips an incomplete
    // one at the end.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        // Counts only triangles that are solid at all three corners and dark, so soft, partly
        // clear edges are not taken for mask.
        bool opaque = v[i].a > 0.99f && v[i + 1].a > 0.99f && v[i + 2].a > 0.99f && v[i].r < 0.02f;
        if (!opaque) continue;
        ++mask;
        Vector2 c{(v[i].x + v[i + 1].x + v[i + 2].x) / 3, (v[i].y + v[i + 1].y + v[i + 2].y) / 3};
        // Judged by the triangle's centre. The 2 px of slack allow for straight edges that cut
        // slightly into the circle.
        if (Vector2::Distance(c, centre) < radius - 2) ++maskInside;
    }
    // Without this count the next check would also pass if nothing had been drawn or the filter
    // matched no triangle.
    EXPECT_GT(mask, 96);
    EXPECT_EQ(maskInside, 0);
}

}  // namespace
}  // namespace rw
