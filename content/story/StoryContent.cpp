#include "content/story/StoryContent.h"

#include "content/story/CutSceneVoiceBuilder.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/play/GameManager.h"

namespace rw {

namespace {

constexpr int kBirdsHunting = 2;
constexpr int kOpeningCutScene = 0;  // the only one played before the level is set up

std::string under(const std::string& dataDir, const std::string& relative) {
    return dataDir.empty() ? Application::DataPath(relative) : dataDir + "/" + relative;
}

}  // namespace

StoryContent StoryContent::Load(const std::string& dataDir) {
    StoryContent s;
    s.storyPath_ = under(dataDir, "story/story.json");
    s.data_ = StoryData::Load(s.storyPath_);
    for (const StoryCutScene& c : s.data_.cutScenes)
        s.cutScenes_.emplace_back(
            c.index, CutSceneFile::Load(under(dataDir, "cutscenes/" + c.file), c.index == kOpeningCutScene));
    s.voices_ = CutSceneVoiceFile::Load(under(dataDir, "story/voices.json"));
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
        if (ride && hasLevel) {
            out.ride = BoatRideBuilder::Build(gm, hud, data_, *ride, gm.ThirdModeLevel[static_cast<size_t>(level)]);
            named["BoatArrival"] = out.ride.arrival;
        } else {
            Log::Error("story: Birds Hunting level " + std::to_string(level) + " has no boat ride in " + storyPath_);
        }
    }
    out.cutScenes = CutSceneBuilder::Build(gm, hud, data_, cutScenes_, named);
    CutSceneVoiceBuilder::Build(out.cutScenes, voices_);
    return out;
}

}  // namespace rw
