#pragma once
// Driver commands of scenes, the selection state and the interface:
//   load SCENE         requests a single load of a registered scene and runs the frame that puts it in
//   scenes             the loaded scenes, active first: ok NAME NAME ...
//   set NAME VALUE     the selection state (SelectedMode, SelectedLevel, selectWeapon, isModeCompleted,
//   get NAME           IsSelection) or GameManager.<field> of the level controller's counters and
//                      flags (EnemiesKilledCounter, badegeTemp, totalReward, landCalOnce, completed,
//                      ExitVehicalCutscene, failed, LevelCompleted, CaScare, misshotdelay,
//                      ishitTarget); flags read true/false and take true/false/1/0
//   active NAME|PATH   ok true|false: whether the object is active in its hierarchy
//   text NAME|PATH     ok TEXT: the label on the object (or the first label below it, a button's)
//   click NAME|PATH    clicks the button; an error when it is inactive or not interactable
//   slider NAME|PATH VALUE  sets the slider (an error when inactive or not interactable): ok VALUE,
//                      the value it took within its range
// NAME is an object name: the first active object of that name in the loaded scenes (active scene
// first), or, when none is active, the first of that name. PATH has a '/': names from a root down,
// as in "HUD/GeneralCanvas/ScoreBox/Score".
#include "app/driver/CommandRegistry.h"

namespace rw {

void AddSceneCommands(CommandRegistry& commands);

}  // namespace rw
