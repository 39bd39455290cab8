/*
 * Turns each mode's unlocked-level count into a bar fill and a percentage caption, both measured
 * against the mode's last level index.
 */
#include "game/frontend/ModeProgreesSCript.h"

#include "game/frontend/LevelSelection_Script.h"
#include "game/progress/GameMode.h"

namespace rw {
namespace {
int LastIndex(int m) { return m == GameMode::Tutorial ? 5 : 9; }
}  // namespace

float ModeProgreesSCript::Fill(int m, int v) { return static_cast<float>(v) / static_cast<float>(LastIndex(m)); }

// Multiplying before the integer division keeps the fraction until the end: 4 of 9 gives 400 / 9 =
// 44, where 4 / 9 first would give 0.
int ModeProgreesSCript::Percent(int m, int v) { return v * 100 / LastIndex(m); }

std::string ModeProgreesSCript::Caption(int m, int v) { return "COMPLETED " + std::to_string(Percent(m, v)) + "%"; }

void ModeProgreesSCript::Set() {
    for (int m = 0; m < GameMode::Count; ++m) {
        temp = LevelSelection_Script::LevelsCompleted(m);
        // A mode without a bar or label is skipped, so either list may be shorter than the mode
        // count or hold empty handles.
        if (m < static_cast<int>(fillerImages.size()) && fillerImages[m]) fillerImages[m]->SetFillAmount(Fill(m, temp));
        if (m < static_cast<int>(PercText.size()) && PercText[m]) PercText[m]->text = Caption(m, temp);
    }
}

}  // namespace rw
