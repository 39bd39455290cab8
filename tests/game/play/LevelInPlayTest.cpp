// When the desktop captures the mouse for look: a level in play, nothing over it.
#include "PlayTestSupport.h"
#include "game/play/LevelInPlay.h"

namespace rw::test {
namespace {

TEST_F(PlayTest, TheLevelIsInPlayOnlyWithItsControlsUpTheClockRunningAndNoPanelOverIt) {
    BuildAndStart(Level(5));
    hud->ObjectiveOkBtn();
    Runtime::Frame();
    ASSERT_TRUE(LevelInPlay::Now());
    // Every panel a player must point at frees the mouse.
    for (Handle<GameObject> UI_MangerGamePlay::*over :
         {&UI_MangerGamePlay::PausePanel, &UI_MangerGamePlay::CompletePanel, &UI_MangerGamePlay::FailedPanel,
          &UI_MangerGamePlay::ObjectiveBar, &UI_MangerGamePlay::WeaponChangePanel, &UI_MangerGamePlay::loading,
          &UI_MangerGamePlay::CutSceneCanvas}) {
        GameObject* g = (hud->*over).get();
        ASSERT_TRUE(g);
        SCOPED_TRACE(g->name());
        g->SetActive(true);
        EXPECT_FALSE(LevelInPlay::Now());
        g->SetActive(false);
        EXPECT_TRUE(LevelInPlay::Now());
    }
    Time::SetTimeScale(0);
    EXPECT_FALSE(LevelInPlay::Now()) << "a stopped clock";
    Time::SetTimeScale(1);
    hud->playerCanvas->SetActive(false);
    EXPECT_FALSE(LevelInPlay::Now()) << "no controls on screen";
    hud->jetSkiCanvas->SetActive(true);
    EXPECT_TRUE(LevelInPlay::Now()) << "the boat's controls are controls too";
    GameObject::Destroy(hud->gameObject());
    Runtime::Frame();
    EXPECT_FALSE(LevelInPlay::Now()) << "no level";
}

}  // namespace
}  // namespace rw::test
