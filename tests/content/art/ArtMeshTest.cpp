#include <gtest/gtest.h>

#include <algorithm>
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
// Keys compare floats exactly: corners that should meet must have equal coordinates, and a
// rounding difference between them shows as an open edge. The far scenery test uses the same key
// for colours.
Key K(Vector3 p) { return {p.x, p.y, p.z}; }

// Closed: with corners welded by position, every directed edge a->b is matched by one b->a.
int UnmatchedEdges(const Mesh& m) {
    std::map<Key, int> ids;
    auto id = [&](uint32_t i) {
        // A position seen before gives its old number, a new one the next free number. Vertices
        // that differ only in normal or colour thus become one corner.
        return ids.try_emplace(K(m.vertices[i].position), static_cast<int>(ids.size())).first->second;
    };
    // One signed count for each undirected edge, stored with the smaller number first: a->b adds 1
    // and b->a takes 1 away. Triangles 0,1,2 and 0,2,1 run along each edge once each way, so all
    // three counts end at 0.
    std::map<std::pair<int, int>, int> balance;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        int v[3] = {id(m.indices[t]), id(m.indices[t + 1]), id(m.indices[t + 2])};
        for (int e = 0; e < 3; ++e) {
            int a = v[e], b = v[(e + 1) % 3];
            // Welding can bring two corners of a triangle together; such an edge has no direction
            // to match.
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

// A failed ASSERT leaves this helper but not the calling test, which goes on to its next mesh. The
// index checks must come before UnmatchedEdges, which uses the indices to look up vertices.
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
         {"Duck",    "DuckHen", "Doe",     "Bird",    "Crow",    "Deer",    "Dog",     "Father",   "Friend",  "Player",
          "Hands",   "Weapon0", "Weapon1", "Weapon2", "Weapon3", "Weapon4", "Weapon5", "Weapon6",  "Weapon7", "Weapon8",
          "Weapon9", "Tree",    "Reeds",   "Rock",    "Bottle",  "Car",     "CarBody", "CarWheel", "JetSki",  "Boat",
          "Hands0",  "Hands2",  "Hands9",  "Flash0",  "Flash3",  "Flash9",  "Bullet"}) {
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
    // Two weapons count as alike only if both numbers are equal, so the same vertex count with
    // another length passes.
    std::vector<std::pair<size_t, float>> shapes;  // vertices, length along the view
    for (int i = 0; i < WeaponArt::kCount; ++i) {
        auto m = WeaponArt::Weapon(i);
        m->RecalculateBounds();
        shapes.emplace_back(m->vertices.size(), m->boundsMax.z - m->boundsMin.z);
        // The muzzle must lie at the mesh's front end along z, to within 0.02, or effects placed
        // by this length would not meet the barrel.
        EXPECT_NEAR(WeaponArt::MuzzleLength(i), m->boundsMax.z, 0.02f) << i;
    }
    for (int a = 0; a < WeaponArt::kCount; ++a)
        for (int b = a + 1; b < WeaponArt::kCount; ++b) EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b;
    EXPECT_LT(shapes[0].second, 0.35f);  // the field pistol is a handgun
    for (int i = 1; i < WeaponArt::kCount; ++i) EXPECT_GT(shapes[i].second, 0.7f) << i;
}

// Every pose of every animal, and the people's.
std::map<std::string, std::vector<std::string>> AnimalPoses() {
    return {{"Duck", {"flap", "glide", "takeoff", "land", "sit", "fall", "dead"}},
            {"DuckHen", {"flap", "glide", "takeoff", "land", "sit", "fall", "dead"}},
            {"Bird", {"flap", "dead"}},
            {"Deer", {"idle", "walk", "trot", "run", "drink", "fall", "dead"}},
            {"Doe", {"idle", "walk", "trot", "run", "drink", "fall", "dead"}},
            {"Dog", {"idle", "walk", "run", "carry", "swim", "sit"}},
            {"Father", {"idle", "walk", "sit"}}};
}

// The frame `f` of `pose`, its middle.
std::shared_ptr<const Mesh> Frame(const std::string& figure, const std::string& pose, int f) {
    return FigureArt::Posed(
        figure, pose,
        FigureArt::LoopSeconds(figure, pose) * (static_cast<float>(f) + 0.5f) / FigureArt::kFramesPerLoop);
}

TEST(ArtMesh, EveryPoseFrameIsClosed) {
    const std::map<std::string, std::vector<std::string>> poses = AnimalPoses();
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
    // Away from the origin, so that normals worked out from the origin instead of the shape's own
    // middle would be caught.
    const Vector3 centre{1, 2, 3};
    MeshBuilder b("p");
    b.Box(centre, {0.5f, 1, 2}, Color::white(), Quaternion::Euler(10, 30, 5));
    b.Ellipsoid(centre, {1, 2, 1.5f}, Color::white(), 5, 7);
    // All four shapes are convex and contain the centre, which the check below relies on. This
    // limb's axis passes about 0.18 from it, well inside a radius of about 0.3 there.
    b.Limb(centre - Vector3{0, 1, 0}, centre + Vector3{0.3f, 1, 0.2f}, 0.4f, 0.2f, Color::white(), 6);
    // A radius of 0 tapers the limb to a point, the case where one end has no ring of its own.
    b.Limb(centre - Vector3{1, 0, 0}, centre + Vector3{1, 0, 0}, 0.5f, 0.0f, Color::white(), 5);
    auto m = b.Finish();
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        const auto& v = m->vertices[m->indices[t]];
        Vector3 c = (v.position + m->vertices[m->indices[t + 1]].position + m->vertices[m->indices[t + 2]].position) /
                    3.0f;
        // From a point inside a convex shape, the direction to any face agrees with that face's
        // outward normal, so the product is positive; an inward normal makes it negative.
        EXPECT_GT(Vector3::Dot(v.normal, c - centre), 0) << "triangle " << t / 3;
    }
}

// The far scenery swaps in at a distance: it must keep the near one's size and colours, and cost
// far less.
TEST(ArtMesh, FarSceneryKeepsTheOutlineWithFewerFaces) {
    using Detail = PropArt::Detail;
    // The seed varies the shape, so several are tried rather than one that happens to fit.
    for (uint32_t seed = 0; seed < 6; ++seed) {
        const std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> pairs[] = {
            {PropArt::Tree(seed), PropArt::Tree(seed, Detail::Far)},
            {PropArt::Reeds(seed), PropArt::Reeds(seed, Detail::Far)},
            {PropArt::Rock(seed, 1), PropArt::Rock(seed, 1, Detail::Far)}};
        for (const auto& [near, far] : pairs) {
            const std::string what = near->name + " #" + std::to_string(seed);
            // Fewer than 70 % of the near mesh's indices, in whole numbers: 1000 near indices
            // allow at most 699 far ones.
            EXPECT_LT(far->indices.size() * 10, near->indices.size() * 7) << what;
            const Vector3 size = near->boundsMax - near->boundsMin;
            for (int axis = 0; axis < 3; ++axis) {
                // Each side may move by a fifth of the near mesh's size on that axis: for a height
                // of 10, top and bottom by 2 each. Checking both sides also catches a mesh of the
                // right size that has shifted.
                EXPECT_NEAR(far->boundsMax[axis], near->boundsMax[axis], size[axis] * 0.2f) << what << " axis " << axis;
                EXPECT_NEAR(far->boundsMin[axis], near->boundsMin[axis], size[axis] * 0.2f) << what << " axis " << axis;
            }
            // Used as a set of the near mesh's colours. The far one may leave some out but must
            // not bring in a new one, even a close shade.
            std::map<Key, int> colours;
            for (const auto& v : near->vertices) colours[{v.color.r, v.color.g, v.color.b}] = 0;
            for (const auto& v : far->vertices) EXPECT_TRUE(colours.count({v.color.r, v.color.g, v.color.b})) << what;
        }
    }
}

TEST(ArtMesh, PoseFramesAreCachedAndLoop) {
    float loop = FigureArt::LoopSeconds("Duck", "flap");
    ASSERT_GT(loop, 0);
    // Slightly after 0, so that rounding in the sum with the loop length does not fall back across
    // the frame's start. Comparing the pointers shows that the same mesh is returned, not an equal
    // copy.
    auto a = FigureArt::Posed("Duck", "flap", 0.01f);
    EXPECT_EQ(a, FigureArt::Posed("Duck", "flap", 0.01f + loop));         // same frame a loop later
    EXPECT_NE(a, FigureArt::Posed("Duck", "flap", 0.01f + loop * 0.5f));  // the wings have moved
    // About a quarter of the way through the loop the top of the mesh must differ, so the frames
    // differ in shape and not just as objects.
    EXPECT_NE(a->boundsMax.y, FigureArt::Posed("Duck", "flap", loop * 0.26f)->boundsMax.y);
    EXPECT_EQ(FigureArt::Posed("Deer", "dead", 0), FigureArt::Posed("Deer", "dead", 12.5f));  // still pose
    EXPECT_EQ(FigureArt::Posed("Tree", "", 0), nullptr);
    EXPECT_TRUE(FigureArt::Posed("Duck", "no-such-pose", 1.0f));  // falls back to the default look
}

TEST(ArtMesh, DeadDeerLiesLowAndDrinkingDeerReachesTheGround) {
    // The bounds are read straight away, so Posed must hand out meshes with their bounds already
    // worked out.
    auto standing = FigureArt::Posed("Deer", "idle", 0), dead = FigureArt::Posed("Deer", "dead", 0),
         drink = FigureArt::Posed("Deer", "drink", 0);
    EXPECT_GT(standing->boundsMax.y, 1.5f);
    EXPECT_LT(dead->boundsMax.y, 1.0f);
    // Lying down must not sink the body: its lowest point may be at most 0.1 below zero.
    EXPECT_GT(dead->boundsMin.y, -0.1f);
    EXPECT_LT(drink->boundsMax.y, standing->boundsMax.y);
}

// The medium and high presets allow one animal 800 triangles (docs/art.md), in any frame of any pose.
TEST(ArtMesh, EveryAnimalKeepsItsTriangleBudget) {
    for (const auto& [figure, list] : AnimalPoses()) {
        if (figure == "Father") continue;
        for (const auto& pose : list)
            for (int f = 0; f < FigureArt::kFramesPerLoop; ++f)
                EXPECT_LE(Frame(figure, pose, f)->indices.size() / 3, 800u) << figure << "/" << pose << "#" << f;
    }
}

int CountColour(const Mesh& m, bool (*is)(Color)) {
    int n = 0;
    for (const auto& v : m.vertices) n += is(v.color);
    return n;
}

// The hen is the drake's shape in browns: no green head and no white collar, the same blue wing patch.
TEST(ArtMesh, TheHenIsBrownBesideTheGreenHeadedDrake) {
    auto green = [](Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.15f; };
    auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; };
    auto blue = [](Color c) { return c.b > c.r + 0.4f && c.b > c.g + 0.3f; };
    auto brown = [](Color c) { return c.r > c.g + 0.08f && c.g > c.b + 0.05f; };
    for (const char* pose : {"sit", "flap"}) {
        auto drake = FigureArt::Posed("Duck", pose, 0), hen = FigureArt::Posed("DuckHen", pose, 0);
        EXPECT_GT(CountColour(*drake, green), 0) << pose;
        EXPECT_EQ(CountColour(*hen, green), 0) << pose;
        EXPECT_GT(CountColour(*hen, blue), 0) << pose;
        EXPECT_GT(CountColour(*drake, blue), 0) << pose;
        // White only where the wing patch's bars are: the collar is the drake's.
        EXPECT_LT(CountColour(*hen, white), CountColour(*drake, white)) << pose;
        EXPECT_GT(CountColour(*hen, brown) * 10, static_cast<int>(hen->vertices.size()) * 6) << pose;
        for (int axis = 0; axis < 3; ++axis)  // the same bird in size
            EXPECT_NEAR(hen->boundsMax[axis] - hen->boundsMin[axis], drake->boundsMax[axis] - drake->boundsMin[axis],
                        0.03f);
    }
}

// Climbing off and braking onto the water, the legs come down below the flying bird's.
TEST(ArtMesh, ADuckLetsItsFeetDownToTakeOffAndLand) {
    const float flying = FigureArt::Posed("Duck", "flap", 0)->boundsMin.y;
    for (const char* pose : {"takeoff", "land"}) {
        auto m = FigureArt::Posed("DuckHen", pose, 0);
        EXPECT_LT(m->boundsMin.y, flying - 0.03f) << pose;
    }
    // The wings beat: raised, they span far less than when they sweep down level.
    float lo = 1e9f, hi = -1e9f;
    for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) {
        const float span = Frame("Duck", "takeoff", f)->boundsMax.x;
        lo = std::min(lo, span), hi = std::max(hi, span);
    }
    EXPECT_GT(hi - lo, 0.2f);
}

// A doe is the buck without antlers: nothing of the antlers' colour, and lower over the head.
TEST(ArtMesh, TheDoeHasNoAntlers) {
    auto antler = [](Color c) { return std::fabs(c.r - 0.82f) < 0.01f && std::fabs(c.g - 0.74f) < 0.01f; };
    for (const char* pose : {"idle", "run", "dead"}) {
        auto buck = FigureArt::Posed("Deer", pose, 0), doe = FigureArt::Posed("Doe", pose, 0);
        EXPECT_GT(CountColour(*buck, antler), 0) << pose;
        EXPECT_EQ(CountColour(*doe, antler), 0) << pose;
    }
    EXPECT_GT(FigureArt::Get("Deer")->boundsMax.y, FigureArt::Get("Doe")->boundsMax.y + 0.25f);
}

// Lowest point of a figure's legs, frame by frame through a gait.
std::vector<float> Lowest(const std::string& figure, const std::string& pose) {
    std::vector<float> out;
    for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) out.push_back(Frame(figure, pose, f)->boundsMin.y);
    return out;
}

// Walking, a deer always has a hoof on the ground; fleeing in bounds it leaves the ground, and
// the trot lies between.
TEST(ArtMesh, TheDeerWalksTrotsAndBounds) {
    for (const char* deer : {"Deer", "Doe"}) {
        for (float low : Lowest(deer, "walk")) EXPECT_LT(std::fabs(low), 0.04f) << deer << " walk";
        const auto bound = Lowest(deer, "run");
        EXPECT_GT(*std::max_element(bound.begin(), bound.end()), 0.05f) << deer << " never leaves the ground";
        for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) {
            EXPECT_NE(Frame(deer, "trot", f)->vertices.front().position,
                      Frame(deer, "walk", f)->vertices.front().position);
            EXPECT_GT(Frame(deer, "run", f)->boundsMin.y, -0.05f) << "a hoof through the ground";
        }
    }
}

// Shot, a deer goes from standing to lying on its flank without a jump at either end.
TEST(ArtMesh, TheDeerFallsFromStandingToLying) {
    const float standing = FigureArt::Posed("Deer", "idle", 0)->boundsMax.y;
    const float lying = FigureArt::Posed("Deer", "dead", 0)->boundsMax.y;
    float previous = FigureArt::Posed("Deer", "fall", 0)->boundsMax.y;
    EXPECT_NEAR(previous, standing, 0.1f);
    for (int f = 1; f < FigureArt::kFramesPerLoop; ++f) {
        const float top = Frame("Deer", "fall", f)->boundsMax.y;
        EXPECT_LT(top, previous + 0.05f) << "frame " << f;
        EXPECT_GT(Frame("Deer", "fall", f)->boundsMin.y, -0.1f) << "frame " << f;
        previous = top;
    }
    EXPECT_NEAR(previous, lying, 0.25f);
}

// Swimming, the retriever's head stays out of the water it floats in (0.45 m above its feet).
TEST(ArtMesh, TheSwimmingDogKeepsItsHeadUp) {
    for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) {
        auto m = Frame("Dog", "swim", f);
        EXPECT_GT(m->boundsMax.y, 0.45f + 0.2f) << f;
        EXPECT_LT(m->boundsMin.y, 0.2f) << "the legs paddle under the surface";
    }
}

// A close shot frames the face: both eyes' whites on the front of the head, and a mouth that opens
// and shuts as they talk.
TEST(ArtMesh, PeopleHaveFacesThatTalk) {
    auto white = [](Color c) { return c.r > 0.93f && c.g > 0.92f && c.b > 0.88f; };
    for (const char* who : {"Father", "Player", "Friend"}) {
        auto m = FigureArt::Get(who);
        int left = 0, right = 0;
        for (const auto& v : m->vertices)
            if (white(v.color) && v.position.y > 1.65f && v.position.z > 0.08f) (v.position.x < 0 ? left : right)++;
        EXPECT_GT(left, 0) << who;
        EXPECT_GT(right, 0) << who;
        // The open mouth's dark inside shows in some frames of the talk and not in others.
        auto inside = [](Color c) { return std::fabs(c.r - 0.35f) < 0.01f && std::fabs(c.g - 0.18f) < 0.01f; };
        int open = 0;
        for (int f = 0; f < FigureArt::kFramesPerLoop; ++f) open += CountColour(*Frame(who, "talk", f), inside) > 0;
        EXPECT_GT(open, 0) << who;
        EXPECT_LT(open, FigureArt::kFramesPerLoop) << who;
        EXPECT_EQ(CountColour(*m, inside), 0) << who << " stands with the mouth open";
    }
}

// The gun drawn in parts (its frame and the part worked by hand) and the hands one by one add up to
// the whole, each part closed.
TEST(ArtMesh, TheWeaponAndHandsInPartsMakeTheWhole) {
    for (int i = 0; i < WeaponArt::kCount; ++i) {
        const std::string n = std::to_string(i);
        auto whole = FigureArt::Get("Weapon" + n), frame = FigureArt::Get("WeaponFrame" + n);
        auto part = FigureArt::Get("WeaponAction" + n);
        ASSERT_TRUE(whole && frame) << i;
        ExpectSound(*frame, "WeaponFrame" + n);
        if (part) ExpectSound(*part, "WeaponAction" + n);
        EXPECT_EQ(frame->indices.size() + (part ? part->indices.size() : 0), whole->indices.size()) << i;
        auto hands = FigureArt::Get("Hands" + n), grip = FigureArt::Get("HandsGrip" + n),
             support = FigureArt::Get("HandsSupport" + n);
        ASSERT_TRUE(grip && support) << i;
        EXPECT_EQ(grip->indices.size() + support->indices.size(), hands->indices.size()) << i;
        auto shell = FigureArt::Get("Shell" + n);
        ASSERT_TRUE(shell) << i;
        ExpectSound(*shell, "Shell" + n);
        EXPECT_LT(shell->boundsMax.z - shell->boundsMin.z, 0.08f) << "a case in the hand's size";
    }
}

}  // namespace
}  // namespace rw
