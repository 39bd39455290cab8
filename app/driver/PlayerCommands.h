#pragma once
// Driver commands of the player in the level:
//   aim NAME   turn the look so the camera's centre points at the nearest active object named NAME, skipping dead quarry
//   fire       one shot of the weapon in hand: ok STATUS rays N hits M (fired, not-ready, reloading, empty)
//   weapon     ok slot S bullets B/MAG ammo A [zoomed] [reloading]
// Each replies an error when there is no player in the level.
#include "app/driver/CommandRegistry.h"

namespace rw {

void AddPlayerCommands(CommandRegistry& commands);

}  // namespace rw
