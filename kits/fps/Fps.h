#pragma once
// kits/fps, the public face: the first-person player kit.
//   FpsInput         one frame of player input (the game's input script fills it)
//   FpsLook          what the kit writes to the game's look script (sensitivity, recoil, teleport time)
//   FpsPlayer        the player: restart flag, teleport
//   FpsWalker        the capsule that walks, sprints, crouches and jumps on the level's colliders
//   FpsCameraControl zoom field of view, zoomed sensitivity and recoil settling on the camera
//   PlayerWeapons    slots 0..10 with owned flags, switching, stored set-up, the game's hooks
//   FpsWeapon        damage falling with distance, melee, fire rate, projectiles in a cone or a choked
//                    pattern, range, ammunition, zoom, recoil
//   Breakable        hit points, break effect and sound, break listeners
//   WeaponCatalogue  the weapon records of the data file
// Units: metres, degrees, seconds of game time. Main thread only.
#include "kits/fps/Breakable.h"
#include "kits/fps/FpsCameraControl.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsLook.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/FpsWalker.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"
#include "kits/fps/WeaponCatalogue.h"
