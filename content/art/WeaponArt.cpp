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
    int variant;   // tells the sniper rifles apart
};

const Color kBlack{0.05f, 0.05f, 0.06f}, kBrass{0.85f, 0.7f, 0.3f}, kGlass{0.12f, 0.2f, 0.3f};

Look LookOf(int i) {
    const Color walnut{0.42f, 0.23f, 0.11f}, maple{0.66f, 0.44f, 0.22f}, synthetic{0.17f, 0.19f, 0.16f},
        camo{0.38f, 0.4f, 0.24f};
    const Color blued{0.15f, 0.17f, 0.22f}, steel{0.52f, 0.53f, 0.56f}, black{0.09f, 0.09f, 0.1f};
    static const Look looks[WeaponArt::kCount] = {
        {Kind::Pistol, walnut, blued, 0, 0},        // field pistol
        {Kind::Carbine, maple, steel, 0.36f, 0},    // marsh carbine
        {Kind::Pump, walnut, blued, 0.66f, 0},      // reed pump shotgun
        {Kind::Double, walnut, steel, 0.64f, 0},    // double barrel
        {Kind::Lever, maple, blued, 0.56f, 0},      // lever rifle
        {Kind::Auto, synthetic, black, 0.6f, 0},    // auto shotgun
        {Kind::Rifle, camo, blued, 0.66f, 0},       // hunting rifle
        {Kind::Sniper, walnut, blued, 0.72f, 0},    // sniper rifles: longer and darker up the range
        {Kind::Sniper, synthetic, black, 0.8f, 1},  // a cheek riser and a brake
        {Kind::Sniper, camo, black, 0.88f, 2}};     // a folded bipod
    return looks[i];
}

constexpr float kX = 0.05f;            // the gun's centre line
constexpr float kBore = -0.055f;       // the bore's height
constexpr float kBarrelStart = 0.28f;  // long guns: where the barrel leaves the receiver

// A solid whose side profile is the convex quad p0..p3 (z, y), `hw` either side of the centre line:
// stocks, grips, receivers and magazines read by their outline, so they are cut as profiles.
struct Zy {
    float z, y;
};
void OutQuad(MeshBuilder& b, Vector3 a, Vector3 c1, Vector3 c2, Vector3 d, Vector3 inside, Color col) {
    const Vector3 n = Vector3::Cross(c1 - a, c2 - a);
    if (Vector3::Dot(n, (a + c1 + c2 + d) * 0.25f - inside) < 0) b.Quad(d, c2, c1, a, col);
    else
        b.Quad(a, c1, c2, d, col);
}
void Slab(MeshBuilder& b, Zy p0, Zy p1, Zy p2, Zy p3, float hw, Color col, float x = kX) {
    const Zy p[4] = {p0, p1, p2, p3};
    Vector3 l[4], r[4], mid{};
    for (int i = 0; i < 4; ++i) {
        l[i] = {x - hw, p[i].y, p[i].z};
        r[i] = {x + hw, p[i].y, p[i].z};
        mid += (l[i] + r[i]) * 0.125f;
    }
    OutQuad(b, l[0], l[1], l[2], l[3], mid, col);
    OutQuad(b, r[0], r[1], r[2], r[3], mid, col);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        OutQuad(b, l[i], l[j], r[j], r[i], mid, col);
    }
}
void Tube(MeshBuilder& b, float y, float z0, float z1, float r0, float r1, Color col, int sides = 8, float x = kX) {
    b.Limb({x, y, z0}, {x, y, z1}, r0, r1, col, sides);
}
// The dark bore at the muzzle, so the barrel reads as a tube.
void Muzzle(MeshBuilder& b, float y, float z, float r, float x = kX) {
    Tube(b, y, z - 0.004f, z, r * 0.55f, r * 0.55f, kBlack, 6, x);
}
void TriggerAndGuard(MeshBuilder& b, float z, float top, Color metal) {
    b.Limb({kX, top, z + 0.01f}, {kX, top - 0.022f, z - 0.002f}, 0.003f, 0.0025f, metal, 4);
    const Vector3 a{kX, top, z + 0.045f}, c{kX, top - 0.034f, z + 0.03f}, d{kX, top - 0.036f, z - 0.03f},
        e{kX, top, z - 0.04f};
    b.Limb(a, c, 0.0035f, 0.0035f, metal, 4);
    b.Limb(c, d, 0.0035f, 0.0035f, metal, 4);
    b.Limb(d, e, 0.0035f, 0.0035f, metal, 4);
}

// `act` takes the part that moves when the gun is worked (the same builder for the whole gun).
void Pistol(MeshBuilder& b, MeshBuilder& act, const Look& l) {
    Slab(b, {0.05f, -0.075f}, {0.012f, -0.075f}, {-0.022f, -0.178f}, {0.022f, -0.184f}, 0.017f, l.wood);  // grip
    Slab(b, {-0.026f, -0.18f}, {0.024f, -0.186f}, {0.025f, -0.194f}, {-0.028f, -0.19f}, 0.015f,
         l.metal);                                                                                     // magazine base
    Slab(b, {0.012f, -0.078f}, {0.19f, -0.078f}, {0.19f, -0.058f}, {0.0f, -0.058f}, 0.013f, l.metal);  // frame
    Slab(act, {-0.005f, -0.058f}, {0.21f, -0.058f}, {0.21f, -0.032f}, {0.004f, -0.03f}, 0.015f, l.metal);  // slide
    for (int i = 0; i < 4; ++i) {  // the slide's grip serrations
        const float z = 0.012f + 0.009f * static_cast<float>(i);
        Slab(act, {z, -0.055f}, {z + 0.003f, -0.055f}, {z + 0.003f, -0.034f}, {z, -0.034f}, 0.0155f, kBlack);
    }
    Muzzle(act, -0.045f, 0.21f, 0.008f);
    Slab(act, {0.196f, -0.03f}, {0.205f, -0.03f}, {0.205f, -0.022f}, {0.198f, -0.022f}, 0.002f, kBrass);  // front sight
    Slab(act, {0.0f, -0.03f}, {0.012f, -0.03f}, {0.012f, -0.021f}, {0.0f, -0.021f}, 0.012f, kBlack);      // rear sight
    Slab(b, {-0.016f, -0.05f}, {-0.004f, -0.05f}, {-0.004f, -0.036f}, {-0.02f, -0.04f}, 0.005f, l.metal);  // hammer
    TriggerAndGuard(b, 0.075f, -0.078f, l.metal);
}

// The stock behind the hand: a pistol grip and butt, or a straight wrist on the classic guns.
void Stock(MeshBuilder& b, const Look& l, float butt, bool straight) {
    const float hw = 0.021f;
    if (straight) {
        Slab(b, {0.04f, -0.04f}, {butt, -0.068f}, {butt - 0.005f, -0.19f}, {0.04f, -0.095f}, hw, l.wood);
    } else {
        Slab(b, {0.03f, -0.042f}, {butt, -0.066f}, {butt - 0.005f, -0.195f}, {-0.04f, -0.125f}, hw, l.wood);
        Slab(b, {0.045f, -0.08f}, {0.0f, -0.08f}, {-0.045f, -0.18f}, {0.0f, -0.19f}, 0.017f, l.wood);  // pistol grip
    }
    Slab(b, {butt + 0.002f, -0.064f}, {butt - 0.012f, -0.064f}, {butt - 0.017f, -0.197f}, {butt - 0.003f, -0.197f},
         hw + 0.001f, kBlack);  // recoil pad
}

void Receiver(MeshBuilder& b, const Look& l, float bottom, float top) {
    Slab(b, {0.02f, bottom}, {kBarrelStart, bottom}, {kBarrelStart, top}, {0.03f, top}, 0.022f, l.metal);
}

// A rest under the barrel for the left hand, tapering to the front.
void ForeEnd(MeshBuilder& b, const Look& l, float z0, float z1, float hw = 0.021f) {
    Slab(b, {z0, -0.064f}, {z1, -0.064f}, {z1 - 0.02f, -0.092f}, {z0, -0.102f}, hw, l.wood);
}

void IronSights(MeshBuilder& b, const Look& l, float muzzle, float top) {
    Slab(b, {muzzle - 0.05f, top}, {muzzle - 0.012f, top}, {muzzle - 0.016f, top + 0.014f},
         {muzzle - 0.026f, top + 0.014f}, 0.003f, l.metal);  // front blade on its ramp
    Slab(b, {0.3f, top}, {0.33f, top}, {0.33f, top + 0.012f}, {0.31f, top + 0.012f}, 0.009f, l.metal);  // rear leaf
}

void Scope(MeshBuilder& b, const Look& l) {
    const float y = 0.0f;
    Tube(b, y, -0.02f, 0.3f, 0.015f, 0.015f, l.metal, 10);
    Tube(b, y, 0.3f, 0.34f, 0.015f, 0.029f, l.metal, 10);  // objective bell
    Tube(b, y, 0.34f, 0.4f, 0.029f, 0.029f, l.metal, 10);
    Tube(b, y, 0.397f, 0.401f, 0.024f, 0.024f, kGlass, 10);   // the lens catching the sky
    Tube(b, y, -0.08f, -0.02f, 0.021f, 0.015f, l.metal, 10);  // eyepiece
    Tube(b, y, -0.083f, -0.079f, 0.017f, 0.017f, kGlass, 10);
    b.Limb({kX, y, 0.15f}, {kX, y + 0.032f, 0.15f}, 0.01f, 0.01f, l.metal, 8);  // elevation turret
    b.Limb({kX, y, 0.15f}, {kX + 0.032f, y, 0.15f}, 0.01f, 0.01f, l.metal, 8);  // windage turret
    for (float z : {0.04f, 0.24f})
        Slab(b, {z - 0.012f, -0.04f}, {z + 0.012f, -0.04f}, {z + 0.012f, y}, {z - 0.012f, y}, 0.012f, kBlack);
}

void BoltHandle(MeshBuilder& b, const Look& l) {
    b.Limb({kX + 0.02f, -0.05f, 0.07f}, {kX + 0.058f, -0.072f, 0.055f}, 0.005f, 0.005f, l.metal, 5);
    b.Ellipsoid({kX + 0.062f, -0.075f, 0.054f}, {0.011f, 0.011f, 0.011f}, l.metal, 3, 6);
}

void LongGun(MeshBuilder& b, MeshBuilder& act, const Look& l) {
    const float z1 = kBarrelStart + l.barrel;
    const bool straight = l.kind == Kind::Double || l.kind == Kind::Lever;
    Stock(b, l, l.kind == Kind::Carbine ? -0.25f : -0.34f, straight);
    switch (l.kind) {
        case Kind::Carbine: {
            Receiver(b, l, -0.085f, -0.035f);
            ForeEnd(b, l, 0.28f, 0.5f);
            Slab(b, {0.28f, -0.045f}, {0.46f, -0.045f}, {0.46f, -0.062f}, {0.28f, -0.062f}, 0.018f,
                 l.wood);  // handguard
            Tube(b, kBore, kBarrelStart, z1, 0.01f, 0.009f, l.metal);
            // The curved box magazine: two pieces bending forward.
            Slab(b, {0.15f, -0.085f}, {0.2f, -0.085f}, {0.21f, -0.15f}, {0.163f, -0.145f}, 0.012f, l.metal);
            Slab(b, {0.163f, -0.145f}, {0.21f, -0.15f}, {0.235f, -0.205f}, {0.19f, -0.2f}, 0.012f, l.metal);
            b.Limb({kX, -0.035f, 0.05f}, {kX, -0.015f, 0.05f}, 0.007f, 0.007f, l.metal, 6);  // peep sight
            for (float dx : {-0.008f, 0.008f})                                               // front sight ears
                Slab(b, {z1 - 0.04f, -0.045f}, {z1 - 0.012f, -0.045f}, {z1 - 0.016f, -0.025f}, {z1 - 0.03f, -0.025f},
                     0.002f, l.metal, kX + dx);
            break;
        }
        case Kind::Pump: {
            Receiver(b, l, -0.088f, -0.038f);
            Tube(b, kBore, kBarrelStart, z1, 0.013f, 0.012f, l.metal);
            Tube(b, -0.083f, kBarrelStart, z1 - 0.06f, 0.01f, 0.01f, l.metal);  // tube magazine
            for (int i = 0; i < 6; ++i) {                                       // the ribbed pump on it
                const float z = 0.36f + 0.032f * static_cast<float>(i);
                Tube(act, -0.083f, z, z + 0.032f, i % 2 ? 0.02f : 0.023f, i % 2 ? 0.02f : 0.023f, l.wood, 8);
            }
            Tube(b, -0.038f, z1 - 0.01f, z1 - 0.004f, 0.004f, 0.004f, kBrass, 6);  // bead
            break;
        }
        case Kind::Double: {
            Receiver(b, l, -0.09f, -0.042f);
            ForeEnd(b, l, 0.28f, 0.44f, 0.026f);
            for (float x : {kX - 0.013f, kX + 0.013f}) {
                Tube(b, kBore, kBarrelStart, z1, 0.013f, 0.012f, l.metal, 8, x);
                Muzzle(b, kBore, z1, 0.012f, x);
            }
            Slab(b, {kBarrelStart, -0.045f}, {z1, -0.045f}, {z1, -0.04f}, {kBarrelStart, -0.04f}, 0.004f,
                 l.metal);  // rib
            Slab(b, {0.02f, -0.042f}, {0.06f, -0.042f}, {0.05f, -0.035f}, {0.02f, -0.035f}, 0.006f,
                 kBlack);  // top lever
            Tube(b, -0.036f, z1 - 0.01f, z1 - 0.004f, 0.004f, 0.004f, kBrass, 6);
            break;
        }
        case Kind::Lever: {
            Receiver(b, l, -0.085f, -0.038f);
            ForeEnd(b, l, 0.28f, 0.48f);
            Tube(b, kBore, kBarrelStart, z1, 0.011f, 0.01f, l.metal);
            Tube(b, -0.08f, 0.48f, z1 - 0.03f, 0.008f, 0.008f, l.metal);        // tube magazine
            Tube(b, -0.068f, z1 - 0.05f, z1 - 0.04f, 0.022f, 0.022f, l.metal);  // barrel band
            // The lever: a loop behind the trigger for the fingers.
            const Vector3 p[5] = {{kX, -0.085f, 0.12f},
                                  {kX, -0.115f, 0.1f},
                                  {kX, -0.135f, 0.03f},
                                  {kX, -0.12f, -0.02f},
                                  {kX, -0.095f, -0.01f}};
            for (int i = 0; i < 4; ++i) act.Limb(p[i], p[i + 1], 0.005f, 0.005f, l.metal, 5);
            Slab(b, {0.02f, -0.04f}, {0.04f, -0.04f}, {0.03f, -0.022f}, {0.012f, -0.026f}, 0.005f, l.metal);  // hammer
            IronSights(b, l, z1, -0.044f);
            break;
        }
        case Kind::Auto: {
            Slab(b, {0.02f, -0.1f}, {kBarrelStart, -0.1f}, {kBarrelStart, -0.032f}, {0.03f, -0.032f}, 0.024f, l.metal);
            ForeEnd(b, l, 0.28f, 0.52f, 0.024f);
            Tube(b, kBore, kBarrelStart, z1, 0.013f, 0.012f, l.metal);
            Slab(b, {0.14f, -0.1f}, {0.2f, -0.1f}, {0.21f, -0.165f}, {0.15f, -0.165f}, 0.016f, kBlack);  // box magazine
            Slab(b, {kBarrelStart, -0.036f}, {z1, -0.036f}, {z1, -0.031f}, {kBarrelStart, -0.031f}, 0.004f, l.metal);
            for (int i = 0; i < 8; ++i) {  // the ventilated rib's posts
                const float z = kBarrelStart + 0.02f + static_cast<float>(i) * (l.barrel - 0.04f) / 7.0f;
                Slab(b, {z, -0.045f}, {z + 0.008f, -0.045f}, {z + 0.008f, -0.035f}, {z, -0.035f}, 0.003f, l.metal);
            }
            Tube(b, -0.029f, z1 - 0.01f, z1 - 0.004f, 0.004f, 0.004f, kBrass, 6);
            break;
        }
        case Kind::Rifle:
        case Kind::Sniper: {
            Receiver(b, l, -0.082f, -0.04f);
            ForeEnd(b, l, 0.28f, l.kind == Kind::Sniper ? 0.6f : 0.54f, 0.022f);
            Tube(b, kBore, kBarrelStart, z1, l.kind == Kind::Sniper ? 0.013f : 0.011f, 0.009f, l.metal);
            BoltHandle(act, l);
            Slab(b, {0.12f, -0.082f}, {0.2f, -0.082f}, {0.2f, -0.105f}, {0.12f, -0.105f}, 0.016f,
                 l.metal);                                                // floorplate
            Tube(b, -0.11f, -0.26f, -0.25f, 0.006f, 0.006f, l.metal, 5);  // sling swivel
            if (l.kind == Kind::Rifle) {
                IronSights(b, l, z1, -0.045f);
                break;
            }
            Scope(b, l);
            if (l.variant >= 1) {
                Slab(b, {-0.02f, -0.042f}, {-0.22f, -0.052f}, {-0.22f, -0.032f}, {-0.04f, -0.03f}, 0.016f,
                     kBlack);                                               // cheek riser
                Tube(b, kBore, z1 - 0.07f, z1, 0.017f, 0.017f, kBlack, 8);  // muzzle brake
                Muzzle(b, kBore, z1, 0.013f);
            }
            if (l.variant == 2)  // a bipod folded forward under the fore-end
                for (float dx : {-0.014f, 0.014f})
                    b.Limb({kX + dx, -0.1f, 0.55f}, {kX + dx * 1.4f, -0.115f, 0.8f}, 0.005f, 0.004f, kBlack, 5);
            break;
        }
        default: break;
    }
    if (l.kind != Kind::Double && !(l.kind == Kind::Sniper && l.variant >= 1)) Muzzle(b, kBore, z1, 0.011f);
    TriggerAndGuard(b, 0.075f, l.kind == Kind::Auto ? -0.1f : -0.085f, l.metal);
}
}  // namespace

namespace {
// The gun and its worked part, as one mesh (`whole`) or two.
std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> Build(int index, bool whole) {
    assert(index >= 0 && index < WeaponArt::kCount && "weapon index out of range");
    const Look l = LookOf(index);
    const std::string i = std::to_string(index);
    MeshBuilder b((whole ? "Weapon" : "WeaponFrame") + i), part("WeaponAction" + i);
    MeshBuilder& act = whole ? b : part;
    if (l.kind == Kind::Pistol) Pistol(b, act, l);
    else
        LongGun(b, act, l);
    return {b.Finish(), part.empty() ? nullptr : part.Finish()};
}
}  // namespace

std::shared_ptr<Mesh> WeaponArt::Weapon(int index) { return Build(index, true).first; }
std::shared_ptr<Mesh> WeaponArt::Frame(int index) { return Build(index, false).first; }
std::shared_ptr<Mesh> WeaponArt::ActionPart(int index) { return Build(index, false).second; }

WeaponArt::Action WeaponArt::ActionOf(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    Action a;
    switch (LookOf(index).kind) {
        case Kind::Pistol:  // the slide runs back and home on its own, throwing the case at once
            a = {true, {}, {0, 0, -0.028f}, 0, 0, 0.09f, Action::Hand::None, 0.02f};
            break;
        case Kind::Pump:  // the left hand racks the pump back and forward; the case leaves at the back
            a = {true, {kX, -0.083f, 0.44f}, {0, 0, -0.085f}, 0, 0.16f, 0.38f, Action::Hand::Support, 0.3f};
            break;
        case Kind::Lever:  // the fingers in the loop swing it down and up
            a = {true, {kX, -0.085f, 0.12f}, {}, -42, 0.2f, 0.42f, Action::Hand::Grip, 0.38f};
            break;
        case Kind::Rifle:
        case Kind::Sniper:  // the right hand goes to the bolt: up, back, forward, down
            a = {true, {kX + 0.062f, -0.075f, 0.054f}, {0.0f, 0.022f, -0.075f}, 0, 0.28f, 0.55f, Action::Hand::Grip,
                 0.52f};
            break;
        case Kind::Carbine:
        case Kind::Auto: a.eject = 0.02f; break;  // self-loading: the case flies as the shot goes
        case Kind::Double: break;                 // the cases stay in the barrels
    }
    return a;
}

Vector3 WeaponArt::EjectionPort(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    return LookOf(index).kind == Kind::Pistol ? Vector3{kX + 0.012f, -0.04f, 0.06f}
                                              : Vector3{kX + 0.024f, -0.05f, 0.14f};
}

std::shared_ptr<Mesh> WeaponArt::Shell(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Kind k = LookOf(index).kind;
    MeshBuilder b("Shell" + std::to_string(index));
    const Color hull{0.72f, 0.14f, 0.1f};
    if (k == Kind::Pump || k == Kind::Double || k == Kind::Auto) {  // a red hull on a brass head
        b.Limb({0, 0, -0.012f}, {0, 0, 0.0f}, 0.0115f, 0.0105f, kBrass, 8);
        b.Limb({0, 0, 0.0f}, {0, 0, 0.055f}, 0.0105f, 0.0105f, hull, 8);
    } else if (k == Kind::Pistol) {
        b.Limb({0, 0, -0.01f}, {0, 0, 0.01f}, 0.0048f, 0.0046f, kBrass, 6);
    } else {  // a bottlenecked rifle case
        b.Limb({0, 0, -0.03f}, {0, 0, 0.015f}, 0.0062f, 0.006f, kBrass, 6);
        b.Limb({0, 0, 0.015f}, {0, 0, 0.024f}, 0.006f, 0.0036f, kBrass, 6);
        b.Limb({0, 0, 0.024f}, {0, 0, 0.034f}, 0.0036f, 0.0036f, kBrass, 6);
    }
    return b.Finish();
}

std::shared_ptr<Mesh> WeaponArt::Flash(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    const float z = MuzzleLength(index), y = l.kind == Kind::Pistol ? -0.045f : kBore;
    const float size = l.kind == Kind::Pistol ? 0.6f : l.kind == Kind::Pump || l.kind == Kind::Double ? 1.3f : 1.0f;
    const Color core{1.0f, 0.96f, 0.72f}, petal{1.0f, 0.62f, 0.16f};
    MeshBuilder b("Flash" + std::to_string(index));
    b.Limb({kX, y, z + 0.005f}, {kX, y, z + 0.12f * size}, 0.022f * size, 0, core, 6);
    for (int i = 0; i < 5; ++i) {  // petals out of the muzzle, a star at a glance
        const float a = kPi * 2 * static_cast<float>(i) / 5 + 0.3f;
        const Vector3 tip{kX + std::cos(a) * 0.06f * size, y + std::sin(a) * 0.06f * size, z + 0.05f * size};
        b.Limb({kX, y, z + 0.01f}, tip, 0.01f * size, 0, petal, 4);
    }
    return b.Finish();
}

float WeaponArt::MuzzleLength(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    return l.kind == Kind::Pistol ? 0.21f : kBarrelStart + l.barrel;
}

Vector3 WeaponArt::HoldOffset(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    return LookOf(index).kind == Kind::Pistol ? Vector3{-0.07f, 0.015f, 0.26f} : Vector3{};
}

Vector3 WeaponArt::GripPoint(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    switch (LookOf(index).kind) {
        case Kind::Pistol: return {kX, -0.12f, 0.015f};
        case Kind::Double:
        case Kind::Lever: return {kX, -0.08f, 0.0f};
        default: return {kX, -0.125f, 0.0f};
    }
}

Vector3 WeaponArt::ForeEndPoint(int index) {
    assert(index >= 0 && index < kCount && "weapon index out of range");
    const Look l = LookOf(index);
    switch (l.kind) {
        case Kind::Pistol: return GripPoint(index);  // the left hand wraps the right
        case Kind::Pump: return {kX, -0.083f, 0.44f};
        case Kind::Carbine: return {kX, -0.08f, 0.38f};
        default: return {kX, -0.08f, 0.42f};
    }
}

bool WeaponArt::IsHandgun(int index) { return LookOf(index).kind == Kind::Pistol; }

}  // namespace rw
