#pragma once
// content/art, the sounds: every clip the game plays, synthesised by code on first use and cached.
// Names: the class shots "ShotShotgun", "ShotRifle", "ShotSniper"; each catalogue weapon's own
// "Shot0" to "Shot9"; "DryFire" (an empty chamber), "Reload", "Scope"; "Quack", "BirdCall",
// "BirdCaller", "Deer", "Dog", "Splash", "Glass", "BodyHit"; a bird's "Wings", "Landing" on water and
// the looping "WingWhistle" of its steady flight,
// the deer's "DeerStep", alarm "DeerSnort" and a doe's "DeerBleat", the dog's "Paddle", "DogShake",
// "DogPant" and "DogWhine"; each weapon's own
// reload "Reload0" to "Reload9" (ReloadArt); "Click", the praise and miss calls
// "NiceShot", "GreatShot", "Missed", "TryAgain"; "Reward", "Complete", "Failed"; and the looping
// music beds "MusicJungle", "MusicCar", "MusicJetSki", "MusicLake"; the ambience beds of AmbienceArt
// ("AmbienceLakeDawn", ...), which Names() leaves to AmbienceArt::Names(). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rw {

class SoundArt {
public:
    // Null for an unknown name.
    static AudioClipPtr Get(std::string_view name);
    // The ambience bed of `place` at `time` (see AmbienceArt); null for an unknown pair.
    static AudioClipPtr Ambience(std::string_view place, std::string_view time);
    // The shot of a weapon's class: 0-3 shotguns, 4-6 rifles, 7-9 sniper rifles. index in [0, 10).
    static AudioClipPtr Shot(int weaponIndex);
    // The report of catalogue weapon `weaponIndex` itself, in [0, 10): "Shot0" to "Shot9".
    static AudioClipPtr WeaponShot(int weaponIndex);
    // The reload of catalogue weapon `weaponIndex`, in [0, 10): "Reload0" to "Reload9".
    static AudioClipPtr WeaponReload(int weaponIndex);
    static const std::vector<std::string>& Names();
    static void ClearCache();
};

}  // namespace rw
