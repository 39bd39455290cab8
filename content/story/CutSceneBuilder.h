#pragma once
// The cut-scene parts of the gameplay scene: the CutScene_Manager with its conversation box (speaker
// icon and typed line, under the HUD's cut-scene canvas), the black screen (its own canvas over
// everything, down again after `blackScreenSeconds`), the skip button (also clicked by the control
// "Skip Cutscene"), and one cut-scene object per file, filed in GameManager::CutScenes at its index.
// A conversation box (a SingleCharacotrDisplay) or a button the HUD already has on its cut-scene
// canvas is used instead of a new one.
//   CutSceneHolder<i>                 on; CutScene_end switches it off
//     CutScene<i>                     off until started (TimelinePlayer, CutSceneScript)
//       Player, Father, Dog           figures whose animators take every move trigger
//       CutSceneCamera                the camera the track moves (tag "MainCamera", drawn on top)
// A cut-scene with a spot is staged at a marker CutSceneSpot<i> (returned in `spots`, for lifting
// onto the ground), else at the player's feet. A NextCutScene "CutScene<i>" names another cut-scene
// built here; one not among those nor `named` is not built (logged), so nothing starts a chain that
// would end nowhere; one named with a null object (built by another mode) is left out without a word.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/story/CutSceneFile.h"
#include "content/story/StoryData.h"
#include "engine/core/GameObject.h"

namespace rw {

class CutScene_Manager;
class CutSceneScript;
class GameManager;
class UI_MangerGamePlay;

struct CutSceneObjects {
    CutScene_Manager* manager = nullptr;
    GameObject* skipButton = nullptr;
    std::map<int, CutSceneScript*> scripts;  // by index, the filed ones
    std::vector<GameObject*> spots;          // the staging markers of cut-scenes with a spot
};

class CutSceneBuilder {
public:
    // Call inside the scene builder. `files` pairs each StoryData cut-scene index with its file.
    static CutSceneObjects Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data,
                                 const std::vector<std::pair<int, CutSceneFile>>& files,
                                 const std::map<std::string, GameObject*>& named);
};

}  // namespace rw
