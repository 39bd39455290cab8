// Walking to the lake: a warning line shows on the dry band before the water, and the failure panel
// then says that the water ended the level.
#include "GamePlayTest.h"

#include "engine/ui/Text.h"
#include "game/play/Crosshair.h"
#include "game/play/GameOverScript.h"

namespace rw::test {
namespace {

class Shore : public GamePlayTest {};

TEST_F(Shore, TheWaterIsAnnouncedBeforeTheEdgeAndNamedOnTheFailurePanel) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    ASSERT_FALSE(Active(hud->WaterWarning));
    // Straight ahead from the start: the Duck Hunting stands face the lake.
    Input::Press("Forward");
    const float warned = Until([&] { return Active(hud->WaterWarning); }, 20);
    const float failed = Until([&] { return Active(hud->FailedPanel); }, 20);
    Input::Release("Forward");
    ASSERT_GE(warned, 0) << "no warning on the way to the water";
    ASSERT_GE(failed, 0) << "the walk never reached the water";
    // About a second of walking at 4 m/s lies between the warning and the water.
    EXPECT_GT(failed, 0.5f);
    Runtime::Frames(2);
    EXPECT_FALSE(Active(hud->WaterWarning)) << "the warning stays over the failure panel";
    ASSERT_TRUE(Crosshair::Instance);
    EXPECT_FALSE(Active(Crosshair::Instance->reticle)) << "the reticle stays over the failure panel";
    const auto* zone = GameObject::Find("FailureZone")->GetComponent<GameOverScript>();
    ASSERT_FALSE(zone->reason.empty());
    EXPECT_EQ(hud->FailedReason->text, zone->reason);
    EXPECT_TRUE(Active(hud->FailedReason->gameObject()));
}

TEST_F(Shore, StepsBackFromTheEdgeTakeTheWarningAway) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    Input::Press("Forward");
    ASSERT_GE(Until([&] { return Active(hud->WaterWarning); }, 20), 0);
    Input::Release("Forward");
    Input::Press("Back");
    EXPECT_GE(Until([&] { return !Active(hud->WaterWarning); }, 3), 0);
    Input::Release("Back");
    Runtime::Frames(60);
    EXPECT_FALSE(Active(hud->FailedPanel));
}

}  // namespace
}  // namespace rw::test
