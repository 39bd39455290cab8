/*
 * Reads the story data with its cut-scene files once, then builds from them the story objects of
 * one gameplay scene. Load keeps the cut-scene list and the parsed files as parallel lists, so a
 * position in one is valid in the other, and the chain search and the scene build both rely on
 * that. Build narrows both lists to the wanted mode, lets the ride builders run first, and hands
 * their results to the cut-scene builder and the ground marker list.
 */
#include "content/story/StoryContent.h"

#include <cctype>
#include <optional>
#include <set>

#include "content/story/CutSceneVoiceBuilder.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/play/GameManager.h"
#include "game/play/CutSceneSlot.h"

namespace rw {

namespace {

// These must match the mode numbers in the story file. The opening chain also counts on the
// tutorial being 0 when it tests for a mode of 0 or below.
constexpr int kTutorial = 0;
constexpr int kBirdsHunting = 2;

std::string under(const std::string& dataDir, const std::string& relative) {
    return dataDir.empty() ? Application::DataPath(relative) : dataDir + "/" + relative;
}

// What a level hunts, as its closing talk speaks of it.
std::string quarryOf(const LevelData& level) { return level.bottles ? "bottles" : "ducks"; }

// A closing scene's lines for `level` of `table`: its quarry, and how many levels before it hunt the same.
void chooseTalk(CutSceneFile& file, const std::vector<LevelData>* table, int level) {
    // Without talks, a level table or a level inside that table the file is left as loaded.
    if (file.talks.empty() || !table || level < 0 || static_cast<size_t>(level) >= table->size()) return;
    const std::string quarry = quarryOf((*table)[static_cast<size_t>(level)]);
    int ordinal = 0;
    // With levels of ducks, bottles, ducks, level 2 gets "ducks" and ordinal 1, since level 0
    // alone matches before it.
    for (int l = 0; l < level; ++l) ordinal += quarryOf((*table)[static_cast<size_t>(l)]) == quarry;
    file.ChooseTalk(quarry, ordinal);
}

}  // namespace

// The tutorial's opening and the cut-scenes it chains to play before the level is set up: only
// those may end by starting it.
std::set<size_t> openingChain(const StoryData& data, const std::vector<std::pair<int, CutSceneFile>>& files) {
    std::set<size_t> chain;
    // Gives a position in the list, not a cut-scene index. Mode -1 (every mode) and mode 0 both
    // count as the tutorial's.
    auto find = [&](int index) -> std::optional<size_t> {
        for (size_t i = 0; i < data.cutScenes.size(); ++i)
            if (data.cutScenes[i].index == index && data.cutScenes[i].mode <= 0) return i;
        return std::nullopt;
    };
    // The insert fails on a scene already in the chain, so scenes that name each other in a circle
    // still end the loop.
    for (std::optional<size_t> at = find(CutSceneSlot::TutorialOpening); at && chain.insert(*at).second;) {
        const std::string& next = files[*at].second.NextCutScene;
        // Only "CutScene" and a single digit leads on: "CutScene1" looks up index 1, while any
        // other name ends the chain.
        if (next.rfind("CutScene", 0) != 0 || next.size() != 9 || !std::isdigit(static_cast<unsigned char>(next[8])))
            break;
        at = find(next[8] - '0');
    }
    return chain;
}

StoryContent StoryContent::Load(const std::string& dataDir) {
    StoryContent s;
    s.storyPath_ = under(dataDir, "story/story.json");
    s.data_ = StoryData::Load(s.storyPath_);
    for (const StoryCutScene& c : s.data_.cutScenes)
        s.cutScenes_.emplace_back(c.index, CutSceneFile::Load(under(dataDir, "cutscenes/" + c.file), true));
    // The chain is known only after every file has been parsed, so the rest are loaded a second
    // time with the flag off. That result is dropped: the call matters for the errors it can
    // throw.
    const std::set<size_t> opening = openingChain(s.data_, s.cutScenes_);
    for (size_t i = 0; i < s.data_.cutScenes.size(); ++i)
        if (!opening.count(i)) CutSceneFile::Load(under(dataDir, "cutscenes/" + s.data_.cutScenes[i].file), false);
    return s;
}

void StoryContent::RequireRides(int birdsHuntingLevels) const {
    for (int level = 0; level < birdsHuntingLevels; ++level)
        if (!data_.RideFor(level))
            throw DataError(storyPath_ + ":1: field boatRides: no ride for Birds Hunting level " +
                            std::to_string(level));
}

StoryObjects StoryContent::Build(GameManager& gm, UI_MangerGamePlay& hud, int mode, int level) const {
    StoryObjects out;
    std::map<std::string, GameObject*> named;
    named["BoatArrival"] = nullptr;  // only Birds Hunting rides the boat: elsewhere its cut-scene stays out
    if (mode == kBirdsHunting) {
        const BoatRide* ride = data_.RideFor(level);
        const bool hasLevel = level >= 0 && static_cast<size_t>(level) < gm.ThirdModeLevel.size();
        // The ride data and the level table are filled separately, so both must know the level
        // before either is used.
        if (ride && hasLevel) {
            out.ride = BoatRideBuilder::Build(gm, hud, data_, *ride, gm.ThirdModeLevel[static_cast<size_t>(level)]);
            named["BoatArrival"] = out.ride.arrival;
        } else {
            Log::Error("story: Birds Hunting level " + std::to_string(level) + " has no boat ride in " + storyPath_);
        }
    }
    // Only this mode's cut-scenes: two modes may file different ones at one index.
    StoryData forMode = data_;
    // Refilled below in step with the files, one push to each, to keep their positions matched.
    forMode.cutScenes.clear();
    std::vector<std::pair<int, CutSceneFile>> files;
    const bool rides = mode == kTutorial && data_.hasTutorialRide && level == data_.tutorialRide.level;
    for (size_t i = 0; i < data_.cutScenes.size(); ++i) {
        const StoryCutScene& c = data_.cutScenes[i];
        // The rides' arrivals belong to the level that rides.
        if (mode == kTutorial && !rides &&
            (c.index == CutSceneSlot::CarArrival || c.index == CutSceneSlot::BoatArrival))
            continue;
        if (c.mode < 0 || c.mode == mode) {
            forMode.cutScenes.push_back(data_.cutScenes[i]);
            files.push_back(cutScenes_[i]);
            // The talk is chosen on the copy just pushed, so the loaded files stay unchanged for
            // the next build.
            chooseTalk(files.back().second, gm.LevelTable(mode), level);
        }
    }
    if (rides) {
        out.tutorial = TutorialRideBuilder::Build(gm, hud, data_, data_.tutorialRide);
        for (GameObject* m : out.tutorial.groundMarkers) out.groundMarkers.push_back(m);
    }
    out.cutScenes = CutSceneBuilder::Build(gm, hud, forMode, files, named);
    for (GameObject* m : out.cutScenes.spots) out.groundMarkers.push_back(m);
    CutSceneVoiceBuilder::Build(out.cutScenes);
    return out;
}

}  // namespace rw
