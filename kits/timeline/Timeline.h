#pragma once
// The timeline kit: authored cut-scene tracks (TimelineTrack, built in code or read from data) and
// the component that plays one on its object (TimelinePlayer). Seconds of game time throughout.
#include "kits/timeline/TimelinePlayer.h"
#include "kits/timeline/TimelineTrack.h"
