#include "game/frontend/MainMenuController.h"

namespace rw {

int MainMenuController::SelectedMode = 0;
int MainMenuController::SelectedLevel = 0;
int MainMenuController::selectWeapon = 1;
bool MainMenuController::isModeCompleted = false;
bool MainMenuController::IsSelection = false;

}  // namespace rw
