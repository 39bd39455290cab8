#pragma once
// Reads data/economy.json into EconomyTuning. Checked when read: a bad file throws rw::DataError
// with "file:line: field PATH: problem".
#include <string>

#include "game/economy/EconomyTuning.h"

namespace rw {

class EconomyTuningFile {
public:
    EconomyTuningFile() = delete;

    // `weaponCount`: the catalogue's size; the file prices every weapon once.
    static EconomyTuning Load(const std::string& path, int weaponCount);
    static EconomyTuning Parse(const std::string& text, const std::string& fileName, int weaponCount);
};

}  // namespace rw
