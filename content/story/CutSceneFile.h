#pragma once
// One cut-scene as data/cutscenes/<file> holds it: the authored track and what the cut-scene
// script needs beside it.
//   { "track": { ...TimelineTrack... }, "PlayerText": [..], "FatherText": [..],
//     "LevelComplete": bool, "NextCutScene": NAME (optional),
//     "for": QUARRY (optional), "talks": [ { "for": QUARRY, "PlayerText": [..], "FatherText": [..] } ] }
// A closing scene played after many levels may say something else after each: `talks` are further
// sets of lines for the same track, each for the levels that hunt its quarry ("ducks", "bottles");
// the top-level lines suit the levels of their own "for" (or, without one, a level no talk suits).
// Checked when read: the track's line steps must match the lines given, in every talk (a step
// without its line would type nothing). A cut-scene that plays after the level is set up must chain or complete the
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

    struct Talk {
        std::string quarry;  // "ducks" or "bottles"
        std::vector<std::string> PlayerText, FatherText;
    };
    std::string quarry;       // what the top-level lines suit; empty: only the levels no talk suits
    std::vector<Talk> talks;  // further lines, in the order the levels take them

    // The lines for the `ordinal`-th (0-based) level of its mode that hunts `quarry`: the talks that
    // suit it in turn, the top-level lines first when they suit it too; the top-level lines when none does.
    void ChooseTalk(const std::string& levelQuarry, int ordinal);

    // Throw rw::DataError naming the file, line and field.
    static CutSceneFile Load(const std::string& path, bool mayStartLevel);
    static CutSceneFile Parse(const std::string& text, const std::string& fileName, bool mayStartLevel);

private:
    static CutSceneFile read(const Json& root, bool mayStartLevel);
};

}  // namespace rw
