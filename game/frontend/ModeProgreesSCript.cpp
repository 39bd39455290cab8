#include "game/frontend/ModeProgreesSCript.h"

#include "game/progress/GameMode.h"
#include "game/progress/ModeLevels.h"

namespace rw {

// The last level's index is the whole bar; a table of one level has it unlocked from the start, and
// an empty one has nothing to show.
float ModeProgreesSCript::Fill(int levels, int v) {
    if (levels <= 1) return levels == 1 ? 1.0f : 0.0f;
    return static_cast<float>(v) / static_cast<float>(levels - 1);
}

int ModeProgreesSCript::Percent(int levels, int v) {
    if (levels <= 1) return levels == 1 ? 100 : 0;
    return v * 100 / (levels - 1);
}

std::string ModeProgreesSCript::Caption(int levels, int v) {
    return "COMPLETED " + std::to_string(Percent(levels, v)) + "%";
}

void ModeProgreesSCript::Set() {
    for (int m = 0; m < GameMode::Count; ++m) {
        temp = ModeLevels::Unlocked(m);
        const int levels = ModeLevels::Count(m);
        if (m < static_cast<int>(fillerImages.size()) && fillerImages[m])
            fillerImages[m]->SetFillAmount(Fill(levels, temp));
        if (m < static_cast<int>(PercText.size()) && PercText[m]) PercText[m]->text = Caption(levels, temp);
    }
}

}  // namespace rw
