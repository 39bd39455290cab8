#pragma once
// The game's mix table: how loud each kind of sound is made, so a shot stands over the music and the
// calls, and the ambience sits under everything. Loudness is the loudest 50 ms of a clip as RMS in
// dB against full scale, the part a listener hears as "how loud"; a clip is scaled to its bus's
// level at synthesis, and never past kPeakLimit, so nothing clips before the listener's volume.
#include <string_view>
#include <vector>

namespace rw {

class Mix {
public:
    enum class Bus { Music, Ambience, Weapons, World, Voices, Interface };
    static constexpr float kPeakLimit = 0.97f;

    // Target loudness of `bus`, dBFS.
    static float LevelDb(Bus bus);
    static std::string_view Name(Bus bus);
    // The loudest 50 ms window's RMS of `samples` at `rate` Hz, dBFS; -120 for silence.
    static float LoudnessDb(const std::vector<float>& samples, int rate);
    // Scales `samples` to `bus`'s level, held under kPeakLimit.
    static void Apply(std::vector<float>& samples, int rate, Bus bus);
};

}  // namespace rw
