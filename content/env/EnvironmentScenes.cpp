/*
 * Turns environment data into scenes. Register loads and checks the data files, keeps them by name
 * and hands SceneManager a builder for each. Build first asks GroundFor for everything that
 * follows from the data alone (terrain, meshes, prop placements, walkable geometry), which is
 * reused while the same ground is wanted, and then creates the scene objects around those shared
 * pieces. WalkableGround goes through the same Placements and Walkable steps without scene
 * objects, so the obstacles it reports stand where Build puts the trees and rocks. Randomness
 * comes from the data's seed, and the order of the draws is part of the result.
 */
#include "content/env/EnvironmentScenes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "content/art/AmbienceArt.h"
#include "content/art/FigureArt.h"
#include "content/art/Plumage.h"
#include "content/art/PropArt.h"
#include "content/art/SoundArt.h"
#include "content/env/EnvironmentInfo.h"
#include "content/env/Terrain.h"
#include "engine/core/Dice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/visual/Visual.h"
#include "kits/flock/FlockController.h"

namespace rw {

namespace {
// A map keeps its entries in place when others are added, so references handed out by DataOf stay
// valid. Registering a name again assigns into the same entry, and holders of a reference then see
// the new data.
std::map<std::string, EnvironmentData>& registry() {
    static std::map<std::string, EnvironmentData> r;
    return r;
}

// Placements draws a variant below this number and Props makes this many meshes of each kind; both
// must use the same constant or the index would run past the vectors.
constexpr int kVariants = 6;

struct PropMeshes {
    std::shared_ptr<const Mesh> near, far;
};

GameObject* Prop(GameObject* parent, const char* name, const PropMeshes& mesh, Vector3 at, float yaw, float scale,
                 const char* material) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetPosition(at);
    g->transform().SetRotation(Quaternion::AngleAxis(yaw, Vector3::up()));
    g->transform().SetLocalScale(Vector3::one() * scale);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = mesh.near;
    r->farMesh = mesh.far;
    r->material.name = material;
    r->isStatic = true;
    return g;
}

// One scattered prop: where it stands and which of the kind's variants it is.
struct Placement {
    // Also the index into the groups array in Scatter, so the two orders must match.
    int kind = 0;  // 0 tree, 1 reeds, 2 rock
    Vector3 at;
    float yaw = 0, scale = 1;
    size_t variant = 0;
};

// Where the data's scatter bands put their props on this ground: the same places on every run.
std::vector<Placement> Placements(const EnvironmentData& d, const Terrain& terrain) {
    std::vector<Placement> placements;
    // Unsigned arithmetic wraps, so any seed is fine, and seed 0 still gives 1. One stream of
    // numbers serves all the bands: changing the count or limits of one band also moves the props
    // of the bands after it.
    Dice dice{d.seed * 2654435761u + 1u};
    // Keeps props off the outermost 8 percent of the terrain: a size of 400 gives 400 * 0.5 * 0.92
    // = 184, so they fall within 184 m of the centre on each axis instead of 200.
    const float half = terrain.size() * 0.5f * 0.92f;
    for (const auto& s : d.scatter) {
        const int kind = s.kind == "tree" ? 0 : s.kind == "reeds" ? 1 : 2;
        int placed = 0;
        // Rejection sampling with a bounded number of tries, so impossible bands finish quickly.
        for (int tries = 0; placed < s.count && tries < s.count * 60; ++tries) {
            // Separate declarators are evaluated left to right, so x is drawn before z on every
            // compiler. Passing both draws as function arguments would leave the order open and
            // could change the layout.
            float x = dice.range(-half, half), z = dice.range(-half, half);
            float wd = terrain.WaterDistance(x, z);
            if (wd < s.minWater || wd > s.maxWater) continue;
            // Trees and rocks need ground at least 0.2 m above the water level, even in a band
            // that reaches into the water. Reeds are exempt and may stand in it.
            if (kind != 1 && terrain.HeightAt(x, z) < terrain.waterLevel() + 0.2f) continue;
            if (kind != 1 && terrain.RoadDistance(x, z) < 2.5f) continue;  // the road stays clear
            // The slope limit holds for trees only; rocks and reeds may stand on steeper ground.
            if (kind == 0 && terrain.SlopeAt(x, z) > 28) continue;
            // Drawn only for accepted spots, so tightening or loosening a test above shifts every
            // later draw as well.
            float scale = dice.range(s.minScale, s.maxScale), yaw = dice.range(0, 360);
            // Scales the draw to an index: 0.5 * 6 gives variant 3. The remainder keeps the index
            // in range should the draw ever round up to a full 1, when 6 becomes 0.
            auto variant = static_cast<size_t>(dice.next() * kVariants) % kVariants;
            // The prop is sunk 0.1 m, whatever its scale, so that its base does not hover where
            // the ground falls away beneath it.
            placements.push_back({kind, {x, terrain.HeightAt(x, z) - 0.1f, z}, yaw, scale, variant});
            ++placed;
        }
        // Falling short is not an error: the tries ran out, at 6000 for a count of 100, and the
        // scene is built with the props that found room.
        if (placed < s.count)
            Log::Trace(d.name + ": placed " + std::to_string(placed) + " of " + std::to_string(s.count) + " " + s.kind +
                       " (no more room in the band)");
    }
    return placements;
}

// The bake's input: the collision ground, then the trunks and rocks in their placement order.
std::shared_ptr<NavGeometry> Walkable(const TriangleMesh& ground, const std::vector<Placement>& placements) {
    auto nav = std::make_shared<NavGeometry>();
    // Copied because the mesh's own index container is not the vector of int passed on here.
    std::vector<int> indices(ground.indices.begin(), ground.indices.end());
    nav->AddGround(ground.vertices, indices);
    for (const Placement& p : placements) {
        // No scene object stands behind these boxes, so the prop's scale is multiplied in by hand.
        // Tree boxes have a square base and leave out the yaw; rocks pass theirs on. Reeds add
        // nothing and can be walked through.
        if (p.kind == 0) nav->AddObstacleBox(p.at + Vector3{0, 2 * p.scale, 0}, Vector3{0.3f, 2, 0.3f} * p.scale);
        else if (p.kind == 2)
            nav->AddObstacleBox(p.at + Vector3{0, 0.25f * p.scale, 0}, Vector3{0.4f, 0.35f, 0.4f} * p.scale,
                                Quaternion::AngleAxis(p.yaw, Vector3::up()));
    }
    return nav;
}

// The variants of each scattered kind, near and far.
struct PropSet {
    std::vector<PropMeshes> trees, reeds, rocks;
};

PropSet Props(const EnvironmentData& d) {
    using Detail = PropArt::Detail;
    PropSet p;
    for (uint32_t v = 0; v < kVariants; ++v) {
        // Near and far share one seed, so the far mesh stands for the same variant with less
        // detail. The multiplier is larger than kVariants, which keeps neighbouring seeds apart:
        // for rocks, seed 1 uses 13 to 18 and seed 2 uses 26 to 31.
        p.trees.push_back({PropArt::Tree(d.seed * 31u + v), PropArt::Tree(d.seed * 31u + v, Detail::Far)});
        p.reeds.push_back({PropArt::Reeds(d.seed * 17u + v), PropArt::Reeds(d.seed * 17u + v, Detail::Far)});
        p.rocks.push_back({PropArt::Rock(d.seed * 13u + v, 1.0f), PropArt::Rock(d.seed * 13u + v, 1.0f, Detail::Far)});
    }
    return p;
}

void Scatter(const PropSet& props, const std::vector<Placement>& placements, GameObject* root) {
    const auto& trees = props.trees;
    const auto& reeds = props.reeds;
    const auto& rocks = props.rocks;
    // The three groups are created even when a kind has no props, so their names can be found in
    // every environment.
    GameObject* groups[3] = {GameObject::Create("Trees", root), GameObject::Create("Reeds", root),
                             GameObject::Create("Rocks", root)};
    for (const Placement& p : placements) {
        if (p.kind == 0) {
            GameObject* g = Prop(groups[0], "Tree", trees[p.variant], p.at, p.yaw, p.scale, "Props");
            g->GetComponent<MeshRenderer>()->blobShadow = true;
            auto* c = g->AddComponent<BoxCollider>();
            c->SetSize({0.5f, 4, 0.5f});
            // Half the height of 4, so the box runs from the prop's origin up to 4 in the prop's
            // own units.
            c->SetCenter({0, 2, 0});
        } else if (p.kind == 1) {
            Prop(groups[1], "Reeds", reeds[p.variant], p.at, p.yaw, p.scale, "Props");
        } else {
            GameObject* g = Prop(groups[2], "Rock", rocks[p.variant], p.at, p.yaw, p.scale, "Props");
            g->GetComponent<MeshRenderer>()->blobShadow = true;
            auto* c = g->AddComponent<BoxCollider>();
            c->SetSize({0.8f, 0.6f, 0.8f});
            // With a height of 0.6 the box reaches from -0.05 to 0.55 around the rock's origin,
            // slightly into the ground.
            c->SetCenter({0, 0.25f, 0});
        }
    }
}
// What Build makes from the data alone, immutable once made. The ground built last is kept: a
// level's restart, the next level of a mode and the menu's landscape of the same environment build
// the same ground again, and the scene that shows it holds it anyway.
struct Ground {
    // The first five members are copies of the input and serve as the key for reuse; the rest is
    // made from them.
    uint32_t seed = 0;
    EnvironmentData::Terrain terrain;
    EnvironmentData::Water water;
    std::vector<EnvironmentData::Road> roads;
    std::vector<EnvironmentData::Scatter> scatter;

    std::shared_ptr<const Terrain> shape;
    std::shared_ptr<Mesh> drawn, road, surface;  // road: null without roads
    Vector3 surfaceCentre, surfaceSize;          // the water's object stands at the centre
    std::shared_ptr<TriangleMesh> collision;
    std::vector<Placement> placements;
    std::shared_ptr<const NavGeometry> walkable;
    PropSet props;

    // Has to compare everything that Terrain, Placements and Props read from the data. A new field
    // they use but this leaves out would bring back the old ground after an edit. Sky, ambience
    // and preview are missing because Build and AddPreview take those straight from the data.
    bool Fits(const EnvironmentData& d) const {
        return seed == d.seed && terrain == d.terrain && water == d.water && roads == d.roads && scatter == d.scatter;
    }
};

// Remembers one ground only, so switching between two environments rebuilds each time. A scene
// that still uses the replaced ground keeps its pieces through its own shared pointers. The static
// is changed without a lock, so calls must not overlap.
std::shared_ptr<const Ground> GroundFor(const EnvironmentData& d) {
    static std::shared_ptr<const Ground> last;
    if (last && last->Fits(d)) return last;
    auto g = std::make_shared<Ground>();
    g->seed = d.seed;
    g->terrain = d.terrain;
    g->water = d.water;
    g->roads = d.roads;
    g->scatter = d.scatter;
    g->shape = std::make_shared<const Terrain>(d);
    g->drawn = g->shape->BuildMesh();
    if (!d.roads.empty()) g->road = g->shape->BuildRoadMesh();
    g->surface = g->shape->BuildWaterMesh();
    if (!g->surface->vertices.empty()) {
        const Vector3 lo = g->surface->boundsMin, hi = g->surface->boundsMax;
        // Bounds of x -60 to 60 and z -30 to 50 give a centre of (0, level, 10) and a size of 120
        // by 80.
        g->surfaceCentre = {(lo.x + hi.x) * 0.5f, d.water.level, (lo.z + hi.z) * 0.5f};
        g->surfaceSize = {hi.x - lo.x, 0.1f, hi.z - lo.z};
        // Makes the vertices relative to the centre, since Build moves the water object there;
        // without this the surface would be shifted twice. The bounds still describe the old
        // positions, hence the recalculation.
        for (auto& v : g->surface->vertices) v.position -= g->surfaceCentre;
        g->surface->RecalculateBounds();
    }
    // Derived from the drawn mesh rather than from the height function, so what is hit follows
    // what is seen.
    g->collision = Terrain::CollisionMeshOf(*g->drawn);
    g->placements = Placements(d, *g->shape);
    g->walkable = Walkable(*g->collision, g->placements);
    g->props = Props(d);
    // Stored only once complete: if a step above throws, the previous ground stays in place.
    last = g;
    return last;
}
}  // namespace

const std::vector<std::string>& EnvironmentScenes::Names() {
    static const std::vector<std::string> names = {"DuckEnv", "BirdEnv", "DeerHunting"};
    return names;
}

// The files are taken in the order of Names, and a failure leaves the environments before it
// registered.
void EnvironmentScenes::Register() {
    for (const std::string& name : Names()) {
        std::string path = Application::DataPath("env/" + name + ".json");
        EnvironmentData data = EnvironmentData::Load(path);
        if (data.name != name) {
            // The data no longer knows its place in the file, so the file is parsed again just to
            // have a node that can report it.
            Json::ParseFile(path)["name"].fail("must be \"" + name + "\", the scene the file is named for");
        }
        registry()[name] = data;
        // Captures the name, not the data, so a scene built after a second Register uses the
        // values read last.
        SceneManager::Register(name, [name](Scene&) { Build(registry().at(name)); });
    }
}

const EnvironmentData& EnvironmentScenes::DataOf(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) throw DataError("no environment named \"" + name + "\" is registered");
    return it->second;
}

// Makes its own Terrain instead of asking GroundFor, and so stays clear of the shared static
// there. The result belongs to the caller.
std::shared_ptr<NavGeometry> EnvironmentScenes::WalkableGround(const EnvironmentData& d) {
    const Terrain terrain(d);
    return Walkable(*terrain.BuildCollisionMesh(), Placements(d, terrain));
}

// Uses up nextSky, so a sky meant for this environment must be set before the call.
void EnvironmentScenes::Build(const EnvironmentData& d) {
    const std::shared_ptr<const Ground> made = GroundFor(d);

    GameObject* root = GameObject::Create("Environment");
    auto* info = root->AddComponent<EnvironmentInfo>();
    // Shared with the kept ground, so the terrain outlives the scene if the same environment is
    // built again.
    info->terrain = made->shape;

    GameObject* ground = GameObject::Create("Terrain", root);
    ground->SetTag("Ground");
    auto* gr = ground->AddComponent<MeshRenderer>();
    gr->mesh = made->drawn;
    gr->material.name = "Terrain";
    gr->isStatic = true;
    ground->AddComponent<MeshCollider>()->SetMesh(made->collision);

    if (made->road) {
        GameObject* road = GameObject::Create("Road", root);
        auto* rr = road->AddComponent<MeshRenderer>();
        rr->mesh = made->road;
        rr->material.name = "Terrain";
        rr->isStatic = true;
    }

    GameObject* water = GameObject::Create("Water", root);
    water->SetTag("Water");
    water->SetLayer(kWaterLayer);
    // An environment whose water mesh came out empty still gets the tagged water object, but no
    // collider, and it stays at its default position.
    if (!made->surface->vertices.empty()) {
        // A thin slab at the surface: shots that reach the water strike it; the bed lies below.
        water->transform().SetPosition(made->surfaceCentre);
        auto* box = water->AddComponent<BoxCollider>();
        box->SetSize(made->surfaceSize);
        // The slab is 0.1 thick, so a centre at -0.05 makes it reach from -0.1 up to 0, with its
        // top exactly at the water level.
        box->SetCenter({0, -0.05f, 0});
    }
    auto* wr = water->AddComponent<MeshRenderer>();
    wr->mesh = made->surface;
    wr->material.name = "Water";
    wr->material.water = true;
    wr->isStatic = true;

    Scatter(made->props, made->placements, root);
    info->navGeometry = made->walkable;

    // A level's sky is named for its time of day; the bed follows it.
    const auto& times = AmbienceArt::Times();
    // The null test comes first and guards the name. A sky whose name is not one of the known
    // times still replaces the environment's sky, but the sound keeps the time from the data.
    const bool timed = nextSky && std::find(times.begin(), times.end(), nextSky->name) != times.end();
    auto* bed = GameObject::Create("Ambience", root)->AddComponent<AudioSource>();
    bed->clip = SoundArt::Ambience(d.ambience.place, timed ? nextSky->name : d.ambience.time);
    bed->loop = true;

    // Without a replacement the sky is copied, so the settings do not point into the registry's
    // data.
    RenderSettings::skybox = nextSky ? nextSky : std::make_shared<SkyMaterial>(d.sky);
    // Cleared only after the sound and the skybox have both used it; left set, it would also
    // colour the next environment built.
    nextSky.reset();
    RenderSettings::waterLevel = d.water.level;
    RenderSettings::hasWater = true;
}

void EnvironmentScenes::AddPreview(const EnvironmentData& d) {
    GameObject* cam = GameObject::Create("PreviewCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(d.preview.camera);
    cam->transform().LookAt(d.preview.lookAt);
    cam->AddComponent<Camera>()->fieldOfView = 60;

    // The camera is already in place here, so a preview without birds is still a usable view.
    if (d.preview.birds <= 0) return;
    GameObject* bird = GameObject::CreateTemplate(d.preview.bird + "Template");
    auto* r = bird->AddComponent<MeshRenderer>();
    r->mesh = FigureArt::Get(d.preview.bird);
    // The bird's name is free text in the data file and is not checked on loading, so a name
    // without a mesh is caught here and replaced with the duck.
    if (!r->mesh) {
        Log::Warning("preview bird \"" + d.preview.bird + "\" has no mesh; using Duck");
        r->mesh = FigureArt::Get("Duck");
    }
    r->blobShadow = true;
    bird->AddComponent<Plumage>();
    GameObject* flock = GameObject::Create("PreviewFlock");
    flock->transform().SetPosition(d.preview.flockCenter);
    auto* fc = flock->AddComponent<FlockController>();
    // The flock works from the template, so the mesh, shadow and Plumage are put on it before it
    // is handed over.
    fc->birdTemplate = bird;
    fc->childAmount = d.preview.birds;
    fc->roamingArea = d.preview.flockArea;
}

}  // namespace rw
