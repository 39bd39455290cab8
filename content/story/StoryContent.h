#pragma once
// content/story, the public face: the story around the hunt in the gameplay scene. The tutorial's
// cut-scenes (0 and 1 before its first level, 2 and 3 after its fifth, 7 at the end of its drive, 5
// at the end of its jet-ski ride) with its car and jet ski; cut-scenes 5 (the boat's arrival at a
// Birds Hunting hunting spot) and 6 (the end of a Duck Hunting level); their conversation box, black
// screen and skip button; in Birds Hunting mode the boat ride with the jet-ski controls (see
// CutSceneBuilder.h, TutorialRideBuilder.h and BoatRideBuilder.h for the objects).
//
// Load once at start (it reads data/story/story.json and the cut-scene files it names, and throws rw::DataError naming file, line and field); Build in every
// gameplay scene build. Main thread.
#include <string>
#include <utility>
#include <vector>

#include "content/story/BoatRideBuilder.h"
#include "content/story/CutSceneBuilder.h"
#include "content/story/CutSceneFile.h"
#include "content/story/StoryData.h"
#include "content/story/TutorialRideBuilder.h"

namespace rw {

class GameManager;
class UI_MangerGamePlay;

struct StoryObjects {
    CutSceneObjects cutScenes;
    BoatRideObjects ride;                    // all null outside Birds Hunting mode
    TutorialRideObjects tutorial;            // all null outside the tutorial's ride level
    std::vector<GameObject*> groundMarkers;  // to be lifted onto the environment's ground
};

class StoryContent {
public:
    // `dataDir`: the data folder; empty: Application::DataPath.
    static StoryContent Load(const std::string& dataDir = "");

    // Throws DataError naming the story file when a Birds Hunting level 0..levels-1 has no ride.
    void RequireRides(int birdsHuntingLevels) const;

    // Into the gameplay scene being built, after the level controller's tables and the HUD's
    // canvases are filled. `mode`, `level`: the selection state the scene is built for.
    StoryObjects Build(GameManager& gm, UI_MangerGamePlay& hud, int mode, int level) const;

    const StoryData& data() const { return data_; }
    const std::vector<std::pair<int, CutSceneFile>>& cutScenes() const { return cutScenes_; }

private:
    StoryData data_;
    std::vector<std::pair<int, CutSceneFile>> cutScenes_;
    std::string storyPath_;
};

}  // namespace rw
