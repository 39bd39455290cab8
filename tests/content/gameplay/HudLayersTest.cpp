// What the HUD draws above what, and where: nothing covers what the player must see or press.
// Checked on the laid-out rectangles and canvas order, without a display.
#include "GamePlayTest.h"

#include "game/play/Crosshair.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

// Screen pixels of an element (y down), from its canvas's layout.
UiRect ScreenRect(const GameObject& g) {
    Canvas::ForceUpdateCanvases();
    auto* rt = g.GetComponent<RectTransform>();
    Canvas* canvas = rt->canvas();
    const UiRect r = rt->canvasRect();
    const Vector2 a = canvas->CanvasToScreen(r.min()), b = canvas->CanvasToScreen(r.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Place in the drawing order: later is drawn over earlier.
int DrawRank(const GameObject& g) {
    const Canvas* mine = g.GetComponent<Canvas>() ? g.GetComponent<Canvas>()
                                                  : g.GetComponent<RectTransform>()->canvas();
    const auto all = Canvas::all();
    return static_cast<int>(std::find(all.begin(), all.end(), mine) - all.begin());
}

class HudLayers : public GamePlayTest {};

TEST_F(HudLayers, ThePausePanelCoversTheObjectiveBarAndTheHelpLines) {
    Start(1, 0, 1);
    ASSERT_EQ(Run("active ObjectiveBar"), "true");
    for (auto& line : hud->HelpingText) line->SetActive(true);
    Run("click PauseBtn");
    ASSERT_EQ(Run("active PausePanel"), "true");
    const UiRect pause = ScreenRect(*hud->PausePanel);
    for (GameObject* g : {hud->ObjectiveBar.get(), hud->HelpingText[0].get(), hud->HelpingText[1].get()}) {
        SCOPED_TRACE(g->name());
        EXPECT_GT(DrawRank(*hud->PausePanel), DrawRank(*g));
        EXPECT_TRUE(Overlap(pause, ScreenRect(*g)));
    }
}

TEST_F(HudLayers, TheDeerStartCardLeavesTheObjectivesOkButtonUncovered) {
    constexpr int kSniper = 9;
    Start(3, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    ASSERT_TRUE(Active(hud->DeerStartingImage));
    ASSERT_EQ(Run("active ObjectiveBar"), "true");
    GameObject* ok = hud->ObjectiveBar->transform().Find("ObjectiveOk")->gameObject();
    EXPECT_FALSE(Overlap(ScreenRect(*hud->DeerStartingImage), ScreenRect(*ok)));
}

TEST_F(HudLayers, HelpLinesStayOffTheAimLineOnEveryAspect) {
    Start(1, 0, 1);
    for (Vector2 screen : {Vector2{1024, 768}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(screen.x);
        Canvas::SetScreenSize(screen);
        for (auto& line : hud->HelpingText) {
            line->SetActive(true);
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
        const Vector2 c = ScreenRect(*reticle).center();
        EXPECT_NEAR(c.x, screen.x * 0.5f, 1);
        EXPECT_NEAR(c.y, screen.y * 0.5f, 1);
    }
    // The scope brings its own cross-hairs.
    Run("press Zoom");
    ASSERT_GE(Until([&] { return Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    EXPECT_EQ(Run("active Reticle"), "false");
    Run("release Zoom");
    ASSERT_GE(Until([&] { return !Active(hud->SniperScope_Duck); }, 2), 0);
    Runtime::Frame();
    EXPECT_EQ(Run("active Reticle"), "true");
    Run("click PauseBtn");
    EXPECT_GT(DrawRank(*hud->PausePanel), DrawRank(*reticle));
}

TEST_F(HudLayers, AShotThatStrikesABirdFlashesTheHitMarkerAndAMissDoesNot) {
    constexpr int kRifle = 7;
    Start(1, 0, kRifle, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kRifle - 1), 1); });
    Run("click ObjectiveOk");
    AimAndFire([this] { return gm->Player->transform().position() + Vector3{0, -1, 3}; });  // the ground
    Runtime::Frame();
    EXPECT_EQ(Run("active HitMarker"), "false");
    ShootABird();
    Runtime::Frame();
    EXPECT_EQ(Run("active HitMarker"), "true");
    Seconds(0.4f);
    EXPECT_EQ(Run("active HitMarker"), "false");
}

TEST_F(HudLayers, TheScoreNeverReadsMoreKillsThanTheTarget) {
    const struct {
        int kills, target;
        const char* line;
    } cases[] = {{0, 5, "0 / 5"}, {5, 5, "5 / 5"}, {9, 8, "8 / 8"}, {3, 0, "3 / 0"}};
    for (const auto& c : cases) EXPECT_EQ(UI_MangerGamePlay::ScoreLine(c.kills, c.target), c.line);
}

}  // namespace
}  // namespace rw::test
