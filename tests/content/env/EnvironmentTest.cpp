/*
 * Checks environments at three depths: data read from JSON, terrain raised from that data, and
 * whole scenes built from it. The scene tests go through EnvFixture, which registers the
 * environments and loads one by name, then look objects up by name in the engine's global state;
 * where two builds are compared, a Runtime::Reset comes between them. The Terrain tests need no
 * scene: they fill an EnvironmentData by hand and query heights, water distances and meshes
 * directly. The loading tests write a small JSON file to the temp directory and check what a
 * thrown DataError names.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

#include "content/env/EnvironmentInfo.h"
#include "content/env/EnvironmentScenes.h"
#include "content/env/Terrain.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/visual/Visual.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

// gtest makes a new fixture object for each test, so no two tests share a PhysicsWorld. As a
// member it exists before SetUp runs and is destroyed only after TearDown.
struct EnvFixture : test::EngineTest {
    std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>();
    void SetUp() override {
        EngineTest::SetUp();
        // Load asks for scenes by name, so the environments are registered before a test body
        // runs, once the base class has set up the engine.
        EnvironmentScenes::Register();
    }
    // One frame runs between the request and the lookup, so callers can search for the scene's
    // objects at once. The ASSERT returns from this helper alone: after a failed load the calling
    // test still runs on.
    void Load(const std::string& name) {
        SceneManager::LoadScene(name);
        Runtime::Frame();
        ASSERT_TRUE(SceneManager::GetSceneByName(name)) << name;
    }
};

TEST_F(EnvFixture, EachEnvironmentHasGroundWaterAndScenery) {
    for (const std::string& name : EnvironmentScenes::Names()) {
        Load(name);
        GameObject* terrain = GameObject::Find("Terrain");
        ASSERT_TRUE(terrain) << name;
        EXPECT_TRUE(terrain->CompareTag("Ground"));
        EXPECT_TRUE(terrain->GetComponent<MeshCollider>());
        GameObject* water = GameObject::Find("Water");
        ASSERT_TRUE(water) << name;
        EXPECT_TRUE(water->CompareTag("Water"));
        EXPECT_EQ(water->layer(), EnvironmentScenes::kWaterLayer);
        EXPECT_TRUE(water->GetComponent<BoxCollider>());
        // The props are direct children of their group object, so these bounds count props, not
        // meshes or triangles. They are floors: a scatter may grow without touching the test.
        EXPECT_GT(GameObject::Find("Trees")->children().size(), 50u) << name;
        EXPECT_GT(GameObject::Find("Reeds")->children().size(), 20u) << name;
        auto* info = EnvironmentInfo::Find();
        ASSERT_TRUE(info && info->navGeometry);
        EXPECT_GT(info->navGeometry->groundTriangleCount(), 1000);
        EXPECT_GT(static_cast<int>(info->navGeometry->solids().size()), 50);
        ASSERT_TRUE(RenderSettings::skybox);
        EXPECT_TRUE(RenderSettings::hasWater);
    }
}

// A tree's or rock's soft shadow lies on the ground under it: a ray down from its foot finds the
// terrain there, not the prop's own collider.
TEST_F(EnvFixture, TheGroundUnderEveryTreeAndRockIsFoundFromItsFoot) {
    Load("DuckEnv");
    // No further frame runs before the rays are cast, so the transforms are synced by hand first.
    Physics::SyncTransforms();
    for (const char* group : {"Trees", "Rocks"}) {
        int found = 0, total = 0;
        for (const auto& prop : GameObject::Find(group)->children()) {
            auto* r = prop->GetComponent<MeshRenderer>();
            ASSERT_TRUE(r && r->blobShadow) << group;
            const Vector3 at = prop->transform().position();
            RaycastHit hit;
            ++total;
            // The ray starts 0.3 above the foot and looks 60 down through all layers, so a foot at
            // height 5 is searched from 5.3 to -54.7. Nothing filters out the prop itself: if its
            // collider were hit first, the tag check would fail. For a unit normal, y above 0.7
            // means ground tilted by less than about 46 degrees.
            if (Physics::Raycast(at + Vector3{0, 0.3f, 0}, Vector3::down(), 60, Physics::kAllLayers, hit) &&
                hit.collider->gameObject()->CompareTag("Ground") && hit.normal.y > 0.7f)
                ++found;
        }
        // Comparing the two counts once per group shows how many props missed, where a check
        // inside the loop would report them one at a time.
        EXPECT_EQ(found, total) << group;
    }
}

// A bake made ahead from the data alone is only found again if its input is the scene's own.
TEST_F(EnvFixture, TheWalkableGroundFromTheDataIsTheBuiltScenesOwn) {
    for (const std::string& name : EnvironmentScenes::Names()) {
        // Worked out before the scene is loaded, so nothing built by Load can feed into it.
        const auto ahead = EnvironmentScenes::WalkableGround(EnvironmentScenes::DataOf(name));
        Load(name);
        auto* info = EnvironmentInfo::Find();
        ASSERT_TRUE(info && info->navGeometry && ahead) << name;
        // Both sides are dereferenced, so this compares contents; the two geometries may be
        // separate objects.
        EXPECT_EQ(*info->navGeometry, *ahead) << name;
        EXPECT_GT(static_cast<int>(ahead->solids().size()), 50) << name;
        Runtime::Reset();
    }
}

// A restart builds the same ground again: the second build shares the first one's meshes and bake
// input; other ground, or the same with a change, is built anew.
TEST_F(EnvFixture, TheSameGroundBuiltAgainIsSharedAndAChangeBuildsAnew) {
    // Gives the mesh the terrain draws with, or null when there is no terrain, so the checks below
    // compare which mesh object is in use and not its vertices.
    const auto drawn = [] {
        GameObject* terrain = GameObject::Find("Terrain");
        return terrain ? terrain->GetComponent<MeshRenderer>()->mesh : nullptr;
    };
    Load("DuckEnv");
    const auto first = drawn();
    const auto firstWalkable = EnvironmentInfo::Find()->navGeometry;
    const Vector3 firstWater = GameObject::Find("Water")->transform().position();
    const size_t firstTrees = GameObject::Find("Trees")->children().size();
    // Two missing meshes would compare equal further down, so both must exist before the scene is
    // built again.
    ASSERT_TRUE(first && firstWalkable);
    Runtime::Reset();
    Load("DuckEnv");
    // The mesh and the bake input must be the very same objects as before the Reset. The water and
    // the trees are compared only by position and by count.
    EXPECT_EQ(drawn(), first);
    EXPECT_EQ(EnvironmentInfo::Find()->navGeometry, firstWalkable);
    EXPECT_EQ(GameObject::Find("Water")->transform().position(), firstWater);
    EXPECT_EQ(GameObject::Find("Trees")->children().size(), firstTrees);
    Runtime::Reset();
    Load("BirdEnv");
    EXPECT_NE(drawn(), first);
    Runtime::Reset();
    // This is a copy, so the registered DuckEnv keeps its own count. Scatter sets how many props
    // stand on the ground and not its height, yet even this change must give another terrain mesh.
    EnvironmentData changed = EnvironmentScenes::DataOf("DuckEnv");
    changed.scatter.front().count += 1;
    // The changed data has no registered name that Load could ask for, so an empty scene is made
    // and Build is called on the data directly.
    SceneManager::CreateScene("Changed");
    EnvironmentScenes::Build(changed);
    EXPECT_NE(drawn(), first);
    // Here contents are compared, unlike the pointer check above: a fresh object holding the same
    // geometry would not be enough.
    EXPECT_NE(*EnvironmentInfo::Find()->navGeometry, *firstWalkable);
}

TEST_F(EnvFixture, ShotsFindGroundOnLandAndWaterOverTheLake) {
    Load("DuckEnv");
    const auto& d = EnvironmentScenes::DataOf("DuckEnv");
    Physics::SyncTransforms();
    struct Case {
        Vector3 from;
        const char* tag;
    };
    // The water centre is a point on the ground plane, so its y becomes the world's z. Both rays
    // start at height 50 and reach 100 down, to -50.
    const Case cases[] = {{{d.water.center.x, 50, d.water.center.y}, "Water"}, {{0, 50, -150}, "Ground"}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.from, Vector3::down(), 100, Physics::kAllLayers, hit)) << c.tag;
        // The land ray passes through all layers and may meet a tree before the soil, so a tree
        // counts as ground here. The tag is turned into a std::string so that the text is compared
        // and not the pointers.
        EXPECT_TRUE(hit.gameObject->CompareTag(c.tag) ||
                    (std::string(c.tag) == "Ground" && hit.gameObject->name() == "Tree"))
            << "hit " << hit.gameObject->name();
    }
}

TEST_F(EnvFixture, TheSameSeedPlacesTheSameProps) {
    // Positions are copied out by value before the Reset, so the second call reads a newly built
    // scene and the first list stays usable.
    auto positions = [&] {
        Load("BirdEnv");
        std::vector<Vector3> out;
        for (const auto& t : GameObject::Find("Trees")->children()) out.push_back(t->transform().position());
        Runtime::Reset();
        return out;
    };
    auto a = positions(), b = positions();
    // Two empty lists would be equal as well, so there must be trees before the comparison means
    // anything.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

TEST(Terrain, LakeBedLiesUnderTheWaterAndLandAboveIt) {
    EnvironmentData d;
    d.water.center = {10, -5};
    d.water.radius = {50, 30};
    d.water.level = 1;
    Terrain t(d);
    // WaterDistance is negative inside the water and positive on land. The centre must lie more
    // than one unit under the surface; (10, 100) is 105 from the centre along z, where the radius
    // is 30, so it is well ashore.
    EXPECT_LT(t.WaterDistance(10, -5), 0);
    EXPECT_LT(t.HeightAt(10, -5), d.water.level - 1);
    EXPECT_GT(t.WaterDistance(10, 100), 0);
    EXPECT_GT(t.HeightAt(10, 100), d.water.level);
    auto mesh = t.BuildMesh(), water = t.BuildWaterMesh();
    // The resolution counts cells along a side and the vertices stand on their corners, hence one
    // more each way: 32 cells would give 33 * 33 = 1089 vertices.
    EXPECT_EQ(mesh->vertices.size(), static_cast<size_t>((d.terrain.resolution + 1) * (d.terrain.resolution + 1)));
    EXPECT_FALSE(water->indices.empty());
    for (const auto& v : water->vertices) ASSERT_FLOAT_EQ(v.position.y, d.water.level);
}

// The last ground raised is remembered; any change to what shapes it must raise it anew.
TEST(Terrain, TheSameDataRaisesTheSameGroundAndAnyChangeAnother) {
    EnvironmentData d;
    d.terrain.resolution = 32;
    const float first = Terrain(d).HeightAt(102, 90);
    EXPECT_EQ(Terrain(d).HeightAt(102, 90), first);
    EnvironmentData seeded = d, hillier = d, roaded = d;
    seeded.seed = 99;
    hillier.terrain.hillHeight *= 2;
    // The sampled point (102, 90) lies about 2.3 units from the line between these two road
    // points, so the road must change the height there.
    roaded.roads.push_back({{{80, 60}, {130, 120}}, 30});
    // The original data is raised again after each variant. Since only the last ground is
    // remembered, this also catches a variant's heights being handed out for the original.
    for (const EnvironmentData* other : {&seeded, &hillier, &roaded}) {
        EXPECT_NE(Terrain(*other).HeightAt(102, 90), first);
        EXPECT_EQ(Terrain(d).HeightAt(102, 90), first);
    }
}

TEST(Terrain, FarAndNonFiniteCoordinatesReadTheRim) {
    EnvironmentData d;
    Terrain t(d);
    const float rim = t.HeightAt(1e6f, 0);
    // In C++ converting a float to an integer type that can't hold it is undefined, and 3e38 is
    // close to the largest float, so further arithmetic can overflow. A height lookup therefore
    // has to bound its coordinates before it picks a cell.
    for (float far : {1e30f, std::numeric_limits<float>::infinity(), 3e38f}) {
        EXPECT_EQ(t.HeightAt(far, 0), rim) << far;
        EXPECT_TRUE(std::isfinite(t.HeightAt(-far, far))) << far;
    }
    // NaN lies on no side of the map, so no particular rim height is expected, only a finite one.
    EXPECT_TRUE(std::isfinite(t.HeightAt(std::numeric_limits<float>::quiet_NaN(), 0)));
    EXPECT_TRUE(std::isfinite(t.SlopeAt(std::numeric_limits<float>::quiet_NaN(), 1e30f)));
}

TEST(Terrain, RiverRunsAlongItsPath) {
    EnvironmentData d;
    d.water.river = true;
    d.water.path = {{-100, 0}, {100, 0}};
    d.water.width = 20;
    Terrain t(d);
    // Distance is measured from the bank, half the width from the path: on the path 0 - 10 = -10,
    // and 30 to the side 30 - 10 = 20.
    EXPECT_FLOAT_EQ(t.WaterDistance(0, 0), -10);
    EXPECT_FLOAT_EQ(t.WaterDistance(0, 30), 20);
    EXPECT_LT(t.HeightAt(50, 0), 0);
}

// The rim is drawn coarse: the ground must still have no cracks, and HeightAt must follow the drawn
// triangles, or props float and shots hit air. Odd and even grids, a lake and a river.
TEST(Terrain, CoarseRimStaysWatertightAndUnderfoot) {
    struct Case {
        int resolution;
        bool river;
    };
    for (const Case c : {Case{40, false}, Case{41, false}, Case{48, true}}) {
        EnvironmentData d;
        d.terrain.size = 400;
        d.terrain.resolution = c.resolution;
        d.terrain.rimStart = 0.5f;
        d.water.center = {0, 0};
        d.water.radius = {60, 40};
        d.water.river = c.river;
        d.water.path = {{-200, -20}, {200, 30}};
        d.water.width = 20;
        Terrain t(d);
        const std::string what = std::to_string(c.resolution) + (c.river ? " river" : " lake");
        auto mesh = t.BuildMesh();
        // Two triangles to a cell: at resolution 40 a full grid has 3200, so the drawn mesh must
        // stay under 2400.
        const size_t full = static_cast<size_t>(c.resolution * c.resolution * 2);
        EXPECT_LT(mesh->indices.size() / 3, full * 3 / 4) << what;  // the rim is most of the ground

        // Every edge inside the square is shared by exactly two triangles running opposite ways.
        std::map<std::pair<uint32_t, uint32_t>, int> balance;
        for (size_t k = 0; k < mesh->indices.size(); k += 3)
            for (int e = 0; e < 3; ++e) {
                uint32_t a = mesh->indices[k + static_cast<size_t>(e)],
                         b = mesh->indices[k + static_cast<size_t>((e + 1) % 3)];
                // An edge is keyed with its smaller index first and counts +1 when walked upwards,
                // -1 when walked downwards. Triangles (0,1,2) and (2,1,3) walk the edge between 1
                // and 2 both ways, so it ends at 0. A long coarse edge lying against two short
                // fine ones has a different key and stays unbalanced, which is how a crack shows.
                if (a < b) ++balance[{a, b}];
                else
                    --balance[{b, a}];
            }
        // For a size of 400 this is 199.99, a little inside the border at 200 to allow for
        // rounding. Both ends must lie out there on the same axis, so an open edge that cuts
        // across a corner is still reported.
        const float edge = d.terrain.size * 0.5f - 0.01f;
        for (const auto& [key, n] : balance) {
            if (n == 0) continue;
            Vector3 p = mesh->vertices[key.first].position, q = mesh->vertices[key.second].position;
            bool border = (std::fabs(p.x) > edge && std::fabs(q.x) > edge) ||
                          (std::fabs(p.z) > edge && std::fabs(q.z) > edge);
            EXPECT_TRUE(border) << what << ": open edge at " << p.x << "," << p.z << " - " << q.x << "," << q.z;
        }

        // HeightAt against the drawn triangle under the point, found the slow way.
        for (int s = 0; s < 300; ++s) {
            // The strides 37 and 101 share no factor with 300 and 293, so the points spread over
            // the square without a random generator and fail the same way each run. For s = 1 the
            // point is about (-149.9, -61.8).
            float x = -199 + 398 * static_cast<float>((s * 37) % 300) / 300,
                  z = -199 + 398 * static_cast<float>((s * 101) % 293) / 293;
            // NaN stands for "no triangle yet"; the loop condition tests it and so stops at the
            // first match.
            float drawn = NAN;
            for (size_t k = 0; k < mesh->indices.size() && std::isnan(drawn); k += 3) {
                Vector3 a = mesh->vertices[mesh->indices[k]].position,
                        b = mesh->vertices[mesh->indices[k + 1]].position,
                        cc = mesh->vertices[mesh->indices[k + 2]].position;
                // Barycentric weights in the ground plane: w0 belongs to a, w1 to b and the
                // remainder to cc. Dividing by den, twice the signed area, cancels the winding.
                // The small tolerance below keeps a point on a shared edge from falling between
                // both triangles.
                float den = (b.z - cc.z) * (a.x - cc.x) + (cc.x - b.x) * (a.z - cc.z);
                float w0 = ((b.z - cc.z) * (x - cc.x) + (cc.x - b.x) * (z - cc.z)) / den;
                float w1 = ((cc.z - a.z) * (x - cc.x) + (a.x - cc.x) * (z - cc.z)) / den;
                if (w0 >= -1e-5f && w1 >= -1e-5f && w0 + w1 <= 1 + 1e-5f)
                    drawn = w0 * a.y + w1 * b.y + (1 - w0 - w1) * cc.y;
            }
            ASSERT_FALSE(std::isnan(drawn)) << what << ": no triangle under " << x << "," << z;
            EXPECT_NEAR(t.HeightAt(x, z), drawn, 1e-3f) << what << " at " << x << "," << z;
        }
        // Near the water every cell keeps its own samples.
        EXPECT_FALSE(t.CoarseBlock(c.resolution / 4, c.resolution / 4)) << what;
    }
}

TEST_F(EnvFixture, EachEnvironmentLoopsItsBedAndALevelsSkyChangesItsHour) {
    struct Case {
        const char* env;
        const char* levelSky;  // null: the environment's own
        const char* clip;
    };
    // The place in the clip's name stays with the environment and only the hour follows the sky: a
    // dusk sky turns DuckEnv from AmbienceLakeNoon to AmbienceLakeDusk.
    const Case cases[] = {{"DuckEnv", nullptr, "AmbienceLakeNoon"},
                          {"DuckEnv", "dusk", "AmbienceLakeDusk"},
                          {"BirdEnv", nullptr, "AmbienceRiverDusk"},
                          {"DeerHunting", "dawn", "AmbienceHillsDawn"},
                          {"DeerHunting", "Woods", "AmbienceHillsNoon"}};  // a sky of no hour keeps the data's
    for (const Case& c : cases) {
        // The level's sky has to be waiting in nextSky before Load builds the scene.
        if (c.levelSky) {
            auto sky = std::make_shared<SkyMaterial>();
            sky->name = c.levelSky;
            EnvironmentScenes::nextSky = sky;
        }
        Load(c.env);
        GameObject* bed = GameObject::Find("Ambience");
        ASSERT_TRUE(bed) << c.env;
        auto* source = bed->GetComponent<AudioSource>();
        ASSERT_TRUE(source && source->clip) << c.env;
        EXPECT_EQ(source->clip->name(), c.clip);
        EXPECT_TRUE(source->loop);
        EXPECT_TRUE(source->isPlaying()) << c.clip;
        EXPECT_EQ(source->spatialBlend, 0.0f) << "a bed is all around, not at one spot";
    }
}

TEST(EnvironmentData, TheSkyCarriesItsCloudCover) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::string path = ::testing::TempDir() + "env_clouds-" + std::to_string(::getpid()) + ".json";
    auto write = [&](const char* clouds) {
        std::ofstream(path) << "{\"name\": \"X\",\n \"terrain\": {},\n \"water\": {\"shape\": \"lake\"},\n"
                            << " \"sky\": {\"clouds\": " << clouds << "}\n}\n";
    };
    write("0.8");
    EXPECT_FLOAT_EQ(EnvironmentData::Load(path).sky.clouds, 0.8f);
    write("1.5");
    try {
        EnvironmentData::Load(path);
        ADD_FAILURE() << "a cover over the whole sky was accepted";
    } catch (const DataError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path + ":4"), std::string::npos) << what;
        EXPECT_NE(what.find("sky.clouds"), std::string::npos) << what;
    }
    std::remove(path.c_str());
}

TEST(EnvironmentData, BadAmbienceIsNamedWithFileAndLine) {
    const std::string path = ::testing::TempDir() + "env_bad_bed-" + std::to_string(::getpid()) + ".json";
    // The second entry has a valid place, so that the time is what gets refused.
    for (const char* bad : {R"({"place": "moon"})", R"({"place": "lake", "time": "midnight"})"}) {
        std::ofstream(path) << "{\"name\": \"X\",\n \"terrain\": {},\n \"water\": {\"shape\": \"lake\"},\n"
                            << " \"ambience\": " << bad << "\n}\n";
        try {
            EnvironmentData::Load(path);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const DataError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(path + ":4"), std::string::npos) << what;
            EXPECT_NE(what.find("ambience."), std::string::npos) << what;
            EXPECT_NE(what.find("must be one of"), std::string::npos) << what;
        }
    }
    std::remove(path.c_str());
}

TEST(EnvironmentData, BadFieldsAreNamedWithFileAndLine) {
    struct Case {
        const char* water;
        const char* field;
    };
    // Each entry spoils one field. A path of one point has no stretch to flow along, 1e308 fits a
    // double but not a float, and 1e999 is too large even for a double.
    const Case cases[] = {{R"({"level": 0, "shape": "pond"})", "water.shape"},
                          {R"({"level": 0, "shape": "lake", "radius": [-4, 3]})", "water.radius"},
                          {R"({"level": 0, "shape": "river", "path": [[0, 0]]})", "water.path"},
                          {R"({"level": 1e308, "shape": "lake"})", "water.level"},
                          {R"({"level": 0, "shape": "lake", "center": [1e999, 0]})", "water.center"}};
    const std::string path = ::testing::TempDir() + "env_bad-" + std::to_string(::getpid()) + ".json";
    for (const Case& c : cases) {
        std::ofstream(path) << "{\"name\": \"X\",\n \"terrain\": {},\n \"water\": " << c.water << "\n}\n";
        try {
            EnvironmentData::Load(path);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(path + ":3"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace rw
