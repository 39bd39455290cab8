#pragma once
// content/art, the public face for the renderer and scene builders: every mesh by name, and posed
// figures for the `pose` / `poseTime` hints on a MeshRenderer. Posed meshes are cached per pose frame
// (a loop is cut into a fixed number of frames), so drawing a hundred flapping ducks shares a handful
// of meshes. Main thread only. See also SoundArt.h for the sounds.
#include <memory>
#include <string>
#include <string_view>

#include "engine/visual/Mesh.h"

namespace rw {

class FigureArt {
public:
    // A mesh by name, in its default pose: "Duck" (the mallard drake), "DuckHen", "Bird", "Crow", "Deer", "Dog", "Father", "Friend",
    // "Player" (the player as others see them, in cut-scenes), "Hands", "Hands0".."Hands9" (holding that weapon; "HandsGrip0".. and "HandsSupport0".. one arm alone),
    // "Weapon0".."Weapon9" (also in parts: "WeaponFrame0".., "WeaponAction0".., null where a gun has
    // no worked part), "Shell0".."Shell9" (its spent case),
    // "Flash0".."Flash9" (each weapon's muzzle flash), "Tree", "Reeds", "Rock", "Bottle", "Car", "CarBody" and "CarWheel" (the
    // car in parts, for wheels that turn), "JetSki", "Boat".
    // Null for an unknown name. Shared and cached.
    static std::shared_ptr<const Mesh> Get(std::string_view name);
    // True when `name` is a figure with poses (birds, deer, dog, people).
    static bool IsPosed(std::string_view name);
    // The figure `name` in `pose` at `poseTime` seconds into it; the default pose for an empty or
    // unknown pose. Null when `name` is not a posed figure.
    static std::shared_ptr<const Mesh> Posed(std::string_view name, std::string_view pose, float poseTime);
    // Seconds one loop of a pose lasts (wing beat, stride); 0 for a still pose.
    static float LoopSeconds(std::string_view name, std::string_view pose);
    static constexpr int kFramesPerLoop = 8;
    // A deer's "fall" plays once over this long, then it lies "dead".
    static constexpr float kDeerFallSeconds = 0.9f;
    // Meshes held by the cache.
    static size_t cachedCount();
    static void ClearCache();
};

}  // namespace rw
