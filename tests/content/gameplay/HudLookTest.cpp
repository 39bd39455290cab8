// What the HUD shows for the mode in play: the one scope of the mode while a sniper rifle is zoomed,
// and the deer hunt's start card, which no other mode has.
#include "GamePlayTest.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKey.h"

namespace rw::test {
namespace {

constexpr int kSniper = 9;  // weapon index 8

class HudLook : public GamePlayTest {
protected:
    // The unlock is handed to Start as a callback rather than written beforehand, so Start decides
    // when it is stored. The mode is the only thing that varies between callers.
    void StartWithSniper(int mode) {
        Start(mode, 0, kSniper, [] { Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, kSniper - 1), 1); });
    }
};

struct ScopeCase {
    int mode;
    bool duck, deer;  // overlays shown while zoomed
};

class ScopeByMode : public HudLook, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(ScopeByMode, ZoomingASniperRifleShowsOnlyTheModesScopeAndZoomingOutHidesIt) {
    const ScopeCase c = GetParam();
    StartWithSniper(c.mode);
    PlayerWeapons* set = Weapons();
    ASSERT_TRUE(set);
    FpsWeapon* w = set->currentWeapon();
    // Without a sniper rifle in hand the scope checks would say nothing about the mode, so the
    // test stops here.
    ASSERT_TRUE(w && w->sniper);
    Run("press Zoom");
    ASSERT_GE(Until([w] { return w->isZoomed(); }, 2), 0);
    EXPECT_EQ(Active(hud->SniperScope_Duck), c.duck);
    EXPECT_EQ(Active(hud->sniperScope_deer), c.deer);
    Run("release Zoom");
    // The release gets two frames to take effect before the overlays are checked.
    Runtime::Frames(2);
    EXPECT_FALSE(w->isZoomed());
    EXPECT_FALSE(Active(hud->SniperScope_Duck));
    EXPECT_FALSE(Active(hud->sniperScope_deer));
}

// Mode 1 must show the duck overlay alone and mode 3 the deer overlay alone.
INSTANTIATE_TEST_SUITE_P(Modes, ScopeByMode,
                         ::testing::Values(ScopeCase{1, true, false}, ScopeCase{3, false, true}));

TEST_F(HudLook, OutsideTheDeerHuntNoStartCardEverShows) {
    StartWithSniper(1);
    // The HUD's own reference must be empty, and the lookup by name must find no such object
    // either.
    EXPECT_FALSE(hud->DeerStartingImage);
    EXPECT_EQ(GameObject::Find("DeerStartingImage"), nullptr);
}

TEST_F(HudLook, TheDeerHuntsStartCardIsAPanelWithWordsAndGoesAfterThreeSeconds) {
    StartWithSniper(3);
    ASSERT_TRUE(hud->DeerStartingImage);
    EXPECT_TRUE(Active(hud->DeerStartingImage));
    auto* card = hud->DeerStartingImage->GetComponent<Image>();
    ASSERT_TRUE(card);
    // The three channels must sum to less than 1, an average below a third.
    EXPECT_LT(card->color.r + card->color.g + card->color.b, 1.0f) << "a dark card under light words";
    std::string words;
    // The texts are joined, so the word may stand in any of them.
    for (Text* t : hud->DeerStartingImage->GetComponentsInChildren<Text>()) words += t->text;
    EXPECT_NE(words.find("Deer"), std::string::npos);
    // Runs 0.2 seconds past the three, leaving room for frame steps.
    Seconds(3.2f);
    EXPECT_FALSE(Active(hud->DeerStartingImage));
}

}  // namespace
}  // namespace rw::test
