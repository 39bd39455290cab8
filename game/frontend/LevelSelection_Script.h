#pragma once
// The level screen: one button per level of the chosen mode's table, unlocked in order from stored progress
// (a lock on each level not yet reached), the highlighted level's description, and the list scrolled
// so that the newest unlocked level is in view and preselected. Rebuilt from the store each time the
// panel opens. Main thread.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace rw {

class LevelSelection_Script : public Component {
    RW_COMPONENT(LevelSelection_Script)

public:
    Handle<ScrollRect> scrollRect;
    std::vector<Handle<GameObject>> LevelButtons;  // index = level; child 0 highlight, child 2 lock
    std::vector<Handle<GameObject>> ModesBtn;      // index = mode; child 1 selected look, child 2 unselected
    std::vector<Handle<Text>> LevelNoText;         // same indexing as LevelButtons
    Handle<Text> DescriptionText;
    std::vector<std::string> ModeDescription;  // index = mode
    // Same indexing as LevelButtons: the level's three star images, lit by the best hunt the journal
    // holds for it.
    std::vector<std::vector<Handle<GameObject>>> LevelStars;

    void OnEnable() override;
    void CheckModeSelected();
    void checkLevelUnlocked();
    void LevelClick(int L);
    // Lights each level's stars from the journal's records of the shown mode.
    void showStars();

    // "LEVEL n" for level index k.
    static std::string Caption(int k);
    // "Level n: " + the mode's description, for level number n (1-based).
    std::string Description(int n) const;
    int unlockedLevel() const { return temp; }

private:
    void showDescription(int n);
    int temp = 0;
};

}  // namespace rw
