#pragma once
// Everything the gameplay scene builder reads from data/, checked when it is read: a bad file throws
// rw::DataError naming file, line and field, before anything is played.
#include <array>
#include <string>
#include <vector>

#include "content/gameplay/GameplayTuning.h"
#include "content/levels/LevelRecord.h"
#include "game/economy/EconomyTuning.h"
#include "kits/fps/WeaponCatalogue.h"

namespace rw {

struct GamePlayData {
    std::array<std::vector<LevelRecord>, 4> levels;  // by mode: Tutorial, Duck, Birds, Deer Hunting
    std::vector<WeaponStats> weapons;
    GameplayTuning tuning;
    EconomyTuning economy;  // prices and rewards, read with the rest so a bad file stops the start

    // From the data folder (Application::DataPath), or from `folder`, laid out as that one is.
    static GamePlayData Load();
    static GamePlayData Load(const std::string& folder);
};

}  // namespace rw
