// What the HUD draws above what, and where: nothing covers what the player must see or press.
// Checked on the laid-out rectangles and canvas order, without a display.
#include "GamePlayTest.h"

#include "engine/input/TouchButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/play/BannerClearance.h"
#include "game/play/Crosshair.h"
#include "game/play/ScopeLayout.h"
#include "game/progress/PrefKey.h"
#include "game/services/AdsManagerCustom.h"
#include "render/gles/AdOverlay.h"

namespace rw::test {
namespace {

// Screen pixels of an element (y down), from its canvas's layout.
UiRect ScreenRect(const GameObject& g) {
    // A test may just have switched an element on or resized the screen, so the layout is brought
    // up to date before any rectangle is read.
    Canvas::ForceUpdateCanvases();
    auto* rt = g.GetComponent<RectTransform>();
    Canvas* canvas = rt->canvas();
    const UiRect r = rt->canvasRect();
    const Vector2 a = canvas->CanvasToScreen(r.min()), b = canvas->CanvasToScreen(r.max());
    // The two corners can change places when the vertical axis flips, so the smaller coordinate
    // becomes the origin and the size is taken as an absolute difference. Corners landing at y 700
    // and 650 give y 650 and height 50.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: spans 0 to
// 10 and 10 to 20 count as clear of each other.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Place in the drawing order: later is drawn over earlier.
int DrawRank(const GameObject& g) {
    // An element with a canvas of its own is ranked by that one, otherwise by the canvas it is
    // laid out on. Two elements on the same canvas therefore get equal ranks, and the strict
    // comparisons in the tests fail for them.
    const Canvas* mine = g.GetComponent<Canvas>() ? g.GetComponent<Canvas>()
                                                  : g.GetComponent<RectTransform>()->canvas();
    const auto all = Canvas::all();
    return static_cast<int>(std::find(all.begin(), all.end(), mine) - all.begin());
}

// Looks at direct children only, takes the first one of that name and gives null when there is
// none.
GameObject* Child(const GameObject& parent, const std::string& name) {
    for (auto& c : parent.children())
        if (c->name() == name) return c.get();
    return nullptr;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HudLayers : public GamePlayTest {};

TEST_F(HudLayers, ThePausePanelCoversTheObjectiveBarAndTheHelpLines) {
    Start(1, 0, 1);
    ASSERT_EQ(Run("active ObjectiveBar"), "true");
    // The help lines are switched on by hand so that the panel is tested against them whatever the
    // level is showing at this moment.
    for (auto& line : hud->HelpingText) line->SetActive(true);
    Run("click PauseBtn");
    ASSERT_EQ(Run("active PausePanel"), "true");
    const UiRect pause = ScreenRect(*hud->PausePanel);
    for (GameObject* g : {hud->ObjectiveBar.get(), hud->HelpingText[0].get(), hud->HelpingText[1].get()}) {
        SCOPED_TRACE(g->name());
        // Covering takes both checks: a higher rank alone would also hold for a panel drawn
        // elsewhere on the screen, and an overlap alone does not say which of the two is on top.
        EXPECT_GT(DrawRank(*hud->PausePanel), DrawRank(*g));
        EXPECT_TRUE(Overlap(pause, ScreenRect(*g)));
    }
}

TEST_F(HudLayers, TheDeerStartCardLeavesTheObjectivesOkButtonUncovered) {
    constexpr int kSniper = 9;
    // The unlock is stored under the weapon number less one, so weapon 9 uses index 8. It is
    // written in the callback because Start runs that on the fresh store before the first frame.
    Start(3, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    ASSERT_TRUE(Active(hud->DeerStartingImage));
    ASSERT_EQ(Run("active ObjectiveBar"), "true");
    GameObject* ok = hud->ObjectiveBar->transform().Find("ObjectiveOk")->gameObject();
    EXPECT_FALSE(Overlap(ScreenRect(*hud->DeerStartingImage), ScreenRect(*ok)));
}

TEST_F(HudLayers, HelpLinesStayOffTheAimLineOnEveryAspect) {
    Start(1, 0, 1);
    // The shapes run from 4:3 through 16:9 to an ultra-wide of about 2.37:1. The level keeps
    // running while the screen size changes under it.
    for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(screen.x);
        Canvas::SetScreenSize(screen);
        for (auto& line : hud->HelpingText) {
            line->SetActive(true);
            // Here y runs down, so yMax is the line's lower edge: on 1280x720 it has to end above
            // 300, which is 60 pixels short of the centre at 360.
            const UiRect r = ScreenRect(*line);
            // The crosshair sits at the centre; a line must clear it by a margin.
            EXPECT_LT(r.yMax(), screen.y * 0.5f - 60);
            EXPECT_GE(r.xMin(), 0);
            EXPECT_LE(r.xMax(), screen.x);
        }
    }
}

TEST_F(HudLayers, TheReticleMarksTheScreensCentreOnlyWhileThePlayerAims) {
    constexpr int kSniper = 9;
    Start(1, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    EXPECT_EQ(Run("active Reticle"), "false");  // the objective bar is up, the controls are not
    Run("click ObjectiveOk");
    Runtime::Frame();
    ASSERT_EQ(Run("active Reticle"), "true");
    GameObject* reticle = Crosshair::Instance->reticle.get();
    for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        Canvas::SetScreenSize(screen);
        // ScreenRect lays the canvases out again, so the centre belongs to the size just set; one
        // pixel of rounding is allowed.
        const Vector2 c = ScreenRect(*reticle).center();
        EXPECT_NEAR(c.x, screen.x * 0.5f, 1);
        EXPECT_NEAR(c.y, screen.y * 0.5f, 1);
    }
    // The scope brings its own cross-hairs.
    Run("press Zoom");
    // Until gives the seconds it took, or -1 when time runs out, so 0 or more means the scope came
    // up within two seconds. The extra frame afterwards lets the reticle follow the change.
    ASSERT_GE(Until([&] { return Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    EXPECT_EQ(Run("active Reticle"), "false");
    Run("release Zoom");
    ASSERT_GE(Until([&] { return !Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    EXPECT_EQ(Run("active Reticle"), "true");
    Run("click PauseBtn");
    // With the game paused only the drawing order matters: the reticle may stay on as long as the
    // panel is drawn over it.
    EXPECT_GT(DrawRank(*hud->PausePanel), DrawRank(*reticle));
}

TEST_F(HudLayers, AShotThatStrikesABirdFlashesTheHitMarkerAndAMissDoesNot) {
    constexpr int kRifle = 7;
    Start(1, 0, kRifle, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kRifle - 1), 1); });
    Run("click ObjectiveOk");
    // The aim point lies one unit below and three ahead of the player's position, so this shot is
    // the miss. AimAndFire waits for the weapon to be ready, so it returns only after a real shot
    // or a recorded failure.
    AimAndFire([this] { return gm->Player->transform().position() + Vector3{0, -1, 3}; });  // the ground
    Runtime::Frame();
    EXPECT_EQ(Run("active HitMarker"), "false");
    // This returns straight after the shot that raised the kill count, so the marker from that hit
    // should still be up one frame later.
    ShootABird();
    Runtime::Frame();
    EXPECT_EQ(Run("active HitMarker"), "true");
    // The marker has to be gone again within this time.
    Seconds(0.4f);
    EXPECT_EQ(Run("active HitMarker"), "false");
}

// Every element drawn under the HUD's root that shows something and is not a full-screen backing.
void DrawnElements(const GameObject& g, Vector2 screen, std::vector<const GameObject*>& out) {
    // An element that is off hides its whole branch, so its children are not visited.
    if (!g.activeInHierarchy()) return;
    if (g.GetComponent<RectTransform>()) {
        auto* img = g.GetComponent<Image>();
        auto* text = g.GetComponent<Text>();
        // A fully transparent image or an empty text draws nothing the banner could hide, so such
        // an element does not count.
        const bool shows = (img && img->enabled() && img->color.a > 0) ||
                           (text && text->enabled() && !text->text.empty());
        const UiRect r = ScreenRect(g);
        // The one per cent of slack absorbs rounding: on 1280x720 anything at least 1267.2 by
        // 712.8 pixels is a backing.
        const bool backing = r.width >= screen.x * 0.99f && r.height >= screen.y * 0.99f;
        if (shows && !backing) out.push_back(&g);
    }
    // The walk goes on below backings and elements that show nothing, since their children may
    // still draw something.
    for (auto& c : g.children()) DrawnElements(*c, screen, out);
}

TEST_F(HudLayers, NothingOfTheHudLiesUnderTheTopBannerOnAnyAspect) {
    Start(1, 0, 1);
    UiRect banner;
    // TopBanner fills the rectangle and tells whether there is a banner; the ad needs some time to
    // arrive, hence the wait of up to ten seconds.
    ASSERT_GE(Until([&] { return BannerClearance::TopBanner(banner); }, 10), 0) << "no banner came up";
    Run("click ObjectiveOk");
    for (auto& b : hud->Badges) b->SetActive(true);
    for (auto& l : hud->HelpingText) l->SetActive(true);
    // The leading null stands for plain play: no panel equals it except itself, so the inner loop
    // switches all three panels off.
    GameObject* panels[] = {nullptr, hud->PausePanel.get(), hud->CompletePanel.get(), hud->FailedPanel.get()};
    for (GameObject* shown : panels) {
        for (GameObject* p : panels)
            if (p) p->SetActive(p == shown);
        const std::string panel = shown ? shown->name() : "play";
        for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{2560, 1080}}) {
            SCOPED_TRACE(panel + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            Canvas::SetScreenSize(screen);
            // Layout and frames take turns so that code which moves elements each frame can settle
            // on the new screen size before anything is measured.
            for (int i = 0; i < 3; ++i) {
                Canvas::ForceUpdateCanvases();
                Runtime::Frame();
            }
            ASSERT_TRUE(BannerClearance::TopBanner(banner));
            // The banner's y is measured from the bottom, while ScreenRect counts from the top. On
            // a screen 720 high, a banner at y 670 with height 50 has yMax 720 and so covers 0 to
            // 50 from the top.
            const UiRect covered{banner.x, screen.y - banner.yMax(), banner.width, banner.height};  // y down
            std::vector<const GameObject*> drawn;
            DrawnElements(*hud->gameObject(), screen, drawn);
            // Without this, an empty list would let the loops below pass without checking a single
            // element.
            EXPECT_GT(drawn.size(), 5u);
            for (const GameObject* g : drawn) EXPECT_FALSE(Overlap(ScreenRect(*g), covered)) << g->name();
            // Moved out from under it, the top row stays clear of what comes under it.
            for (GameObject* row : {Child(*hud->GeneralCanvas, "ScoreBox"), Child(*hud->GeneralCanvas, "LevelNo")})
                for (GameObject* under : {hud->HelpingText[0].get(), hud->Badges[0].get()})
                    EXPECT_FALSE(Overlap(ScreenRect(*row), ScreenRect(*under)))
                        << row->name() << " on " << under->name();
            // Nor does a control land on another.
            std::vector<const GameObject*> controls;
            // The pause button is matched by name so that it counts as a control even without a
            // TouchButton component.
            for (const GameObject* g : drawn)
                if (g->GetComponent<TouchButton>() || g->name() == "PauseBtn") controls.push_back(g);
            for (size_t a = 0; a < controls.size(); ++a)
                for (size_t b = a + 1; b < controls.size(); ++b)
                    EXPECT_FALSE(Overlap(ScreenRect(*controls[a]), ScreenRect(*controls[b])))
                        << controls[a]->name() << " on " << controls[b]->name();
        }
    }
}

TEST_F(HudLayers, TheScoreNeverReadsMoreKillsThanTheTarget) {
    // Kills above the target are cut down to it, so 9 of 8 reads 8 / 8. A target of 0 sets no cap,
    // so 3 kills read 3 / 0.
    const struct {
        int kills, target;
        const char* line;
    } cases[] = {{0, 5, "0 / 5"}, {5, 5, "5 / 5"}, {9, 8, "8 / 8"}, {3, 0, "3 / 0"}};
    for (const auto& c : cases) EXPECT_EQ(UI_MangerGamePlay::ScoreLine(c.kills, c.target), c.line);
}

TEST_F(HudLayers, InTheScopeOnlyFireAndZoomStayAndTheyComeOverIt) {
    constexpr int kSniper = 8;
    Start(1, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    Run("click ObjectiveOk");
    ASSERT_TRUE(Active(hud->FluitBtnHelp)) << "a first run shows the caller's hint";
    std::vector<std::pair<GameObject*, bool>> before;
    // The child's own switch is recorded, not whether it is visible, so the comparison after the
    // scope closes shows whether each child was put back as it was.
    for (auto& c : hud->playerCanvas->children()) before.emplace_back(c.get(), c->activeSelf());
    Input::Press("Zoom");
    ASSERT_GE(Until([&] { return Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    // Each child still visible must be listed in ScopeControls, so a new control on this canvas
    // has to be hidden in the scope or added to that list.
    for (auto& c : hud->playerCanvas->children()) {
        if (!c->activeInHierarchy()) continue;
        SCOPED_TRACE(c->name());
        EXPECT_TRUE(std::any_of(hud->ScopeControls.begin(), hud->ScopeControls.end(), [&](const Handle<GameObject>& k) {
            return k.get() == c.get();
        })) << "shows in the scope";
    }
    EXPECT_FALSE(Active(hud->FluitBtnHelp));
    GameObject* fire = Child(*hud->playerCanvas, "Fire");
    ASSERT_TRUE(fire && fire->activeInHierarchy());
    // In the scope Fire has to rank between two others: above the scope picture so it can be seen,
    // and below the pause panel so that a pause still covers it.
    EXPECT_GT(DrawRank(*fire), DrawRank(*hud->SniperScope_Duck));
    EXPECT_LT(DrawRank(*fire), DrawRank(*hud->PausePanel));
    Input::Release("Zoom");
    ASSERT_GE(Until([&] { return !Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    for (auto& [g, on] : before) EXPECT_EQ(g->activeSelf(), on) << g->name();
    // The raise must be undone on leaving the scope, which puts Fire back below the scope's
    // canvas.
    EXPECT_LT(DrawRank(*fire), DrawRank(*hud->SniperScope_Duck));
}

TEST_F(HudLayers, UnderTheScopeTheTopRowFireZoomAndTheSliderLieClearOfTheLensOnEveryAspect) {
    constexpr int kSniper = 9;
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode == 1 ? "Duck Hunting" : "Deer Hunting");
        Start(mode, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
        // Run fails the test when a command does not succeed, so the button is clicked only if it
        // is showing.
        if (Active(Child(*hud->ObjectiveBar, "ObjectiveOk"))) Run("click ObjectiveOk");
        // With the top banner up, which moves the top row down toward the lens.
        UiRect banner;
        ASSERT_GE(Until([&] { return BannerClearance::TopBanner(banner); }, 10), 0) << "no banner came up";
        // Each mode has its own scope picture and its own canvas of controls, while the score row
        // on the general canvas serves both.
        GameObject* scope = (mode == 1 ? hud->SniperScope_Duck : hud->sniperScope_deer).get();
        GameObject* controls = (mode == 1 ? hud->playerCanvas : hud->deerHunting_PlayerCanvas).get();
        GameObject* score = Child(*hud->GeneralCanvas, "ScoreBox");
        for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
            SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            Canvas::SetScreenSize(screen);
            Runtime::Frames(3);
            Canvas::ForceUpdateCanvases();
            ASSERT_TRUE(BannerClearance::TopBanner(banner));
            // Taken at rest for this screen size, before the scope opens, to be compared once it
            // has closed.
            const UiRect scoreInPlay = score->GetComponent<RectTransform>()->canvasRect();
            Input::Press("Zoom");
            ASSERT_GE(Until([&] { return Active(scope); }, 2), 0);
            Runtime::Frames(2);
            Canvas::ForceUpdateCanvases();
            Vector2 centre;
            float radius = 0;
            // Fills in the centre and radius of the lens, worked out from the scope's laid-out
            // rectangle in canvas units, not screen pixels.
            ScopeLayout::Lens(scope->GetComponent<RectTransform>()->canvasRect(), centre, radius);
            const Vector2 canvas = scope->GetComponent<RectTransform>()->canvas()->size();
            std::vector<std::pair<std::string, UiRect>> shown;
            for (GameObject* g : {score, Child(*hud->GeneralCanvas, "LevelNo"), Child(*hud->GeneralCanvas, "PauseBtn"),
                                  Child(*controls, "Fire"), Child(*controls, "Zoom")}) {
                ASSERT_TRUE(g && g->activeInHierarchy());
                // The rectangles come from several canvases, so comparing them with each other and
                // with the lens makes sense only if those canvases have the same size.
                EXPECT_EQ(g->GetComponent<RectTransform>()->canvas()->size(), canvas) << "canvases of other units";
                shown.emplace_back(g->name(), g->GetComponent<RectTransform>()->canvasRect());
            }
            Slider* slider = scope->GetComponentInChildren<Slider>();
            ASSERT_TRUE(slider);
            shown.emplace_back("the zoom slider",
                               ScopeLayout::Bounds(*slider->gameObject()->GetComponent<RectTransform>()));
            for (const auto& [name, r] : shown) {
                // A clearance of 0 still passes: an element may touch the lens but not enter it.
                EXPECT_GE(ScopeLayout::Clearance(r, centre, radius), 0) << name << " reaches into the lens";
                EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= canvas.x && r.yMax() <= canvas.y)
                    << name << " is off the screen";
            }
            // Starting the second index after the first tests each pair once and never an element
            // against itself.
            for (size_t a = 0; a < shown.size(); ++a)
                for (size_t b = a + 1; b < shown.size(); ++b)
                    EXPECT_FALSE(Overlap(shown[a].second, shown[b].second))
                        << shown[a].first << " on " << shown[b].first;
            // The top row is drawn over the scope's dark rim, where it would otherwise vanish.
            EXPECT_GT(DrawRank(*hud->GeneralCanvas), DrawRank(*scope));
            Input::Release("Zoom");
            ASSERT_GE(Until([&] { return !Active(scope); }, 2), 0);
            Runtime::Frames(2);
            Canvas::ForceUpdateCanvases();
            // The comparison is exact, so a shift left over from the scope fails here instead of
            // adding up over the next screen sizes.
            EXPECT_EQ(score->GetComponent<RectTransform>()->canvasRect(), scoreInPlay) << "the score stayed moved";
            EXPECT_LT(DrawRank(*hud->GeneralCanvas), DrawRank(*scope));
        }
        // Both modes run inside one test, so the fixture is taken down and set up by hand between
        // them. The last round ends with SetUp too, which leaves a run for the framework's own
        // TearDown to end.
        TearDown();
        SetUp();
    }
}

// Reads the overlay's current list of banners, which tells what is drawn; that can differ from
// whether the ad itself counts as shown.
bool BannerDrawn() {
    for (const AdOverlay::Banner& b : AdOverlay::CurrentBanners())
        if (b.label == "banner") return true;
    return false;
}

TEST_F(HudLayers, TheTopBannerStepsOutOfTheScopeAndTheKillViewAndComesBackAfter) {
    constexpr int kSniper = 9;
    Start(3, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    if (Active(Child(*hud->ObjectiveBar, "ObjectiveOk"))) Run("click ObjectiveOk");
    ASSERT_GE(Until([] { return BannerDrawn(); }, 10), 0) << "no banner came up";
    // Keeps the address of the banner's view, so that a replacement made while it was hidden would
    // show up at the end.
    const auto* shown = AdsManagerCustom::instance->bannerView.get();
    Input::Press("Zoom");
    ASSERT_GE(Until([&] { return Active(hud->sniperScope_deer); }, 2), 0);
    Runtime::Frames(1);
    EXPECT_FALSE(BannerDrawn()) << "the banner is drawn over the lens";
    Input::Release("Zoom");
    ASSERT_GE(Until([&] { return !Active(hud->sniperScope_deer); }, 2), 0);
    Runtime::Frames(1);
    EXPECT_TRUE(BannerDrawn());
    // Each view is switched on alone and then off again, so a banner that stays away is traced to
    // that view. The banner gets a single frame to react each way.
    for (const Handle<GameObject>* view : {&gm->timeline, &gm->EffectBullet, &gm->LookCamera}) {
        ASSERT_TRUE(*view);
        SCOPED_TRACE((*view)->name());
        (*view)->SetActive(true);
        Runtime::Frames(1);
        EXPECT_FALSE(BannerDrawn());
        (*view)->SetActive(false);
        Runtime::Frames(1);
        EXPECT_TRUE(BannerDrawn());
    }
    // Only the drawing steps aside: the same banner stayed loaded and shown, nothing was reloaded.
    EXPECT_EQ(AdsManagerCustom::instance->bannerView.get(), shown);
    EXPECT_TRUE(shown->isOnScreen());
}

TEST_F(HudLayers, TheCallersHelpLineNamesTheFlockOfTheMode) {
    struct Case {
        int mode;
        const char* opens;
    };
    // The same level and weapon are started in both modes, so the mode is the only thing that
    // differs between the two texts.
    for (const Case& c : {Case{1, "The ducks are coming!"}, Case{2, "Birds are coming!"}}) {
        SCOPED_TRACE(c.mode);
        Start(c.mode, 0, 1);
        ASSERT_FALSE(hud->HelpingText.empty());
        const Text* line = hud->HelpingText[0]->GetComponentInChildren<Text>(true);
        ASSERT_TRUE(line);
        // Only the opening words are fixed; the rest of the line may change freely.
        EXPECT_EQ(line->text.rfind(c.opens, 0), 0u) << line->text;
        // A fresh run is needed for the next mode, since Start boots the game again.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace rw::test
