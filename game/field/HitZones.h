#pragma once
// Where on an animal a shot struck, from the hit point in the animal's own frame (metres; +Z its
// front, +Y up). Shown to the player and kept in the journal; the damage a shot deals does not
// depend on it.
#include "engine/core/Math.h"
#include "game/progress/HuntJournal.h"

namespace rw {

class HitZones {
public:
    // A deer's standing body `height` tall from its feet, `radius` from its axis to its flank.
    // Bands by height: legs below 35 %; head above 80 % and neck above 60 % at the front; the chest
    // behind the shoulder (35-60 %, the front half) is heart and lungs; the rest is body.
    static HitZone Deer(Vector3 local, float radius, float height);
    // A bird's round body of `radius`: a strike out to the side, past 45 % of it, is on a wing.
    static HitZone Bird(Vector3 local, float radius);
};

}  // namespace rw
