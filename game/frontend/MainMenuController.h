#pragma once
// The menu scene's controller. For now it carries only the selection state: the process-wide values
// the menu hands to the gameplay scene and the gameplay scene hands back. They are not stored; they
// start at these values when the process starts and survive scene switches. Main thread only.
#include "engine/core/Component.h"
#include "game/progress/GameMode.h"

namespace rw {

class MainMenuController : public Component {
    RW_COMPONENT(MainMenuController)

public:
    // A GameMode value.
    static int SelectedMode;
    // Level index within the mode, 0-based.
    static int SelectedLevel;
    // Weapon index + 1 (also the weapon's slot in the player's weapon set); from kFirstSniperWeapon on they are sniper rifles.
    static int selectWeapon;
    // Set after Next on a mode's last level; the menu opens mode selection and clears it.
    static bool isModeCompleted;
    // Set when the gameplay scene asks for a sniper rifle; the menu opens weapon selection and clears it.
    static bool IsSelection;
};

}  // namespace rw
