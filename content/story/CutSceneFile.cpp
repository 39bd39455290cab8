/*
 * Turns cut-scene JSON into a CutSceneFile and later picks which lines it speaks. Load and Parse
 * differ only in where the text comes from; both hand the tree to read, which throws on the first
 * mismatch, so a returned object has line counts that fit its track. ChooseTalk then overwrites
 * the top-level lines with one suiting set. Call it once per loaded copy, since a second call
 * would choose among lines already replaced.
 */
#include "content/story/CutSceneFile.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace rw {

namespace {

std::vector<std::string> lines(const Json& list) {
    std::vector<std::string> out;
    for (const Json& line : list.items()) out.push_back(line.asString());
    return out;
}

// What a set of lines suits: the quarry of the levels it closes.
std::string quarryOf(const Json& holder, bool required) {
    // Only the top level may leave out its quarry; the empty result then equals no level's "ducks"
    // or "bottles".
    if (!required && !holder.has("for")) return "";
    const std::string q = holder["for"].asString();
    if (q != "ducks" && q != "bottles") holder["for"].fail("must be \"ducks\" or \"bottles\"");
    return q;
}

}  // namespace

CutSceneFile CutSceneFile::Load(const std::string& path, bool mayStartLevel) {
    return read(Json::ParseFile(path), mayStartLevel);
}

CutSceneFile CutSceneFile::Parse(const std::string& text, const std::string& fileName, bool mayStartLevel) {
    return read(Json::Parse(text, fileName), mayStartLevel);
}

CutSceneFile CutSceneFile::read(const Json& root, bool mayStartLevel) {
    if (!root.isObject()) root.fail("expected an object");
    for (const auto& [key, value] : root.members())
        if (key != "track" && key != "PlayerText" && key != "FatherText" && key != "LevelComplete" &&
            key != "NextCutScene" && key != "for" && key != "talks")
            value.fail("unknown field \"" + key + "\"");
    CutSceneFile f;
    f.track = std::make_shared<TimelineTrack>(TimelineTrack::FromJson(root["track"]));
    f.PlayerText = lines(root["PlayerText"]);
    f.FatherText = lines(root["FatherText"]);
    f.LevelComplete = root["LevelComplete"].asBool();
    f.NextCutScene = root.getString("NextCutScene", "");

    // Each comparison adds 0 or 1. A track stepping ShowPlayerText, ExcitedPlayerText and
    // ShowFatherText gives player 2 and father 1, as both player steps draw on the one PlayerText
    // list.
    size_t player = 0, father = 0;
    for (const TimelineTrack::Event& e : f.track->events()) {
        if (e.kind != TimelineTrack::EventKind::Step) continue;
        player += e.name == "ShowPlayerText" || e.name == "ExcitedPlayerText";
        father += e.name == "ShowFatherText";
    }
    // Fails on the holder's own field, so the error points at the talk with the wrong count and
    // not at the top level.
    auto matchTrack = [player, father](const Json& holder, size_t players, size_t fathers) {
        if (player != players)
            holder["PlayerText"].fail("the track speaks " + std::to_string(player) + " player lines, " +
                                      std::to_string(players) + " are given");
        if (father != fathers)
            holder["FatherText"].fail("the track speaks " + std::to_string(father) + " father lines, " +
                                      std::to_string(fathers) + " are given");
    };
    matchTrack(root, f.PlayerText.size(), f.FatherText.size());
    f.quarry = quarryOf(root, false);
    if (root.has("talks"))
        for (const Json& t : root["talks"].items()) {
            for (const auto& [key, value] : t.members())
                if (key != "for" && key != "PlayerText" && key != "FatherText")
                    value.fail("unknown field \"" + key + "\"");
            Talk talk{quarryOf(t, true), lines(t["PlayerText"]), lines(t["FatherText"])};
            matchTrack(t, talk.PlayerText.size(), talk.FatherText.size());
            f.talks.push_back(std::move(talk));
        }
    if (!mayStartLevel && !f.LevelComplete && f.NextCutScene.empty())
        root["LevelComplete"].fail(
            "a cut-scene that neither completes the level nor names a NextCutScene "
            "would set the level up again");
    return f;
}

}  // namespace rw

namespace rw {

void CutSceneFile::ChooseTalk(const std::string& levelQuarry, int ordinal) {
    // Pointers to the candidate sets, top-level first, so nothing is copied until one is chosen.
    std::vector<std::pair<const std::vector<std::string>*, const std::vector<std::string>*>> suit;
    if (quarry == levelQuarry) suit.emplace_back(&PlayerText, &FatherText);
    for (const Talk& t : talks)
        if (t.quarry == levelQuarry) suit.emplace_back(&t.PlayerText, &t.FatherText);
    // Keeps the top-level lines when nothing suits, and keeps the modulo below from dividing by
    // zero.
    if (suit.empty()) return;
    // Wraps round the suiting sets: with three of them, ordinal 4 takes index 1. A negative
    // ordinal counts as 0.
    const auto& [player, father] = suit[static_cast<size_t>(std::max(ordinal, 0)) % suit.size()];
    // Copied first because the pointers may refer to the very members assigned below, and so that
    // a chosen talk keeps its own lines.
    std::vector<std::string> p = *player, f = *father;
    PlayerText = std::move(p);
    FatherText = std::move(f);
}

}  // namespace rw
