#include "content/art/WeaponArt.h"

#include <cassert>
#include <string>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
struct Look {
    Color wood, metal;
    float barrel;   // metres
    int barrels;    // 1 or 2 side by side
    bool pump, magazine, scope;
};

Look LookOf(int i) {
    const Color walnut{0.42f, 0.25f, 0.12f}, maple{0.62f, 0.42f, 0.22f}, synthetic{0.18f, 0.2f, 0.17f},
        camo{0.36f, 0.38f, 0.24f};
    const Color blued{0.16f, 0.17f, 0.2f}, steel{0.45f, 0.46f, 0.48f}, black{0.08f, 0.08f, 0.09f};
    static const Look looks[WeaponArt::kCount] = {
        {walnut, blued, 0.62f, 2, false, false, false},    {maple, steel, 0.66f, 2, false, false, false},
        {walnut, blued, 0.7f, 1, true, false, false},      {synthetic, black, 0.72f, 1, true, false, false},
        {maple, blued, 0.64f, 1, false, true, false},      {walnut, steel, 0.7f, 1, false, true, false},
        {camo, black, 0.74f, 1, false, true, false},       {walnut, blued, 0.8f, 1, false, true, true},
        {synthetic, black, 0.86f, 1, false, true, true},   {camo, black, 0.92f, 1, false, true, true}};
    return looks[i];
}
}  // namespace

std::shared_ptr<Mesh> WeaponArt::Weapon(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    MeshBuilder b("Weapon" + std::to_string(index));
    // Stock and grip behind the hand, receiver above it, fore-end and barrel ahead.
    b.Box({0.05f, -0.12f, -0.12f}, {0.03f, 0.05f, 0.16f}, l.wood, Quaternion::AngleAxis(-8, Vector3::right()));
    b.Box({0.05f, -0.07f, 0.16f}, {0.028f, 0.035f, 0.12f}, l.metal);
    b.Box({0.05f, -0.1f, 0.38f}, {0.026f, 0.025f, 0.12f}, l.wood);
    const float z0 = 0.28f, z1 = z0 + l.barrel;
    if (l.barrels == 2) {
        b.Limb({0.035f, -0.055f, z0}, {0.035f, -0.055f, z1}, 0.013f, 0.013f, l.metal, 6);
        b.Limb({0.065f, -0.055f, z0}, {0.065f, -0.055f, z1}, 0.013f, 0.013f, l.metal, 6);
    } else {
        b.Limb({0.05f, -0.055f, z0}, {0.05f, -0.055f, z1}, 0.014f, 0.012f, l.metal, 6);
    }
    if (l.pump) b.Limb({0.05f, -0.085f, 0.45f}, {0.05f, -0.085f, 0.62f}, 0.02f, 0.02f, l.wood, 6);
    if (l.magazine) b.Box({0.05f, -0.13f, 0.2f}, {0.018f, 0.05f, 0.03f}, l.metal);
    if (l.scope) {
        b.Limb({0.05f, -0.005f, 0.06f}, {0.05f, -0.005f, 0.34f}, 0.022f, 0.022f, {0.07f, 0.07f, 0.08f}, 8);
        b.Limb({0.05f, -0.005f, 0.34f}, {0.05f, -0.005f, 0.4f}, 0.022f, 0.03f, {0.07f, 0.07f, 0.08f}, 8);
        b.Box({0.05f, -0.03f, 0.2f}, {0.01f, 0.012f, 0.06f}, l.metal);
    } else {
        b.Box({0.05f, -0.038f, z1 - 0.02f}, {0.004f, 0.006f, 0.006f}, {0.9f, 0.8f, 0.3f});  // bead sight
    }
    b.Box({0.05f, -0.11f, 0.1f}, {0.006f, 0.02f, 0.012f}, l.metal);  // trigger
    return b.Finish();
}

float WeaponArt::MuzzleLength(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    return 0.28f + LookOf(index).barrel;
}

}  // namespace rw
