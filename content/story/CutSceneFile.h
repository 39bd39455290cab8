#pragma once
// One cut-scene as data/cutscenes/<file> holds it: the authored track and what the cut-scene
// script needs beside it.
//   { "track": { ...TimelineTrack... }, "PlayerText": [..], "FatherText": [..],
//     "LevelComplete": bool, "NextCutScene": NAME (optional) }
// Checked when read: the track's line steps must match the lines given (a step without its line
// would type nothing). A cut-scene that plays after the level is set up must chain or complete the
// level (`mayStartLevel` false): an end that does neither would set the level up a second time.
#include <memory>
#include <string>
#include <vector>

#include "kits/timeline/TimelineTrack.h"

namespace rw {

class Json;

struct CutSceneFile {
    std::shared_ptr<const TimelineTrack> track;
    std::vector<std::string> PlayerText, FatherText;
    bool LevelComplete = false;
    std::string NextCutScene;  // object name; empty: none

    // Throw rw::DataError naming the file, line and field.
    static CutSceneFile Load(const std::string& path, bool mayStartLevel);
    static CutSceneFile Parse(const std::string& text, const std::string& fileName, bool mayStartLevel);

private:
    static CutSceneFile read(const Json& root, bool mayStartLevel);
};

}  // namespace rw
