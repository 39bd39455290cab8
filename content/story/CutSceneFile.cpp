/*
 * Reads a cut-scene from a file or from text through one shared routine, which copies the fields
 * and then checks them against each other, so a mistake in the data stops the load instead of
 * showing up during play.
 */
#include "content/story/CutSceneFile.h"

#include "engine/core/Json.h"

namespace rw {

namespace {

std::vector<std::string> lines(const Json& list) {
    std::vector<std::string> out;
    for (const Json& line : list.items()) out.push_back(line.asString());
    return out;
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
    // A misspelt optional field would otherwise pass unnoticed: "NextCutscene" would read as no
    // chain at all.
    for (const auto& [key, value] : root.members())
        if (key != "track" && key != "PlayerText" && key != "FatherText" && key != "LevelComplete" &&
            key != "NextCutScene")
            value.fail("unknown field \"" + key + "\"");
    CutSceneFile f;
    f.track = std::make_shared<TimelineTrack>(TimelineTrack::FromJson(root["track"]));
    f.PlayerText = lines(root["PlayerText"]);
    f.FatherText = lines(root["FatherText"]);
    f.LevelComplete = root["LevelComplete"].asBool();
    f.NextCutScene = root.getString("NextCutScene", "");

    size_t player = 0, father = 0;
    for (const TimelineTrack::Event& e : f.track->events()) {
        if (e.kind != TimelineTrack::EventKind::Step) continue;
        // Each comparison adds 1 or 0. Two ShowPlayerText steps and one ExcitedPlayerText need
        // exactly three PlayerText entries, as both kinds draw on the same list.
        player += e.name == "ShowPlayerText" || e.name == "ExcitedPlayerText";
        father += e.name == "ShowFatherText";
    }
    if (player != f.PlayerText.size())
        root["PlayerText"].fail("the track speaks " + std::to_string(player) + " player lines, " +
                                std::to_string(f.PlayerText.size()) + " are given");
    if (father != f.FatherText.size())
        root["FatherText"].fail("the track speaks " + std::to_string(father) + " father lines, " +
                                std::to_string(f.FatherText.size()) + " are given");
    // With `mayStartLevel` false, LevelComplete false and no NextCutScene is refused; either one
    // of them is enough to pass.
    if (!mayStartLevel && !f.LevelComplete && f.NextCutScene.empty())
        root["LevelComplete"].fail("a cut-scene that neither completes the level nor names a NextCutScene "
                                   "would set the level up again");
    return f;
}

}  // namespace rw
