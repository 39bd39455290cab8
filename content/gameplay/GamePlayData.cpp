#include "content/gameplay/GamePlayData.h"

#include "content/economy/EconomyTuningFile.h"
#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"

namespace rw {

GamePlayData GamePlayData::Load() {
    GamePlayData d;
    LevelTables tables = LevelTables::Load(Application::DataPath("levels/levels.json"));
    for (int mode = 0; mode < LevelTables::kModes; ++mode) d.levels[mode] = tables.levels(mode);
    d.weapons = WeaponCatalogue::Load(Application::DataPath("weapons.json"));
    d.tuning = GameplayTuning::Load(Application::DataPath("gameplay.json"));
    EconomyTuningFile::LevelCounts counts{};
    for (int mode = 0; mode < LevelTables::kModes; ++mode) counts[mode] = static_cast<int>(d.levels[mode].size());
    d.economy = EconomyTuningFile::Load(Application::DataPath("economy.json"), static_cast<int>(d.weapons.size()),
                                        counts);
    return d;
}

}  // namespace rw
