#include "game/frontend/MainMenuController.h"
#include "game/progress/Selection.h"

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

// The menu's controller names the values game/progress holds: a write through either is seen by both.
TEST(SelectionStateTest, TheControllersNamesAreTheSelectionItself) {
    EXPECT_EQ(&MainMenuController::SelectedMode, &Selection::SelectedMode);
    EXPECT_EQ(&MainMenuController::SelectedLevel, &Selection::SelectedLevel);
    EXPECT_EQ(&MainMenuController::selectWeapon, &Selection::selectWeapon);
    EXPECT_EQ(&MainMenuController::isModeCompleted, &Selection::isModeCompleted);
    EXPECT_EQ(&MainMenuController::IsSelection, &Selection::IsSelection);
}

}  // namespace
}  // namespace rw
