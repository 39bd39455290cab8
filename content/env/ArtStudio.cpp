/*
 * Builds small fixed scenes in which posed figures stand in a row in front of a camera. Register
 * ties every entry of the stage table to a scene name, and Build does the work when such a scene
 * is built: it raises the whole environment first, then takes the terrain from the EnvironmentInfo
 * which that left among the active scene's root objects. All positions in a stage are local to one
 * spot near the water's edge, found by walking along the environment's preview view. The
 * environments must be registered before a stage is built, because the stage looks its data up by
 * name.
 */
#include "content/env/ArtStudio.h"

#include <algorithm>
#include <cmath>

#include "content/art/FigureArt.h"
#include "content/env/EnvironmentInfo.h"
#include "content/env/EnvironmentScenes.h"
#include "content/env/Terrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"

namespace rw {

namespace {

// Where the water's edge crosses the line from the environment's preview camera to what it looks at.
Vector3 ShoreOf(const EnvironmentData& d, const Terrain& terrain) {
    // Both ends are flattened to y = 0, so dir is horizontal and s counts metres over the ground.
    Vector3 from{d.preview.camera.x, 0, d.preview.camera.z}, to{d.preview.lookAt.x, 0, d.preview.lookAt.z};
    Vector3 dir = (to - from).normalized();
    // Steps of 0.25 m return the first sample below the water level, at most one step past the
    // edge. If the walk starts in water, the start itself comes back; if 400 m bring no water, the
    // look-at point stands in for the shore.
    for (float s = 0; s < 400; s += 0.25f) {
        Vector3 p = from + dir * s;
        if (terrain.HeightAt(p.x, p.z) < terrain.waterLevel()) return p;
    }
    return to;
}

void Build(const ArtStudio::Stage& stage) {
    // Throws DataError when the stage names an environment that is not registered, before any
    // object is made.
    const EnvironmentData& d = EnvironmentScenes::DataOf(stage.environment);
    EnvironmentScenes::Build(d);
    const Terrain* terrain = nullptr;
    // Only root objects are searched, which suffices because EnvironmentInfo sits on the root
    // "Environment". The raw pointer borrows the terrain that the component keeps alive.
    for (GameObject* g : SceneManager::GetActiveScene()->rootObjects())
        if (auto* info = g->GetComponent<EnvironmentInfo>()) terrain = info->terrain.get();
    // Without a terrain there is nothing to measure heights on, so the scene keeps its environment
    // but gets no figures and no studio camera.
    if (!terrain) return;
    const Vector3 shore = ShoreOf(d, *terrain);
    Vector3 ahead =
        Vector3{d.preview.lookAt.x - d.preview.camera.x, 0, d.preview.lookAt.z - d.preview.camera.z}.normalized();
    // Must be worked out before ahead may be turned round below, while ahead still points from the
    // preview camera towards the water. A shore of 6 steps 6 m back onto land; -5.5 goes 5.5 m on
    // past the edge.
    const Vector3 spot = shore - ahead * stage.shore;
    // The camera on the sun's side, so the figures show their lit flank.
    if (Vector3::Dot(d.sky.sunDirection, ahead) < 0) ahead = -ahead;
    // Local +z now runs along ahead, so a stage camera at z = -4.2 stands 4.2 m behind the spot,
    // looking the way ahead points.
    const Quaternion facing = Quaternion::LookRotation(ahead);
    // Only x and z are rotated into the world; local.y is added to the surface height afterwards.
    // With water set, y = -0.45 puts the figure 0.45 m below the water level whatever the depth of
    // the bed.
    auto ground = [&](Vector3 local, bool water) {
        Vector3 p = spot + facing * Vector3{local.x, 0, local.z};
        p.y = (water ? terrain->waterLevel() : terrain->HeightAt(p.x, p.z)) + local.y;
        return p;
    };
    for (const ArtStudio::Figure& f : stage.figures) {
        GameObject* g = GameObject::Create(f.mesh + "_" + f.pose);
        g->transform().SetPosition(ground(f.at, f.onWater));
        // The yaw is applied inside the stage's frame, so a figure keeps its angle to the camera
        // whichever way the stage was turned.
        g->transform().SetRotation(facing * Quaternion::AngleAxis(f.yaw, Vector3::up()));
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = FigureArt::Get(f.mesh);
        r->pose = f.pose;
        r->poseTime = f.poseTime;
        r->blobShadow = !f.onWater;
    }
    GameObject* cam = GameObject::Create("StudioCamera");
    cam->SetTag("MainCamera");
    // Heights over the ground or the water, whichever is higher there.
    auto over = [&](Vector3 local) {
        Vector3 p = spot + facing * Vector3{local.x, 0, local.z};
        p.y = std::max(terrain->HeightAt(p.x, p.z), terrain->waterLevel()) + local.y;
        return p;
    };
    // The position has to be set before LookAt, which works out the direction from where the
    // camera stands.
    cam->transform().SetPosition(over(stage.camera));
    cam->transform().LookAt(over(stage.lookAt));
    cam->AddComponent<Camera>()->fieldOfView = stage.fieldOfView;
}

}  // namespace

// The entries are filled by position, in the order of Stage's members: name, environment, shore,
// camera, lookAt, fieldOfView, figures. Reordering those members, or Figure's, would change what
// these numbers mean.
const std::vector<ArtStudio::Stage>& ArtStudio::Stages() {
    using F = Figure;
    // Built once and kept for the whole run, which the references captured in Register depend on.
    static const std::vector<Stage> stages = {
        {"ArtStudioDucks",
         "DuckEnv",
         -5.5f,
         {0, 0.7f, -4.2f},
         {0, 0.3f, 0},
         45,
         {F{"Duck", "sit", 0.01f, {-1.8f, 0.05f, 0}, 90, true}, F{"DuckHen", "sit", 0.01f, {-1.1f, 0.05f, 0}, 90, true},
          F{"Duck", "flap", 0.01f, {-0.35f, 0.45f, 0}, 90, true},
          F{"DuckHen", "flap", 0.15f, {0.4f, 0.45f, 0}, 90, true},
          F{"Duck", "takeoff", 0.03f, {1.15f, 0.35f, 0}, 90, true},
          F{"DuckHen", "land", 0.05f, {1.9f, 0.4f, 0}, 90, true}}},
        {"ArtStudioDeer",
         "DeerHunting",
         6,
         {0, 1.6f, -12},
         {0, 0.9f, 0},
         45,
         {F{"Deer", "idle", 0.01f, {-5, 0, 0}}, F{"Doe", "idle", 0.01f, {-2.5f, 0, 0}},
          F{"Deer", "walk", 0.3f, {0, 0, 0}}, F{"Doe", "trot", 0.2f, {2.5f, 0, 0}},
          F{"Deer", "run", 0.15f, {5, 0, 0}}}},
        {"ArtStudioDeerFall",
         "DeerHunting",
         6,
         {0, 1.6f, -10},
         {0, 0.7f, 0},
         45,
         {F{"Deer", "fall", 0.15f, {-4, 0, 0}}, F{"Doe", "fall", 0.45f, {-1.3f, 0, 0}},
          F{"Deer", "fall", 0.7f, {1.3f, 0, 0}}, F{"Doe", "dead", 0.01f, {4, 0, 0}}}},
        {"ArtStudioDeerNear",
         "DeerHunting",
         6,
         {0, 1.6f, -5},
         {0, 1.0f, 0},
         45,
         {F{"Deer", "walk", 0.2f, {0, 0, 0}, 70}}},
        {"ArtStudioDog",
         "DuckEnv",
         2,
         {0, 0.9f, -5.5f},
         {0, 0.35f, 0},
         40,
         {F{"Dog", "idle", 0.01f, {-2.4f, 0, 0}}, F{"Dog", "run", 0.1f, {-0.8f, 0, 0}},
          F{"Dog", "carry", 0.01f, {0.8f, 0, 0}}, F{"Duck", "dead", 0.01f, {1.4f, 0.5f, 0}, 180},
          F{"Dog", "sit", 0.01f, {2.4f, 0, -1.2f}}, F{"Dog", "swim", 0.2f, {-1.6f, -0.45f, 9.0f}, 90, true}}},
        {"ArtStudioVehicles",
         "DuckEnv",
         1,
         {0, 3.5f, -14},
         {0, 0.6f, 0},
         40,
         {F{"Car", "", 0.01f, {-3.5f, 0, -2}, 60}, F{"Player", "drive", 0.01f, {-3.87f, 0.35f, -1.75f}, 60},
          F{"JetSki", "", 0.01f, {1.5f, 0.1f, 3}, 60, true}, F{"Boat", "", 0.01f, {5, 0.1f, 4}, 60, true}}},
        {"ArtStudioPeople",
         "DuckEnv",
         3,
         {0, 1.6f, -2.6f},
         {0, 1.5f, 0},
         30,
         {F{"Father", "talk", 0.1f, {-0.45f, 0, 0}, 160}, F{"Player", "listen", 0.5f, {0.45f, 0, 0}, 200}}},
        {"ArtStudioFace",
         "DuckEnv",
         3,
         {0.15f, 1.7f, -0.95f},
         {0, 1.68f, 0},
         30,
         {F{"Father", "idle", 0.01f, {0, 0, 0}, 185}}},
    };
    return stages;
}

void ArtStudio::Register() {
    // The lambda holds a reference to the stage, not a copy; it stays valid because the table is
    // static. The environment's data is looked up only when the scene is built, so data registered
    // again later is picked up.
    for (const Stage& s : Stages()) SceneManager::Register(s.name, [&s](Scene&) { Build(s); });
}

}  // namespace rw
