/*
 * Checks what SceneBatcher gathers from a scene for drawing: merged static batches, instanced
 * groups, blob shadows, outlines and particle sprites. The fixture tests place objects, call
 * Collect with the eye's position, and read the lists it leaves behind. One batcher lives through
 * a whole test, so its static generation number tells a rebuild from a reuse. Presets, ground
 * probes and pose resolvers have to be set before the Collect that should use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/FigureArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "kits/outline/Outline.h"
#include "render/gles/SceneBatcher.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

struct BatchFixture : test::EngineTest {
    SceneBatcher batcher;
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("t");
    }
    // Places one figure, whose name also becomes the object's name, and returns the renderer so
    // that a test can still change it before Collect reads it.
    MeshRenderer* Add(const char* mesh, Vector3 at, bool isStatic, const char* material = "Props") {
        GameObject* g = GameObject::Create(mesh);
        g->transform().SetPosition(at);
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = FigureArt::Get(mesh);
        r->material.name = material;
        r->isStatic = isStatic;
        return r;
    }
};

// A blob shadow reaches on away from the sun, a little under a high sun and most under a low one,
// and always along the ground it lies on.
TEST(BlobShadow, StretchesAwayFromTheSunByItsElevation) {
    struct Case {
        const char* name;
        float elevationDegrees;  // of the sun, which lies toward -x
        Vector3 normal;
        float reach;  // in radii
    };
    const float kHalfUp = 0.70710678f;
    // In radii the reach is 0.5 / tan(elevation), capped at 1.5. At 45 degrees that is 0.5 and at
    // 20 degrees about 1.37; at 3 degrees it would be about 9.5, so the cap holds, as it does
    // below the horizon. On the slope the light runs straight into the surface, which leaves
    // nothing along the ground.
    const Case cases[] = {{"overhead", 90, {0, 1, 0}, 0},
                          {"afternoon", 45, {0, 1, 0}, 0.5f},
                          {"evening", 20, {0, 1, 0}, 0.5f / std::tan(20 * 3.14159265f / 180)},
                          {"setting", 3, {0, 1, 0}, 1.5f},
                          {"below the horizon", -5, {0, 1, 0}, 1.5f},
                          {"on a slope facing the sun", 45, {-kHalfUp, kHalfUp, 0}, 0}};
    for (const Case& c : cases) {
        const float e = c.elevationDegrees * 3.14159265f / 180;
        const Vector3 light{std::cos(e), -std::sin(e), 0};  // travelling away from the sun
        SceneBatcher::Shadow shadow;
        shadow.normal = c.normal;
        shadow.radius = 0.8f;
        const Vector3 s = shadow.StretchFrom(light);
        // The expected length scales with the radius: the afternoon case gives 0.5 * 0.8 = 0.4.
        EXPECT_NEAR(s.magnitude(), c.reach * shadow.radius, 1e-3f) << c.name;
        EXPECT_NEAR(Vector3::Dot(s, c.normal), 0, 1e-4f) << c.name << ": off the ground";
        // A shadow without stretch has no direction to check.
        if (c.reach > 0) {
            EXPECT_GT(s.x, 0) << c.name << ": not away from the sun";
        }
    }
}

TEST_F(BatchFixture, StaticMeshesMergePerMaterialAndChunk) {
    struct Case {
        int props, ground;
        bool farApart;
        size_t batches;
    };
    // Forty props in one place make one batch, three ground pieces add a second for their
    // material, and props split between two distant places make one batch for each place.
    const Case cases[] = {{40, 0, false, 1}, {40, 3, false, 2}, {20, 0, true, 2}};
    for (const Case& c : cases) {
        // The reset clears the previous case's objects, so a new scene is needed before adding
        // more. The batcher itself is kept and has to notice the new set.
        Runtime::Reset();
        SceneManager::CreateScene("t");
        for (int i = 0; i < c.props; ++i) {
            // Odd props move three chunks along x when the case asks for it. The rest of the sum
            // lays out rows of five: prop 39 stands at x = 9, z = 12.
            float x = c.farApart && i % 2 ? SceneBatcher::kChunkSize * 3 : 0;
            Add("Rock", {x + static_cast<float>(i % 5) + 5, 0, static_cast<float>(i / 5) + 5},
                true);  // clear of chunk edges
        }
        for (int i = 0; i < c.ground; ++i) Add("Rock", {static_cast<float>(i) + 5, 0, 5}, true, "Terrain");
        batcher.Collect({});
        EXPECT_EQ(batcher.staticBatches().size(), c.batches) << c.props << "/" << c.ground;
        size_t props = 0, ground = 0, propTriangles = 0;
        for (const auto& b : batcher.staticBatches()) {
            (b.material == "Terrain" ? ground : props) += b.mesh->vertices.size();
            if (b.material != "Terrain") propTriangles += b.mesh->indices.size() / 3;
        }
        const Mesh& rock = *FigureArt::Get("Rock");
        EXPECT_EQ(ground, rock.vertices.size() * static_cast<size_t>(c.ground));  // the ground keeps its normals
        // Welding may drop vertices but not faces, so the triangle count has to match exactly.
        EXPECT_EQ(propTriangles, rock.indices.size() / 3 * static_cast<size_t>(c.props));
        // Props share their corners between faces: far fewer vertices than three per triangle.
        EXPECT_LT(props * 3, rock.vertices.size() * static_cast<size_t>(c.props));
    }
}

TEST_F(BatchFixture, WeldedCornersKeepEveryFaceInPlaceAndItsColour) {
    MeshRenderer* r = Add("Tree", {5, 0, 5}, true);
    batcher.Collect({});
    ASSERT_EQ(batcher.staticBatches().size(), 1u);
    const Mesh& merged = *batcher.staticBatches()[0].mesh;
    const Mesh& tree = *r->mesh;
    // Merging keeps the index order, so entry i names the same corner in both meshes. The loop
    // below relies on this.
    ASSERT_EQ(merged.indices.size(), tree.indices.size());
    for (size_t i = 0; i < tree.indices.size(); ++i) {
        const auto& a = tree.vertices[tree.indices[i]];
        const auto& b = merged.vertices[merged.indices[i]];
        // Merged vertices are in world space, hence the tree's own position is added to the source
        // corner.
        EXPECT_LT(Vector3::Distance(a.position + Vector3{5, 0, 5}, b.position), 1e-4f) << i;
        EXPECT_EQ(a.color.g, b.color.g) << i;
        // A corner shared by several flat faces has no single normal, so welded vertices carry a
        // zero one.
        EXPECT_EQ(b.normal.sqrMagnitude(), 0) << i;
    }
}

TEST_F(BatchFixture, FarMeshesSwapInByDistanceAndZoom) {
    MeshRenderer* tree = Add("Tree", {20, 0, 20}, true);
    tree->farMesh = FigureArt::Get("Rock");
    Add("Tree", {25, 0, 25}, true);  // no far mesh: drawn at every distance
    batcher.Collect({});
    // Adds up the triangles that would be drawn from an eye position and field of view, split by
    // the detail level of their batch.
    auto drawn = [&](Vector3 eye, float fov) {
        size_t near = 0, far = 0, any = 0;
        for (const auto& b : batcher.staticBatches()) {
            if (!SceneBatcher::Shows(b, eye, fov)) continue;
            (b.detail == SceneBatcher::Detail::Near  ? near
             : b.detail == SceneBatcher::Detail::Far ? far
                                                     : any) += b.mesh->indices.size() / 3;
        }
        return std::tuple{near, far, any};
    };
    const size_t treeTriangles = tree->mesh->indices.size() / 3, rockTriangles = tree->farMesh->indices.size() / 3;
    struct Case {
        Vector3 eye;
        float fov;
        size_t near, far;
    };
    // Distance is measured to the chunk's edge at x = 0 and shrinks with the field of view. A 15
    // degree view is a quarter of 60, so 80 m counts as about 20 m and keeps the near mesh, while
    // 300 m counts as about 75 m and goes back to the far one.
    const Case cases[] = {
        {{10, 2, 10}, 60, treeTriangles, 0},   // inside the chunk
        {{-30, 2, 20}, 60, treeTriangles, 0},  // 30 m from the chunk's edge
        {{-80, 2, 20}, 60, 0, rockTriangles},  // 80 m
        {{-80, 2, 20}, 15, treeTriangles, 0},  // 80 m through a scope looks like 20 m
        {{-300, 2, 20}, 15, 0, rockTriangles},
    };
    for (const Case& c : cases) {
        auto [near, far, any] = drawn(c.eye, c.fov);
        EXPECT_EQ(near, c.near) << c.eye.x << " fov " << c.fov;
        EXPECT_EQ(far, c.far) << c.eye.x << " fov " << c.fov;
        // The tree without a far mesh has to show in every case, whichever way its neighbour
        // swaps.
        EXPECT_EQ(any, treeTriangles) << c.eye.x << " fov " << c.fov;
    }
}

TEST_F(BatchFixture, StaticBatchesAreRebuiltOnlyWhenTheSetChanges) {
    Add("Tree", {0, 0, 0}, true);
    batcher.Collect({});
    // Later checks are relative to this number, so its starting value does not matter.
    const uint64_t first = batcher.staticGeneration();
    batcher.Collect({});
    EXPECT_EQ(batcher.staticGeneration(), first);
    MeshRenderer* late = Add("Tree", {3, 0, 0}, true);
    batcher.Collect({});
    EXPECT_EQ(batcher.staticGeneration(), first + 1);
    // Hiding an object changes the set just as adding one does, so it costs one more rebuild.
    late->gameObject()->SetActive(false);
    batcher.Collect({});
    EXPECT_EQ(batcher.staticGeneration(), first + 2);
}

TEST_F(BatchFixture, AFlockIsOneInstancedDrawPerPoseFrame) {
    for (int i = 0; i < 60; ++i) {
        MeshRenderer* r = Add("Duck", {static_cast<float>(i), 10, 0}, false);
        r->pose = "flap";
        r->poseTime = 0;
        r->blobShadow = true;
    }
    // The resolver picks the posed mesh for a renderer. All sixty birds share name, pose and time,
    // which is what lets them fall into one group.
    batcher.SetResolver(
        [](const MeshRenderer& r, const GameObject&) { return FigureArt::Posed(r.mesh->name, r.pose, r.poseTime); });
    // The probe writes the ground point and its normal and returns whether ground was found. Here
    // the ground is flat at height 0.
    batcher.SetGroundProbe([](Vector3 from, Vector3& p, Vector3& n) {
        p = {from.x, 0, from.z};
        n = Vector3::up();
        return true;
    });
    batcher.Collect({});
    ASSERT_EQ(batcher.groups().size(), 1u);
    EXPECT_EQ(batcher.groups()[0].instances.size(), 60u);
    EXPECT_EQ(batcher.shadows().size(), 60u);
    EXPECT_EQ(batcher.drawCalls(), 2);                                // the birds, and every shadow in one
    EXPECT_FLOAT_EQ(batcher.groups()[0].instances[7].rows[3], 7.0f);  // x translation of the 8th bird
}

TEST_F(BatchFixture, OutlinesFollowTheirComponent) {
    MeshRenderer* bottle = Add("Bottle", {0, 1, 4}, false);
    auto* outline = bottle->gameObject()->AddComponent<Outline>();
    // The eye is at the bottle's height and 4 m from it, which gives the distance checked below.
    batcher.Collect({0, 1, 0});
    ASSERT_EQ(batcher.outlines().size(), 1u);
    EXPECT_FLOAT_EQ(batcher.outlines()[0].distance, 4.0f);
    // The bottle stays in the scene, so an empty list shows that the outline follows its component
    // and not the mesh.
    outline->SetEnabled(false);
    batcher.Collect({});
    EXPECT_TRUE(batcher.outlines().empty());
}

TEST_F(BatchFixture, ParticlesBecomeSprites) {
    GameObject* g = GameObject::Create("Feathers");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->Emit(25);
    batcher.Collect({});
    EXPECT_EQ(batcher.sprites().size(), 25u);
    EXPECT_EQ(batcher.drawCalls(), 1);
}

TEST_F(BatchFixture, TheQualityPresetThinsWhatIsGathered) {
    // Ducks at 10, 100 and 400 m, each casting a shadow, and a burst of 100 particles.
    for (float x : {10.0f, 100.0f, 400.0f}) Add("Duck", {x, 1, 0}, false)->blobShadow = true;
    GameObject::Create("Feathers")->AddComponent<ParticleSystem>()->Emit(100);
    batcher.SetGroundProbe([](Vector3 from, Vector3& p, Vector3& n) {
        p = {from.x, 0, from.z};
        n = Vector3::up();
        return true;
    });
    struct Case {
        float drawDistance;
        bool shadows;
        float shadowDistance, particles;
        size_t ducks, shadowsDrawn, sprites;
    };
    // The second case draws the ducks at 10 and 100 m, shadows just the one at 10 m, and keeps
    // half of the particles. In the third the shadow switch wins over a shadow distance of 250 m.
    const Case cases[] = {
        {1500, true, 250, 1, 3, 2, 100}, {200, true, 50, 0.5f, 2, 1, 50}, {200, false, 250, 0.35f, 2, 0, 35}};
    for (const Case& c : cases) {
        QualityPreset q;
        q.drawDistance = c.drawDistance;
        q.shadows = c.shadows;
        q.shadowDistance = c.shadowDistance;
        q.particles = c.particles;
        batcher.SetQuality(q);
        // No frame runs between cases, so the same 100 particles are thinned anew from the full
        // burst each time.
        batcher.Collect({});
        size_t ducks = 0;
        for (const auto& g : batcher.groups()) ducks += g.instances.size();
        EXPECT_EQ(ducks, c.ducks) << c.drawDistance;
        EXPECT_EQ(batcher.shadows().size(), c.shadowsDrawn) << c.shadowDistance;
        // Asserted, because the first sprite is read next.
        ASSERT_EQ(batcher.sprites().size(), c.sprites) << c.particles;
        // Thinned particles grow so the effect covers about the same area.
        EXPECT_NEAR(batcher.sprites()[0].size * batcher.sprites()[0].size * static_cast<float>(c.sprites), 0.01f * 100,
                    1e-3f);
    }
}

// Trees and rocks cast their shadows too: found once (a frame late when the ground is not in yet)
// and shown within the preset's shadow distance. A renderer with no faces is a shadow only.
TEST_F(BatchFixture, StaticPropsAndAFacelessBodyCastShadows) {
    for (float x : {10.0f, 60.0f, 200.0f}) Add("Tree", {x, 0, 0}, true)->blobShadow = true;
    Add("Tree", {20, 0, 5}, true);  // casts none
    // This mesh has bounds but no vertices or indices, so the bounds are all it offers to size a
    // shadow by.
    auto body = std::make_shared<Mesh>();
    body->boundsMin = {-0.35f, 0, -0.25f};
    body->boundsMax = {0.35f, 1.8f, 0.25f};
    GameObject* player = GameObject::Create("Player");
    auto* shade = player->AddComponent<MeshRenderer>();
    shade->mesh = body;
    shade->blobShadow = true;
    // Captured by reference, so setting it later changes the answer of the probe already
    // installed.
    bool groundIn = false;
    batcher.SetGroundProbe([&groundIn](Vector3 from, Vector3& p, Vector3& n) {
        p = {from.x, 0, from.z};
        n = Vector3::up();
        return groundIn;
    });
    QualityPreset q;
    q.shadows = true;
    q.shadowDistance = 90;
    batcher.SetQuality(q);
    batcher.Collect({});
    EXPECT_TRUE(batcher.shadows().empty());
    groundIn = true;
    // The set of static props is unchanged here, so their shadows have to be tried again without a
    // rebuild to prompt it.
    batcher.Collect({});
    ASSERT_EQ(batcher.shadows().size(), 3u);  // the body and the two trees within 90 m
    std::vector<float> xs;
    for (const auto& s : batcher.shadows()) xs.push_back(s.center.x);
    // Sorted so that the check does not depend on the order in which moving and static casters are
    // gathered.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 60}));
    EXPECT_TRUE(batcher.groups().empty()) << "the faceless body is drawn";
    const uint64_t generation = batcher.staticGeneration();
    // From x = 130 the trees at 60 and 200 are both 70 m away, while the tree at 10 and the body
    // at 0 lie 120 and 130 m off, beyond the limit of 90.
    batcher.Collect({130, 0, 0});  // walking on: the far tree's comes, the near ones' go
    // Choosing shadows by distance must leave the merged meshes alone.
    EXPECT_EQ(batcher.staticGeneration(), generation);
    xs.clear();
    for (const auto& s : batcher.shadows()) xs.push_back(s.center.x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{60, 200}));
    q.shadows = false;
    batcher.SetQuality(q);
    batcher.Collect({});
    EXPECT_TRUE(batcher.shadows().empty());
}

TEST_F(BatchFixture, TheFarMeshDistanceMovesTheSwapToFarMeshes) {
    MeshRenderer* tree = Add("Tree", {5, 0, 5}, true);
    tree->farMesh = FigureArt::Get("Rock");
    batcher.Collect({});
    // The chunk [0, 55) from an eye 45 m beyond its edge, at a 60 degree view.
    const Vector3 eye{100, 1.7f, 5};
    // The gap of 45 m is under a swap distance of 60, so the near mesh shows, and over one of 30,
    // so the far mesh does. Exactly one of the two may be drawn.
    for (auto [farDistance, wantFar] : {std::pair{60.0f, false}, std::pair{30.0f, true}}) {
        int near = 0, far = 0;
        for (const auto& b : batcher.staticBatches())
            if (SceneBatcher::Shows(b, eye, 60, farDistance)) (b.detail == SceneBatcher::Detail::Far ? far : near)++;
        EXPECT_EQ(far, wantFar ? 1 : 0) << farDistance;
        EXPECT_EQ(near, wantFar ? 0 : 1) << farDistance;
    }
}

}  // namespace
}  // namespace rw
