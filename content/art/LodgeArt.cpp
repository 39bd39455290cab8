#include "content/art/LodgeArt.h"

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

constexpr Color kLog{0.42f, 0.29f, 0.19f};
constexpr Color kPlank{0.5f, 0.36f, 0.22f};
constexpr Color kDark{0.3f, 0.19f, 0.1f};
constexpr Color kStone{0.46f, 0.44f, 0.42f};
constexpr Color kBrass{0.85f, 0.66f, 0.3f};
constexpr float kWidth = 14, kDepth = 10, kHeight = 4.6f;

void Floor(MeshBuilder& b) {
    // Planks along the hall, each a little lighter or darker than its neighbour.
    const int planks = 20;
    const float w = kWidth / planks;
    for (int i = 0; i < planks; ++i) {
        const float x = -kWidth / 2 + w * (static_cast<float>(i) + 0.5f);
        b.Box({x, -0.05f, kDepth / 2}, {w / 2 - 0.01f, 0.05f, kDepth / 2}, Shade(kPlank, 0.86f + 0.08f * (i % 3)));
    }
    // Two rugs: a long red one up the middle, a round-cornered one before the fire.
    b.Box({0, 0.012f, 5.2f}, {1.4f, 0.012f, 3.2f}, {0.55f, 0.14f, 0.1f});
    b.Box({0, 0.025f, 5.2f}, {1.15f, 0.012f, 2.95f}, {0.7f, 0.52f, 0.22f});
    b.Box({0, 0.03f, 5.2f}, {1.0f, 0.012f, 2.8f}, {0.5f, 0.12f, 0.09f});
    b.Box({-5.0f, 0.012f, 4.6f}, {0.9f, 0.012f, 1.3f}, {0.25f, 0.35f, 0.22f});
}

// A wall of logs stacked from the floor, from `a` to `b` on the floor plan.
void LogWall(MeshBuilder& b, Vector3 from, Vector3 to) {
    const float r = 0.17f;
    for (int i = 0; r * (2 * static_cast<float>(i) + 1) < kHeight; ++i) {
        const float y = r * (2 * static_cast<float>(i) + 1);
        b.Limb(from + Vector3{0, y, 0}, to + Vector3{0, y, 0}, r, r, Shade(kLog, 0.88f + 0.1f * (i % 2)), 6);
    }
}

void Walls(MeshBuilder& b) {
    LogWall(b, {-kWidth / 2, 0, kDepth + 0.1f}, {kWidth / 2, 0, kDepth + 0.1f});
    LogWall(b, {-kWidth / 2 - 0.1f, 0, -1}, {-kWidth / 2 - 0.1f, 0, kDepth + 0.3f});
    LogWall(b, {kWidth / 2 + 0.1f, 0, -1}, {kWidth / 2 + 0.1f, 0, kDepth + 0.3f});
    // Corner posts and the ceiling: boards on beams, the ridge beam down the middle.
    for (float x : {-kWidth / 2, kWidth / 2}) b.Box({x, kHeight / 2, kDepth}, {0.22f, kHeight / 2, 0.22f}, kDark);
    // The roof covers the back of the hall; the low evening light comes in under its front edge
    // and falls on the mounts.
    b.Box({0, kHeight + 0.06f, 6.75f}, {kWidth / 2 + 0.3f, 0.06f, 3.75f}, Shade(kPlank, 0.6f));
    for (float z = 3.2f; z < kDepth; z += 2.2f) b.Box({0, kHeight - 0.12f, z}, {kWidth / 2, 0.14f, 0.16f}, kDark);
    b.Box({0, kHeight - 0.2f, kDepth / 2}, {0.18f, 0.18f, kDepth / 2}, kDark);
    // A skirting board where the logs meet the floor.
    b.Box({0, 0.06f, kDepth - 0.1f}, {kWidth / 2, 0.06f, 0.05f}, kDark);
}

void Fireplace(MeshBuilder& b) {
    // On the left wall, its mouth facing into the hall (+X).
    const float x = -kWidth / 2 + 0.45f, z = 4.6f;
    for (int i = 0; i < 6; ++i) {
        const float y = 0.3f + 0.55f * static_cast<float>(i);
        b.Box({x, y, z - 0.95f}, {0.45f, 0.27f, 0.3f}, Shade(kStone, 0.9f + 0.06f * (i % 3)));
        b.Box({x, y, z + 0.95f}, {0.45f, 0.27f, 0.3f}, Shade(kStone, 0.95f - 0.05f * (i % 2)));
    }
    b.Box({x, 1.5f, z}, {0.5f, 0.15f, 1.3f}, kDark);                           // the mantel
    b.Box({x - 0.1f, 2.8f, z}, {0.35f, 1.2f, 0.7f}, Shade(kStone, 0.85f));     // the chimney breast
    b.Box({x - 0.2f, 0.65f, z}, {0.2f, 0.65f, 0.68f}, {0.08f, 0.06f, 0.05f});  // the dark mouth
    b.Box({x + 0.05f, 0.05f, z}, {0.5f, 0.05f, 1.0f}, Shade(kStone, 0.7f));    // the hearth stone
    // Logs and flames.
    b.Limb({x, 0.16f, z - 0.45f}, {x + 0.1f, 0.16f, z + 0.45f}, 0.08f, 0.08f, kDark, 5);
    b.Limb({x + 0.1f, 0.16f, z - 0.4f}, {x, 0.24f, z + 0.4f}, 0.07f, 0.07f, kLog, 5);
    const Color flame[] = {{1, 0.45f, 0.1f}, {1, 0.7f, 0.2f}, {1, 0.85f, 0.45f}};
    const Vector3 tongues[] = {{0, 0.45f, -0.2f}, {0.05f, 0.55f, 0.1f}, {0.02f, 0.4f, 0.3f}};
    for (int i = 0; i < 3; ++i)
        b.Limb({x + tongues[i].x, 0.2f, z + tongues[i].z}, {x + tongues[i].x, tongues[i].y + 0.3f, z + tongues[i].z},
               0.16f - 0.03f * static_cast<float>(i), 0, flame[i], 5);
    b.Ellipsoid({x + 0.05f, 0.3f, z}, {0.25f, 0.12f, 0.45f}, {1, 0.55f, 0.15f}, 2, 6);
}

void Furniture(MeshBuilder& b) {
    // Benches along the right wall, a table with a lantern before the fire.
    for (float z : {3.0f, 6.5f}) {
        b.Box({kWidth / 2 - 0.6f, 0.45f, z}, {0.3f, 0.05f, 1.2f}, kPlank);
        for (float dz : {-1.0f, 1.0f}) b.Box({kWidth / 2 - 0.6f, 0.22f, z + dz}, {0.25f, 0.22f, 0.05f}, kDark);
    }
    b.Box({-3.6f, 0.8f, 4.6f}, {0.6f, 0.05f, 0.9f}, kPlank);
    for (float dx : {-0.5f, 0.5f})
        for (float dz : {-0.8f, 0.8f}) b.Box({-3.6f + dx, 0.4f, 4.6f + dz}, {0.05f, 0.4f, 0.05f}, kDark);
    // Lanterns: one on the table, two hanging on the back wall's posts; glowing panes.
    auto lantern = [&b](Vector3 at) {
        b.Box(at + Vector3{0, 0.16f, 0}, {0.11f, 0.16f, 0.11f}, {1, 0.8f, 0.4f});
        b.Box(at + Vector3{0, 0.35f, 0}, {0.13f, 0.03f, 0.13f}, kDark);
        b.Box(at, {0.13f, 0.02f, 0.13f}, kDark);
    };
    lantern({-3.6f, 0.85f, 4.6f});
    for (float x : {-2.1f, 2.1f}) lantern({x, 2.9f, kDepth - 0.2f});
    // Antlers over the door side, a rack of wood by the fire.
    for (int i = 0; i < 5; ++i)
        b.Limb({-kWidth / 2 + 0.6f, 0.1f + 0.16f * static_cast<float>(i % 3), 2.6f + 0.2f * static_cast<float>(i / 3)},
               {-kWidth / 2 + 1.2f, 0.1f + 0.16f * static_cast<float>(i % 3), 2.6f + 0.2f * static_cast<float>(i / 3)},
               0.07f, 0.07f, Shade(kLog, 1.1f), 5);
}

void Plate(MeshBuilder& b, Vector3 at) { b.Box(at, {0.32f, 0.07f, 0.02f}, kBrass); }

}  // namespace

std::shared_ptr<Mesh> LodgeArt::Hall() {
    MeshBuilder b("LodgeHall");
    Floor(b);
    Walls(b);
    Fireplace(b);
    Furniture(b);
    return b.Finish();
}

std::shared_ptr<Mesh> LodgeArt::Plinth() {
    MeshBuilder b("LodgePlinth");
    b.Box({0, 0.06f, 0}, {1.3f, 0.06f, 0.66f}, kDark);
    b.Box({0, 0.22f, 0}, {1.2f, 0.12f, 0.6f}, kPlank);
    b.Box({0, 0.36f, 0}, {1.15f, 0.02f, 0.56f}, {0.3f, 0.42f, 0.2f});  // a bed of moss
    Plate(b, {0, 0.2f, -0.62f});
    return b.Finish();
}

std::shared_ptr<Mesh> LodgeArt::Shield() {
    MeshBuilder b("LodgeShield");
    b.Box({0, 0, 0.03f}, {0.75f, 0.55f, 0.03f}, kDark);
    b.Box({0, 0, -0.01f}, {0.66f, 0.47f, 0.02f}, kPlank);
    b.Box({0, 0.5f, -0.02f}, {0.3f, 0.07f, 0.02f}, kDark);
    Plate(b, {0, -0.72f, 0.02f});
    return b.Finish();
}

std::shared_ptr<Mesh> LodgeArt::Perch() {
    MeshBuilder b("LodgePerch");
    b.Box({0, 0, 0.03f}, {0.75f, 0.55f, 0.03f}, kDark);
    b.Box({0, 0, -0.01f}, {0.66f, 0.47f, 0.02f}, kPlank);
    b.Limb({-0.6f, -0.25f, -0.2f}, {0.55f, -0.15f, -0.2f}, 0.05f, 0.035f, kLog, 6);
    for (float x : {-0.45f, 0.45f}) b.Limb({x, -0.22f, -0.2f}, {x, -0.22f, 0}, 0.03f, 0.03f, kDark, 5);
    b.Limb({0.1f, -0.2f, -0.2f}, {0.3f, 0.05f, -0.25f}, 0.025f, 0.01f, kLog, 5);
    Plate(b, {0, -0.72f, 0.02f});
    return b.Finish();
}

}  // namespace rw
