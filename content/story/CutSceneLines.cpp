/*
 * Collects the spoken lines of cut-scenes with the seconds each may last. Add has lineSlots
 * measure the gaps between a track's line steps, then pairs texts with gaps by position and merges
 * repeats through addLine. Of runs that over a whole story, talks included.
 */
#include "content/story/CutSceneLines.h"

#include <algorithm>
#include <utility>

#include "content/story/StoryContent.h"

namespace rw {

namespace {

// Seconds from each line's step to the next line's step (or the track's end), in speaking order.
void lineSlots(const TimelineTrack& track, std::vector<float>& father, std::vector<float>& player) {
    // Both speakers share this list because a line's time ends at the next line, whoever speaks
    // it. With steps at 1 s and 4 s and a duration of 6 s, the slots are 2.7 s and 1.7 s after the
    // breath; none goes below 0.5 s.
    std::vector<std::pair<float, bool>> lines;  // time, by the player
    for (const TimelineTrack::Event& e : track.events()) {
        if (e.kind != TimelineTrack::EventKind::Step) continue;
        if (e.name == "ShowFatherText") lines.emplace_back(e.time, false);
        if (e.name == "ShowPlayerText" || e.name == "ExcitedPlayerText") lines.emplace_back(e.time, true);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const float next = i + 1 < lines.size() ? lines[i + 1].first : track.duration;
        (lines[i].second ? player : father)
            .push_back(std::max(0.5f, next - lines[i].first - CutSceneLines::kBreathSeconds));
    }
}

void addLine(std::vector<CutSceneVoice::Line>& lines, bool byPlayer, const std::string& text, float fit) {
    if (text.empty()) return;
    for (CutSceneVoice::Line& l : lines)
        if (l.byPlayer == byPlayer && l.text == text) {
            // A fit of 0 means no limit, so it never replaces a real one, while any real one
            // replaces it. Fits of 2.7 and then 1.7 leave 1.7.
            if (fit > 0 && (l.fitSeconds <= 0 || fit < l.fitSeconds)) l.fitSeconds = fit;
            return;
        }
    lines.push_back({byPlayer, text, fit});
}

}  // namespace

void CutSceneLines::Add(std::vector<CutSceneVoice::Line>& lines, const TimelineTrack* track,
                        const std::vector<std::string>& fatherText, const std::vector<std::string>& playerText) {
    std::vector<float> father, player;
    if (track) lineSlots(*track, father, player);
    // An empty text is not added but still uses up its slot, so later lines keep their own times.
    for (size_t i = 0; i < fatherText.size(); ++i)
        addLine(lines, false, fatherText[i], i < father.size() ? father[i] : 0);
    for (size_t i = 0; i < playerText.size(); ++i)
        addLine(lines, true, playerText[i], i < player.size() ? player[i] : 0);
}

std::vector<CutSceneVoice::Line> CutSceneLines::Of(const StoryContent& story) {
    std::vector<CutSceneVoice::Line> lines;
    for (const auto& [index, file] : story.cutScenes()) {
        Add(lines, file.track.get(), file.FatherText, file.PlayerText);
        // A closing scene says other lines after other levels, on the same track.
        for (const CutSceneFile::Talk& talk : file.talks)
            Add(lines, file.track.get(), talk.FatherText, talk.PlayerText);
    }
    return lines;
}

}  // namespace rw
