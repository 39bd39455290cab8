/*
 * Gathers the level tables, weapons, gameplay tuning and economy from one data folder. The economy
 * is read last because its loader takes the number of weapons and the number of levels in each
 * mode.
 */
#include "content/gameplay/GamePlayData.h"

#include "content/economy/EconomyTuningFile.h"
#include "content/levels/LevelTables.h"
#include "engine/platform/Application.h"

namespace rw {

GamePlayData GamePlayData::Load() { return Load(Application::DataPath("")); }

GamePlayData GamePlayData::Load(const std::string& folder) {
    const bool slash = !folder.empty() && folder.back() == '/';
    // Adds a slash only where the folder lacks one; an empty folder gives "/weapons.json", a path
    // from the root.
    auto path = [&](const char* file) { return folder + (slash ? "" : "/") + file; };
    GamePlayData d;
    LevelTables tables = LevelTables::Load(path("levels/levels.json"));
    for (int mode = 0; mode < LevelTables::kModes; ++mode) d.levels[mode] = tables.levels(mode);
    d.weapons = WeaponCatalogue::Load(path("weapons.json"));
    d.tuning = GameplayTuning::Load(path("gameplay.json"));
    EconomyTuningFile::LevelCounts counts{};
    for (int mode = 0; mode < LevelTables::kModes; ++mode) counts[mode] = static_cast<int>(d.levels[mode].size());
    d.economy = EconomyTuningFile::Load(path("economy.json"), static_cast<int>(d.weapons.size()), counts);
    return d;
}

}  // namespace rw
