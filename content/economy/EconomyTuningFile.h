#pragma once
// Reads data/economy.json into EconomyTuning. Checked when read: a bad file throws rw::DataError
// with "file:line: field PATH: problem".
#include <array>
#include <string>

#include "game/economy/EconomyTuning.h"
#include "game/progress/GameMode.h"

namespace rw {

class EconomyTuningFile {
public:
    EconomyTuningFile() = delete;

    // Levels in each mode's table, by GameMode value.
    using LevelCounts = std::array<int, GameMode::Count>;

    // `weaponCount`: the catalogue's size; the file prices every weapon once. `levels`: an
    // achievement that counts a mode's levels won has a target of at most that mode's count, or
    // "every level", which is that count.
    static EconomyTuning Load(const std::string& path, int weaponCount, const LevelCounts& levels);
    static EconomyTuning Parse(const std::string& text, const std::string& fileName, int weaponCount,
                               const LevelCounts& levels);
};

}  // namespace rw
