#pragma once
// Reads the level tables of every mode from data/levels/levels.json. Every record is checked when the
// file is read, so nothing about a level can fail later at play time: a bad file throws rw::DataError
// with "file:line: field PATH: problem".
#include <array>
#include <string>
#include <vector>

#include "content/levels/LevelRecord.h"
#include "game/progress/GameMode.h"

namespace rw {

class Json;

class LevelTables {
public:
    static constexpr int kModes = GameMode::Count;
    // Key of each mode's table in the file.
    static const char* ModeKey(int mode);

    static LevelTables Load(const std::string& path);
    static LevelTables Parse(const std::string& text, const std::string& fileName);

    // Levels of `mode` (0..3), in index order.
    const std::vector<LevelRecord>& levels(int mode) const;
    bool has(int mode, int level) const;

private:
    static LevelTables read(const Json& root);
    std::array<std::vector<LevelRecord>, kModes> tables_;
};

}  // namespace rw
