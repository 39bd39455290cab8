#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "content/art/FigureArt.h"
#include "content/art/WeaponArt.h"
#include "content/art/MeshBuilder.h"
#include "content/art/PropArt.h"

namespace rw {
namespace {

using Key = std::tuple<float, float, float>;
Key K(Vector3 p) { return {p.x, p.y, p.z}; }

// Closed: with corners welded by position, every directed edge a->b is matched by one b->a.
int UnmatchedEdges(const Mesh& m) {
    std::map<Key, int> ids;
    auto id = [&](uint32_t i) {
        return ids.try_emplace(K(m.vertices[i].position), static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> balance;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        int v[3] = {id(m.indices[t]), id(m.indices[t + 1]), id(m.indices[t + 2])};
        for (int e = 0; e < 3; ++e) {
            int a = v[e], b = v[(e + 1) % 3];
            if (a == b) continue;
            if (a < b) ++balance[{a, b}];
            else
                --balance[{b, a}];
        }
    }
    int bad = 0;
    for (auto& [edge, n] : balance) bad += n != 0;
    return bad;
}

void ExpectSound(const Mesh& m, const std::string& what) {
    ASSERT_FALSE(m.vertices.empty()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << what;
    for (const auto& v : m.vertices) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z)) << what;
        ASSERT_NEAR(v.normal.magnitude(), 1.0f, 1e-3f) << what;
        ASSERT_TRUE(v.color.r >= 0 && v.color.r <= 1 && v.color.g >= 0 && v.color.g <= 1 && v.color.b >= 0 &&
                    v.color.b <= 1)
            << what;
    }
    EXPECT_EQ(UnmatchedEdges(m), 0) << what << " is not closed";
}

TEST(ArtMesh, EveryNamedMeshIsClosedFiniteAndLit) {
    for (const char* name :
         {"Duck",    "Bird",    "Crow",    "Deer",    "Dog",     "Father",  "Friend",  "Player",  "Hands",
          "Weapon0", "Weapon1", "Weapon2", "Weapon3", "Weapon4", "Weapon5", "Weapon6", "Weapon7", "Weapon8",
          "Weapon9", "Tree",    "Reeds",   "Rock",    "Bottle",  "Car",     "JetSki",  "Boat",    "Hands0",
          "Hands2",  "Hands9",  "Flash0",  "Flash3",  "Flash9",  "Bullet"}) {
        auto m = FigureArt::Get(name);
        ASSERT_TRUE(m) << name;
        ExpectSound(*m, name);
    }
    EXPECT_EQ(FigureArt::Get("Unicorn"), nullptr);
}

TEST(ArtMesh, TheHandsHoldEachWeaponAndItsFlashLeavesTheMuzzle) {
    for (int i = 0; i < WeaponArt::kCount; ++i) {
        auto hands = FigureArt::Get("Hands" + std::to_string(i));
        auto flash = FigureArt::Get("Flash" + std::to_string(i));
        ASSERT_TRUE(hands && flash) << i;
        // Some part of a hand within 3 cm of the grip and of the fore-end.
        for (Vector3 held : {WeaponArt::GripPoint(i), WeaponArt::ForeEndPoint(i)}) {
            float nearest = 1e9f;
            for (const auto& v : hands->vertices) nearest = std::min(nearest, Vector3::Distance(v.position, held));
            EXPECT_LT(nearest, 0.03f) << "weapon " << i;
        }
        EXPECT_GE(flash->boundsMin.z, WeaponArt::MuzzleLength(i) - 0.001f) << i;
        EXPECT_LT(flash->boundsMin.z, WeaponArt::MuzzleLength(i) + 0.02f) << i;
    }
    EXPECT_TRUE(WeaponArt::IsHandgun(0));
    EXPECT_FALSE(WeaponArt::IsHandgun(6));
}

TEST(ArtMesh, EachWeaponOfTheCatalogueHasItsOwnShape) {
    std::vector<std::pair<size_t, float>> shapes;  // vertices, length along the view
    for (int i = 0; i < WeaponArt::kCount; ++i) {
        auto m = WeaponArt::Weapon(i);
        m->RecalculateBounds();
        shapes.emplace_back(m->vertices.size(), m->boundsMax.z - m->boundsMin.z);
        EXPECT_NEAR(WeaponArt::MuzzleLength(i), m->boundsMax.z, 0.02f) << i;
    }
    for (int a = 0; a < WeaponArt::kCount; ++a)
        for (int b = a + 1; b < WeaponArt::kCount; ++b) EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b;
    EXPECT_LT(shapes[0].second, 0.35f);  // the field pistol is a handgun
    for (int i = 1; i < WeaponArt::kCount; ++i) EXPECT_GT(shapes[i].second, 0.7f) << i;
}

TEST(ArtMesh, EveryPoseFrameIsClosed) {
    const std::map<std::string, std::vector<std::string>> poses = {{"Duck", {"flap", "glide", "sit", "fall", "dead"}},
                                                                   {"Bird", {"flap", "dead"}},
                                                                   {"Deer", {"idle", "walk", "run", "drink", "dead"}},
                                                                   {"Dog", {"idle", "walk", "run", "sit"}},
                                                                   {"Father", {"idle", "walk", "sit"}}};
    for (const auto& [figure, list] : poses)
        for (const auto& pose : list)
            for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) {
                float t = FigureArt::LoopSeconds(figure, pose) * (static_cast<float>(f) + 0.5f) /
                          FigureArt::kFramesPerLoop;
                auto m = FigureArt::Posed(figure, pose, t);
                ASSERT_TRUE(m);
                ExpectSound(*m, figure + "/" + pose + "#" + std::to_string(f));
            }
}

TEST(ArtMesh, PrimitiveNormalsFaceOutward) {
    const Vector3 centre{1, 2, 3};
    MeshBuilder b("p");
    b.Box(centre, {0.5f, 1, 2}, Color::white(), Quaternion::Euler(10, 30, 5));
    b.Ellipsoid(centre, {1, 2, 1.5f}, Color::white(), 5, 7);
    b.Limb(centre - Vector3{0, 1, 0}, centre + Vector3{0.3f, 1, 0.2f}, 0.4f, 0.2f, Color::white(), 6);
    b.Limb(centre - Vector3{1, 0, 0}, centre + Vector3{1, 0, 0}, 0.5f, 0.0f, Color::white(), 5);
    auto m = b.Finish();
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        const auto& v = m->vertices[m->indices[t]];
        Vector3 c = (v.position + m->vertices[m->indices[t + 1]].position + m->vertices[m->indices[t + 2]].position) /
                    3.0f;
        EXPECT_GT(Vector3::Dot(v.normal, c - centre), 0) << "triangle " << t / 3;
    }
}

// The far scenery swaps in at a distance: it must keep the near one's size and colours, and cost
// far less.
TEST(ArtMesh, FarSceneryKeepsTheOutlineWithFewerFaces) {
    using Detail = PropArt::Detail;
    for (uint32_t seed = 0; seed < 6; ++seed) {
        const std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> pairs[] = {
            {PropArt::Tree(seed), PropArt::Tree(seed, Detail::Far)},
            {PropArt::Reeds(seed), PropArt::Reeds(seed, Detail::Far)},
            {PropArt::Rock(seed, 1), PropArt::Rock(seed, 1, Detail::Far)}};
        for (const auto& [near, far] : pairs) {
            const std::string what = near->name + " #" + std::to_string(seed);
            EXPECT_LT(far->indices.size() * 10, near->indices.size() * 7) << what;
            const Vector3 size = near->boundsMax - near->boundsMin;
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(far->boundsMax[axis], near->boundsMax[axis], size[axis] * 0.2f) << what << " axis " << axis;
                EXPECT_NEAR(far->boundsMin[axis], near->boundsMin[axis], size[axis] * 0.2f) << what << " axis " << axis;
            }
            std::map<Key, int> colours;
            for (const auto& v : near->vertices) colours[{v.color.r, v.color.g, v.color.b}] = 0;
            for (const auto& v : far->vertices) EXPECT_TRUE(colours.count({v.color.r, v.color.g, v.color.b})) << what;
        }
    }
}

TEST(ArtMesh, PoseFramesAreCachedAndLoop) {
    float loop = FigureArt::LoopSeconds("Duck", "flap");
    ASSERT_GT(loop, 0);
    auto a = FigureArt::Posed("Duck", "flap", 0.01f);
    EXPECT_EQ(a, FigureArt::Posed("Duck", "flap", 0.01f + loop));         // same frame a loop later
    EXPECT_NE(a, FigureArt::Posed("Duck", "flap", 0.01f + loop * 0.5f));  // the wings have moved
    EXPECT_NE(a->boundsMax.y, FigureArt::Posed("Duck", "flap", loop * 0.26f)->boundsMax.y);
    EXPECT_EQ(FigureArt::Posed("Deer", "dead", 0), FigureArt::Posed("Deer", "dead", 12.5f));  // still pose
    EXPECT_EQ(FigureArt::Posed("Tree", "", 0), nullptr);
    EXPECT_TRUE(FigureArt::Posed("Duck", "no-such-pose", 1.0f));  // falls back to the default look
}

TEST(ArtMesh, DeadDeerLiesLowAndDrinkingDeerReachesTheGround) {
    auto standing = FigureArt::Posed("Deer", "idle", 0), dead = FigureArt::Posed("Deer", "dead", 0),
         drink = FigureArt::Posed("Deer", "drink", 0);
    EXPECT_GT(standing->boundsMax.y, 1.5f);
    EXPECT_LT(dead->boundsMax.y, 1.0f);
    EXPECT_GT(dead->boundsMin.y, -0.1f);
    EXPECT_LT(drink->boundsMax.y, standing->boundsMax.y);
}

}  // namespace
}  // namespace rw
