#pragma once
// kits/hit, the public face: receivers for bullet hits.
//   HitBullet    what struck: direction, damage, who fired it
//   HitReceiver  on a struck object: its root object, hit sounds played where the bullet struck,
//                hit particles spawned there; Strike delivers a hit to the receiver of a struck object
//   HitSound     a clip played once from a point in the world
// Units: metres, seconds of game time. Main thread only.
#include "kits/hit/HitBullet.h"
#include "kits/hit/HitReceiver.h"
#include "kits/hit/HitSound.h"
