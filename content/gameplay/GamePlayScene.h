#pragma once
// content/gameplay, the public face: the gameplay scene "GamePlay".
//
// Register() reads the level tables (data/levels/levels.json), the weapon catalogue
// (data/weapons.json) and the closing cut-scene of a Duck Hunting level (data/cutscenes/cutscene6.json)
// and registers the builder; bad data throws rw::DataError naming file, line and field, so it stops the
// run at start. The builder lays out, for the selection state of the moment it runs:
//
//   GameManager   GameManager with every reference set; BgMusic, MainAudio, Calling sources;
//                 GamePlayWiring (the hooks of the player kit, the caller, the look, the quarry)
//   HUD           UI_MangerGamePlay; canvases playerCanvas, deerHunting_PlayerCanvas, RccCanvas,
//                 jetSkiCanvas, GeneralCanvas (LevelNo, Score, PausePanel, CompletePanel, FailedPanel,
//                 ...), CutSceneCanvas, OverlayCanvas (ObjectiveBar, scopes, notices), loading
//   PlayerRoot    the player rig "Player" of content/player
//   father, Friend, Dog (Dog_DuckFinder, RetrieverCue), Jeep, JetSki, BigBoat, Animals_Root
//   Levels        every level object of every mode, built by content/levels from the tables, with the
//                 bottle spawner of bottle levels; the quarry templates
//   CutScenes     the cut-scenes of the mode (CutSceneSlot) and the shared cut-scene parts
//   FailureZone   GameOverScript over the water of a lake environment (boxes added with the water)
//   ShoreWarning  the band along that water's edge, where the HUD warns of it
//   DeerLoadingScript, EnvironmentHookup (walkable mesh, ground markers and the failure zone's boxes
//                 when the environment is in)
#include <functional>
#include <vector>

#include "content/gameplay/GamePlayData.h"

namespace rw {

class GamePlayScene {
public:
    static constexpr const char* kName = "GamePlay";

    // Reads the data and registers the builder (again, replacing an earlier one, when called again);
    // the tables' lengths become ModeLevels' counts.
    static void Register();
    static void Register(GamePlayData data);
    // The dearest parts of a level of `mode` that can be made before the scene loads, one step a
    // frame behind the loading screen: the walkable mesh (started on a thread of its own; the
    // environment's hookup finds it made, or waits for the rest of it) and the clips the build takes.
    static std::vector<std::function<void()>> StepsAhead(int mode);
};

}  // namespace rw
