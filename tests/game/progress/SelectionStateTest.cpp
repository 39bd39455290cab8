#include "game/frontend/MainMenuController.h"

#include <gtest/gtest.h>

namespace rw {
namespace {

// Nothing in this program writes the selection state, so these are the values at process start.
TEST(SelectionStateTest, StartsAtTutorialLevelZeroWithTheFirstWeapon) {
    EXPECT_EQ(MainMenuController::SelectedMode, 0);
    EXPECT_EQ(MainMenuController::SelectedLevel, 0);
    EXPECT_EQ(MainMenuController::selectWeapon, 1);
    EXPECT_FALSE(MainMenuController::isModeCompleted);
    EXPECT_FALSE(MainMenuController::IsSelection);
}

}  // namespace
}  // namespace rw
