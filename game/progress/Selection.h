#pragma once
// The selection state: what the menu hands to the gameplay scene and what the gameplay scene hands
// back. Process-wide values, not stored: set at process start to the values below and kept across
// scene loads. The menu's controller holds the same names as references to these. Main thread.
namespace rw {

class Selection {
public:
    Selection() = delete;

    // A GameMode value.
    static inline int SelectedMode = 0;
    // Level index within the mode, 0-based.
    static inline int SelectedLevel = 0;
    // Weapon index + 1 (also the weapon's slot in the player's weapon set); from kFirstSniperWeapon on
    // they are sniper rifles.
    static inline int selectWeapon = 1;
    // Set after Next on a mode's last level; the menu opens mode selection and clears it.
    static inline bool isModeCompleted = false;
    // Set when the gameplay scene asks for a sniper rifle; the menu opens weapon selection and clears it.
    static inline bool IsSelection = false;
};

}  // namespace rw
