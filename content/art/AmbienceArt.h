#pragma once
// content/art, the ambience beds: a looping stereo soundscape per kind of place and time of day,
// synthesised like every other clip. Names: "Ambience" + place + time, as "AmbienceLakeDawn".
// Places: "lake" (water lapping at the shore, wind in the reeds), "river" (running water), "hills"
// (wind over open ground), "coast" (waves breaking, gulls by day). Times: "dawn" (the birds at their
// loudest), "noon", "overcast" (more wind, few birds), "dusk" (crickets, and frogs by fresh water).
// Every bed is one kLength loop that joins its own start without a seam, with its two channels
// drawn apart so the bed sits wide around the listener. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rw {

class AmbienceArt {
public:
    static constexpr int kRate = 22050;        // Hz: the beds are soft and long, crickets still fit
    static constexpr float kLength = 12.0f;    // seconds of one loop
    static constexpr float kCrossfade = 1.0f;  // seconds of the bed's tail folded over its start

    static const std::vector<std::string>& Places();
    static const std::vector<std::string>& Times();
    // "AmbienceLakeDawn" for ("lake", "dawn"); no check that the pair exists.
    static std::string ClipName(std::string_view place, std::string_view time);
    // Every bed's clip name, place by place.
    static const std::vector<std::string>& Names();
    // Synthesises the bed `name` names (see ClipName); null for any other name.
    static AudioClipPtr Build(std::string_view name);
};

}  // namespace rw
