#pragma once
// Every line a set of cut-scenes may show, each with the time it has before the next line comes: the
// game voices them from these, and the voice maker records them from the same list.
#include <string>
#include <vector>

#include "game/play/CutSceneVoice.h"
#include "kits/timeline/TimelineTrack.h"

namespace rw {

class StoryContent;

class CutSceneLines {
public:
    static constexpr float kBreathSeconds = 0.3f;  // between one voice's end and the next line

    // Adds one cut-scene's lines to `lines`, each text once per speaker, keeping the shortest time a
    // line is given. `track` may be null (no time limit).
    static void Add(std::vector<CutSceneVoice::Line>& lines, const TimelineTrack* track,
                    const std::vector<std::string>& fatherText, const std::vector<std::string>& playerText);
    // Every line of every cut-scene of the story, each talk of a closing scene too, in the order of the
    // cut-scenes' indices.
    static std::vector<CutSceneVoice::Line> Of(const StoryContent& story);
};

}  // namespace rw
