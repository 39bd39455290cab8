#include "content/art/WeaponArt.h"

#include <cassert>
#include <string>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
enum class Kind { Pistol, Carbine, Pump, Double, Lever, Auto, Rifle, Sniper };

// Each weapon of the catalogue, by index: what it is and what it is made of.
struct Look {
    Kind kind;
    Color wood, metal;
    float barrel;  // metres from the receiver's front to the muzzle
};

Look LookOf(int i) {
    const Color walnut{0.42f, 0.25f, 0.12f}, maple{0.62f, 0.42f, 0.22f}, synthetic{0.18f, 0.2f, 0.17f},
        camo{0.36f, 0.38f, 0.24f};
    const Color blued{0.16f, 0.17f, 0.2f}, steel{0.45f, 0.46f, 0.48f}, black{0.08f, 0.08f, 0.09f};
    static const Look looks[WeaponArt::kCount] = {
        {Kind::Pistol, walnut, blued, 0.12f},   // field pistol
        {Kind::Carbine, maple, steel, 0.42f},   // marsh carbine
        {Kind::Pump, walnut, blued, 0.7f},      // reed pump shotgun
        {Kind::Double, walnut, steel, 0.66f},   // double barrel
        {Kind::Lever, maple, blued, 0.6f},      // lever rifle
        {Kind::Auto, synthetic, black, 0.62f},  // auto shotgun
        {Kind::Rifle, camo, blued, 0.72f},      // hunting rifle
        {Kind::Sniper, walnut, blued, 0.8f},    // sniper rifles: longer and darker up the range
        {Kind::Sniper, synthetic, black, 0.86f}, {Kind::Sniper, camo, black, 0.92f}};
    return looks[i];
}

constexpr float kBarrelStart = 0.28f;  // long guns: where the barrel leaves the receiver

void Pistol(MeshBuilder& b, const Look& l) {
    // A grip under the hand and a slide along the view; no stock.
    b.Box({0.05f, -0.12f, 0.04f}, {0.016f, 0.05f, 0.024f}, l.wood, Quaternion::AngleAxis(15, Vector3::right()));
    b.Box({0.05f, -0.06f, 0.1f}, {0.018f, 0.02f, 0.09f}, l.metal);
    b.Limb({0.05f, -0.062f, 0.19f}, {0.05f, -0.062f, 0.19f + l.barrel}, 0.009f, 0.009f, l.metal, 6);
    b.Box({0.05f, -0.095f, 0.09f}, {0.004f, 0.012f, 0.025f}, l.metal);             // trigger guard
    b.Box({0.05f, -0.038f, 0.18f}, {0.004f, 0.005f, 0.005f}, {0.9f, 0.8f, 0.3f});  // front sight
}

void LongGun(MeshBuilder& b, const Look& l) {
    const bool shortStock = l.kind == Kind::Carbine;
    // Stock and grip behind the hand, receiver above it, fore-end ahead.
    b.Box({0.05f, -0.12f, shortStock ? -0.06f : -0.12f}, {0.03f, 0.05f, shortStock ? 0.1f : 0.16f}, l.wood,
          Quaternion::AngleAxis(-8, Vector3::right()));
    b.Box({0.05f, -0.07f, 0.16f}, {0.028f, 0.035f, 0.12f}, l.metal);
    b.Box({0.05f, -0.1f, 0.38f}, {0.026f, 0.025f, l.kind == Kind::Carbine ? 0.08f : 0.12f}, l.wood);
    const float z0 = kBarrelStart, z1 = z0 + l.barrel;
    if (l.kind == Kind::Double) {
        b.Limb({0.035f, -0.055f, z0}, {0.035f, -0.055f, z1}, 0.013f, 0.013f, l.metal, 6);
        b.Limb({0.065f, -0.055f, z0}, {0.065f, -0.055f, z1}, 0.013f, 0.013f, l.metal, 6);
    } else {
        const float bore = l.kind == Kind::Pump || l.kind == Kind::Auto ? 0.015f : 0.011f;
        b.Limb({0.05f, -0.055f, z0}, {0.05f, -0.055f, z1}, bore, bore * 0.85f, l.metal, 6);
    }
    switch (l.kind) {
        case Kind::Pump:  // the slide under the barrel, on a tube magazine
            b.Limb({0.05f, -0.08f, z0}, {0.05f, -0.08f, z0 + l.barrel * 0.8f}, 0.01f, 0.01f, l.metal, 6);
            b.Limb({0.05f, -0.085f, 0.45f}, {0.05f, -0.085f, 0.62f}, 0.021f, 0.021f, l.wood, 6);
            break;
        case Kind::Lever:  // the loop behind the trigger and a tube magazine
            b.Box({0.05f, -0.15f, 0.1f}, {0.005f, 0.01f, 0.05f}, l.metal);
            b.Box({0.05f, -0.13f, 0.06f}, {0.005f, 0.03f, 0.006f}, l.metal);
            b.Limb({0.05f, -0.078f, z0}, {0.05f, -0.078f, z0 + l.barrel * 0.9f}, 0.008f, 0.008f, l.metal, 6);
            break;
        case Kind::Carbine:  // a curved box magazine
            b.Box({0.05f, -0.14f, 0.21f}, {0.014f, 0.05f, 0.022f}, l.metal,
                  Quaternion::AngleAxis(14, Vector3::right()));
            break;
        case Kind::Auto:  // a drum-fed box and a ventilated rib
            b.Box({0.05f, -0.14f, 0.2f}, {0.02f, 0.045f, 0.035f}, l.metal);
            b.Box({0.05f, -0.038f, (z0 + z1) * 0.5f}, {0.004f, 0.003f, l.barrel * 0.5f}, l.metal);
            break;
        case Kind::Rifle:
        case Kind::Sniper:  // a bolt handle and a box magazine
            b.Limb({0.08f, -0.06f, 0.12f}, {0.11f, -0.08f, 0.12f}, 0.006f, 0.006f, l.metal, 5);
            b.Ellipsoid({0.112f, -0.082f, 0.12f}, {0.012f, 0.012f, 0.012f}, l.metal);
            b.Box({0.05f, -0.13f, 0.2f}, {0.018f, 0.04f, 0.03f}, l.metal);
            break;
        default: break;
    }
    if (l.kind == Kind::Sniper) {
        const Color glass{0.07f, 0.07f, 0.08f};
        b.Limb({0.05f, -0.005f, 0.06f}, {0.05f, -0.005f, 0.34f}, 0.022f, 0.022f, glass, 8);
        b.Limb({0.05f, -0.005f, 0.34f}, {0.05f, -0.005f, 0.4f}, 0.022f, 0.03f, glass, 8);
        b.Box({0.05f, -0.03f, 0.2f}, {0.01f, 0.012f, 0.06f}, l.metal);
        b.Limb({0.05f, -0.055f, z1 - 0.06f}, {0.05f, -0.055f, z1}, 0.018f, 0.018f, l.metal, 6);  // muzzle brake
    } else {
        b.Box({0.05f, -0.038f, z1 - 0.02f}, {0.004f, 0.006f, 0.006f}, {0.9f, 0.8f, 0.3f});  // bead sight
    }
    b.Box({0.05f, -0.11f, 0.1f}, {0.006f, 0.02f, 0.012f}, l.metal);  // trigger
}
}  // namespace

std::shared_ptr<Mesh> WeaponArt::Weapon(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    MeshBuilder b("Weapon" + std::to_string(index));
    if (l.kind == Kind::Pistol) Pistol(b, l);
    else
        LongGun(b, l);
    return b.Finish();
}

float WeaponArt::MuzzleLength(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    return l.kind == Kind::Pistol ? 0.19f + l.barrel : kBarrelStart + l.barrel;
}

Vector3 WeaponArt::HoldOffset(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    return LookOf(index).kind == Kind::Pistol ? Vector3{-0.03f, 0.045f, 0.16f} : Vector3{};
}

}  // namespace rw
