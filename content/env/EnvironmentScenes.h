#pragma once
// content/env, the public face: the environment scenes "DuckEnv", "BirdEnv" and "DeerHunting",
// built from data/env/<name>.json. Each scene holds:
//   "Environment"            EnvironmentInfo (terrain, walkable-mesh input)
//     "Terrain"              drawn ground, MeshCollider, tag "Ground"
//     "Water"                animated surface (material "Water"), thin box collider on layer 4,
//                            tag "Water", at the water level
//     "Trees" "Reeds" "Rocks"  scattered props (static meshes; trees and rocks collide)
//     "Ambience"             the looping bed of the data's place at the sky's time of day
// and sets RenderSettings (sky, fog, sun, water level).
#include <memory>
#include <string>
#include <vector>

#include "content/env/EnvironmentData.h"

namespace rw {

class NavGeometry;
class Scene;

class EnvironmentScenes {
public:
    static constexpr int kWaterLayer = 4;

    static const std::vector<std::string>& Names();
    // Reads every environment's data file (throws rw::DataError naming file, line and field) and
    // registers the scene builders with SceneManager. Calling it again re-reads and re-registers.
    static void Register();
    // The sky the next environment built shows instead of its own (a level's time of day); used once.
    static inline std::shared_ptr<const SkyMaterial> nextSky;
    // Builds one environment into the scene being built (the builders call this).
    static void Build(const EnvironmentData& data);
    // The walkable-mesh input Build gives the environment's EnvironmentInfo, made from the data alone
    // (no scene objects): safe on any thread, so a bake can start before the scene is built.
    static std::shared_ptr<NavGeometry> WalkableGround(const EnvironmentData& data);
    // A look-around rig for the window's --env view: a camera named "PreviewCamera" (tag
    // "MainCamera") where the data's preview puts it, and a flock of the preview's birds. Call after the
    // environment scene has loaded; the objects go into the active scene.
    static void AddPreview(const EnvironmentData& data);
    // The data last registered under `name`; throws DataError when there is none.
    static const EnvironmentData& DataOf(const std::string& name);
};

}  // namespace rw
