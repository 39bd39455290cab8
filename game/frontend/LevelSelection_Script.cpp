/*
 * Turns the chosen mode's stored progress into the looks of the level buttons. Enabling the
 * component marks the mode tab, then checkLevelUnlocked resets the list, works out the newest open
 * level in temp and finishes with the stars, which need temp to be settled. Mode and level are
 * shared through static members of MainMenuController, so the choice made here is the one the menu
 * goes on with. Clicks arrive from that controller.
 */
#include "game/frontend/LevelSelection_Script.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/MainMenuController.h"
#include "game/progress/HuntJournal.h"
#include "game/progress/ModeLevels.h"
#include "game/util/ScrollerVisibility.h"

namespace rw {
namespace {

using Sel = MainMenuController;

// A null object or a missing child is skipped, so a button built with fewer children just lacks
// that look.
void Child(const Handle<GameObject>& g, size_t i, bool on) {
    if (g && i < g->children().size()) g->children()[i]->SetActive(on);
}

}  // namespace

std::string LevelSelection_Script::Caption(int k) { return "LEVEL " + std::to_string(k + 1); }

std::string LevelSelection_Script::Description(int n) const {
    const int m = Sel::SelectedMode;
    // A mode outside the list leaves the part after the colon empty instead of reading past the
    // end.
    const std::string mode = m >= 0 && m < static_cast<int>(ModeDescription.size()) ? ModeDescription[m] : "";
    return "Level " + std::to_string(n) + ": " + mode;
}

void LevelSelection_Script::showDescription(int n) {
    if (DescriptionText) DescriptionText->text = Description(n);
}

void LevelSelection_Script::OnEnable() {
    CheckModeSelected();
    checkLevelUnlocked();
}

void LevelSelection_Script::CheckModeSelected() {
    for (const Handle<GameObject>& tab : ModesBtn) {
        Child(tab, 1, false);
        Child(tab, 2, true);
    }
    if (Sel::SelectedMode >= 0 && Sel::SelectedMode < static_cast<int>(ModesBtn.size())) {
        Child(ModesBtn[Sel::SelectedMode], 2, false);
        Child(ModesBtn[Sel::SelectedMode], 1, true);
    }
}

void LevelSelection_Script::checkLevelUnlocked() {
    const int count = static_cast<int>(LevelButtons.size());
    auto caption = [this](int k) {
        if (k < static_cast<int>(LevelNoText.size()) && LevelNoText[k]) LevelNoText[k]->text = Caption(k);
    };
    // Every button first goes back to shown and locked, so nothing of the mode displayed before
    // survives.
    for (int k = 0; k < count; ++k) {
        caption(k);
        if (LevelButtons[k]) LevelButtons[k]->SetActive(true);
        Child(LevelButtons[k], 0, false);
        Child(LevelButtons[k], 2, true);
    }
    // The list holds as many buttons as the longest mode; a shorter mode shows its own levels only.
    temp = std::min(ModeLevels::Unlocked(Sel::SelectedMode), std::max(0, count - 1));
    for (int k = ModeLevels::Count(Sel::SelectedMode); k < count; ++k)
        if (LevelButtons[k]) LevelButtons[k]->SetActive(false);
    // With 10 buttons and Unlocked at 3, temp is 3: levels 0 to 2 lose their lock here, level 3 is
    // opened and highlighted below, and 4 to 9 stay locked.
    for (int k = 0; k < temp; ++k) {
        caption(k);
        Child(LevelButtons[k], 0, false);
        Child(LevelButtons[k], 2, false);
    }
    // False only for an empty list, where temp is 0 and there is no button to touch.
    if (temp < count) {
        caption(temp);
        Child(LevelButtons[temp], 0, true);
        Child(LevelButtons[temp], 2, false);
    }
    showDescription(temp + 1);
    // Preselected, so going on without pressing a level button starts the newest open one.
    Sel::SelectedLevel = temp;
    showStars();

    if (scrollRect && scrollRect->content && temp < count && LevelButtons[temp])
        if (auto* item = LevelButtons[temp]->GetComponent<RectTransform>())
            ScrollerVisibility::BringChildIntoView(*scrollRect, *item);
}

void LevelSelection_Script::showStars() {
    // Zero stands for a level without a record, which lights no star.
    std::vector<int> stars(LevelStars.size(), 0);
    if (Prefs::IsInstalled())
        for (const LevelBest& best : HuntJournal::Levels(Prefs::Store()))
            if (best.mode == Sel::SelectedMode && best.level >= 0 && best.level < static_cast<int>(stars.size()))
                stars[best.level] = best.stars;
    for (size_t k = 0; k < LevelStars.size(); ++k)
        for (size_t i = 0; i < LevelStars[k].size(); ++i)
            if (GameObject* star = LevelStars[k][i].get()) {
                // A best of 2 lights images 0 and 1 and leaves image 2 dark.
                star->SetActive(static_cast<int>(i) < stars[k]);
                // A locked level shows its lock alone.
                if (GameObject* row = star->parent()) row->SetActive(static_cast<int>(k) <= temp);
            }
}

void LevelSelection_Script::LevelClick(int L) {
    const int last = std::min(ModeLevels::Unlocked(Sel::SelectedMode), static_cast<int>(LevelButtons.size()) - 1);
    // Only open levels can carry the highlight, so clearing up to the last of them is enough.
    // SelectedLevel is left to the caller.
    for (int k = 0; k <= last; ++k) Child(LevelButtons[k], 0, false);
    if (L >= 0 && L < static_cast<int>(LevelButtons.size())) Child(LevelButtons[L], 0, true);
    showDescription(L + 1);
}

}  // namespace rw
