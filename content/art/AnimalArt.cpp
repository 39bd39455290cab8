#include "content/art/AnimalArt.h"

#include <cmath>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {

struct BirdPalette {
    Color body, chest, head, ring, bill, wing, patch, tail, feet;
    float scale;
};

BirdPalette PaletteFor(std::string_view kind) {
    if (kind == "Bird")
        return {{0.55f, 0.57f, 0.62f}, {0.62f, 0.52f, 0.58f},
                {0.42f, 0.45f, 0.52f}, {0.3f, 0.55f, 0.45f},
                {0.25f, 0.22f, 0.2f},  {0.5f, 0.53f, 0.6f},
                {0.2f, 0.2f, 0.25f},   {0.3f, 0.3f, 0.35f},
                {0.75f, 0.35f, 0.35f}, 0.7f};
    if (kind == "Crow")
        return {{0.12f, 0.12f, 0.14f}, {0.15f, 0.15f, 0.17f},
                {0.1f, 0.1f, 0.12f},   {0.12f, 0.12f, 0.14f},
                {0.08f, 0.08f, 0.08f}, {0.1f, 0.1f, 0.13f},
                {0.2f, 0.2f, 0.3f},    {0.08f, 0.08f, 0.1f},
                {0.1f, 0.1f, 0.1f},    0.8f};
    // Mallard drake: green head, white collar, chestnut breast, grey flanks, blue wing patch.
    return {{0.6f, 0.58f, 0.55f},  {0.45f, 0.24f, 0.14f},
            {0.05f, 0.38f, 0.16f}, {0.95f, 0.95f, 0.92f},
            {0.95f, 0.78f, 0.15f}, {0.45f, 0.4f, 0.34f},
            {0.15f, 0.25f, 0.75f}, {0.08f, 0.08f, 0.08f},
            {0.95f, 0.5f, 0.1f},   1.0f};
}

Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
Quaternion RotZ(float d) { return Quaternion::AngleAxis(d, Vector3::forward()); }

float Wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }

// One leg hanging from `hip`, swung `swing` degrees forward, with a knee bend.
void Leg(MeshBuilder& b, Vector3 hip, float swing, float knee, float upper, float lower, float r, Color c, Color hoof) {
    b.Push(hip, RotX(-swing));
    b.Limb({0, 0, 0}, {0, -upper, 0}, r, r * 0.75f, c, 5);
    b.Push({0, -upper, 0}, RotX(knee));
    b.Limb({0, 0, 0}, {0, -lower, 0}, r * 0.7f, r * 0.5f, c, 5);
    b.Box({0, -lower, 0.01f}, {r * 0.6f, r * 0.5f, r * 0.8f}, hoof);
    b.Pop();
    b.Pop();
}

}  // namespace

std::shared_ptr<Mesh> AnimalArt::Bird(std::string_view kind, std::string_view pose, float phase) {
    const BirdPalette p = PaletteFor(kind);
    const float s = p.scale;
    MeshBuilder b{std::string(kind)};
    float wing = 35 * Wave(phase);  // degrees up from level
    float wingLength = 0.22f;
    bool folded = false, lying = false;
    Quaternion whole = Quaternion::identity();
    if (pose == "glide") wing = 6;
    else if (pose == "sit")
        folded = true;
    else if (pose == "fall") {
        wing = 55 + 15 * Wave(phase * 3);
        whole = RotX(360 * phase) * RotZ(25);
    } else if (pose == "dead") {
        folded = lying = true;
        whole = RotZ(95);
    }
    b.Push(lying ? Vector3{0, 0.12f * s - 0.13f * s, 0} : Vector3{}, whole);
    b.Ellipsoid({0, 0, 0}, Vector3{0.15f, 0.13f, 0.28f} * s, p.body, 4, 8);
    b.Ellipsoid({0, -0.01f * s, 0.15f * s}, Vector3{0.13f, 0.12f, 0.14f} * s, p.chest, 4, 8);
    b.Box({0, 0.03f * s, -0.3f * s}, Vector3{0.06f, 0.02f, 0.07f} * s, p.tail, RotX(-12));
    b.Limb(Vector3{0, 0.07f, 0.2f} * s, Vector3{0, 0.15f, 0.25f} * s, 0.06f * s, 0.055f * s, p.ring, 6);
    b.Limb(Vector3{0, 0.1f, 0.22f} * s, Vector3{0, 0.17f, 0.26f} * s, 0.062f * s, 0.058f * s, p.head, 6);
    b.Ellipsoid(Vector3{0, 0.23f, 0.29f} * s, Vector3{0.075f, 0.075f, 0.095f} * s, p.head, 4, 6);
    b.Box(Vector3{0, 0.21f, 0.4f} * s, Vector3{0.035f, 0.015f, 0.055f} * s, p.bill);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        if (folded) {
            b.Box(Vector3{0.12f * f, 0.05f, -0.04f} * s, Vector3{0.03f, 0.05f, 0.2f} * s, p.wing, RotZ(-20 * f));
        } else {
            b.Push(Vector3{0.12f * f, 0.05f, 0.04f} * s, RotZ(wing * f));
            b.Box(Vector3{wingLength * 0.5f * f, 0, -0.02f} * s, Vector3{wingLength * 0.5f, 0.014f, 0.11f} * s, p.wing);
            b.Box(Vector3{wingLength * 0.35f * f, -0.016f, -0.07f} * s, Vector3{0.05f, 0.004f, 0.03f} * s, p.patch);
            b.Push(Vector3{wingLength * f, 0, 0} * s, RotZ(wing * 0.5f * f));
            b.Box(Vector3{0.11f * f, 0, -0.05f} * s, Vector3{0.11f, 0.01f, 0.08f} * s, p.wing);
            b.Pop();
            b.Pop();
        }
        b.Box(Vector3{0.05f * f, -0.13f, lying ? -0.02f : -0.12f} * s, Vector3{0.025f, 0.01f, 0.04f} * s, p.feet);
    }
    b.Pop();
    return b.Finish();
}

std::shared_ptr<Mesh> AnimalArt::Deer(std::string_view pose, float phase) {
    const Color coat{0.56f, 0.37f, 0.2f}, belly{0.78f, 0.64f, 0.48f}, dark{0.18f, 0.12f, 0.08f},
        antler{0.82f, 0.74f, 0.6f}, white{0.95f, 0.93f, 0.88f};
    MeshBuilder b("Deer");
    float swing = 0, knee = 0, bob = 0, stride = 0;
    bool drink = false, dead = false;
    if (pose == "walk") swing = 22, knee = 18, bob = 0.02f, stride = 1;
    else if (pose == "run")
        swing = 42, knee = 40, bob = 0.07f, stride = 1;
    else if (pose == "drink")
        drink = true;
    else if (pose == "dead")
        dead = true;
    float lift = bob * std::fabs(Wave(phase));
    Quaternion whole = dead ? RotZ(88) : Quaternion::identity();
    b.Push(dead ? Vector3{1.0f, 0.25f, 0} : Vector3{0, lift, 0}, whole);
    b.Ellipsoid({0, 1.0f, 0}, {0.24f, 0.28f, 0.62f}, coat, 5, 8);
    b.Ellipsoid({0, 0.9f, 0.05f}, {0.2f, 0.2f, 0.5f}, belly, 4, 8);
    // The short tail, dark on top, its white underside and rump patch flashing when it runs.
    b.Ellipsoid({0, 1.02f, -0.55f}, {0.12f, 0.15f, 0.06f}, white, 3, 6);
    b.Push({0, 1.12f, -0.62f}, RotX(pose == "run" ? -60.0f : 20.0f));
    b.Ellipsoid({0, -0.06f, 0}, {0.05f, 0.1f, 0.035f}, white, 3, 5);
    b.Ellipsoid({0, -0.05f, -0.02f}, {0.045f, 0.09f, 0.025f}, coat, 3, 5);
    b.Pop();
    // Neck and head: reaching down to the water when drinking.
    Vector3 neckBase{0, 1.12f, 0.45f};
    Vector3 headAt = drink ? Vector3{0, 0.32f, 0.95f} : Vector3{0, 1.55f, 0.78f};
    Quaternion headTilt = drink ? RotX(70) : RotX(10);
    b.Limb(neckBase, headAt - Vector3{0, 0.02f, 0.05f}, 0.14f, 0.09f, coat, 6);
    b.Push(headAt, headTilt);
    b.Ellipsoid({0, 0, 0.05f}, {0.09f, 0.1f, 0.16f}, coat, 4, 6);
    // A tapering muzzle with a black nose, a white chin, dark eyes.
    b.Limb({0, -0.02f, 0.12f}, {0, -0.04f, 0.26f}, 0.07f, 0.04f, coat, 6);
    b.Ellipsoid({0, -0.035f, 0.265f}, {0.035f, 0.03f, 0.025f}, dark, 3, 5);
    b.Ellipsoid({0, -0.075f, 0.2f}, {0.035f, 0.02f, 0.04f}, white, 3, 5);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Ellipsoid({0.07f * f, 0.03f, 0.1f}, {0.015f, 0.017f, 0.017f}, dark, 2, 5);
        // Big ears, cupped and set back, the first thing of a deer to see over the grass.
        b.Ellipsoid({0.13f * f, 0.12f, -0.03f}, {0.07f, 0.035f, 0.015f}, coat, 3, 6, RotZ(30 * f));
        b.Ellipsoid({0.13f * f, 0.12f, -0.021f}, {0.055f, 0.025f, 0.008f}, belly, 3, 6, RotZ(30 * f));
        // The buck's antlers: a main beam sweeping out, back and forward, with three tines.
        const Vector3 base{0.04f * f, 0.1f, -0.02f}, bend{0.15f * f, 0.3f, -0.09f}, top{0.12f * f, 0.42f, 0.05f};
        b.Ellipsoid(base, {0.024f, 0.02f, 0.024f}, antler, 2, 5);
        b.Limb(base, bend, 0.018f, 0.014f, antler, 5);
        b.Limb(bend, top, 0.014f, 0.006f, antler, 5);
        b.Ellipsoid(bend, {0.015f, 0.015f, 0.015f}, antler, 2, 5);
        b.Limb({0.07f * f, 0.15f, -0.04f}, {0.08f * f, 0.2f, 0.06f}, 0.01f, 0.003f, antler, 4);  // brow tine
        b.Limb({0.13f * f, 0.26f, -0.08f}, {0.12f * f, 0.4f, -0.1f}, 0.01f, 0.003f, antler, 4);
        b.Limb({0.145f * f, 0.34f, -0.04f}, {0.1f * f, 0.47f, -0.02f}, 0.009f, 0.003f, antler, 4);
    }
    b.Pop();
    // Legs in diagonal pairs, as a trotting animal moves them.
    struct LegAt {
        float x, z, offset;
    };
    const LegAt legs[] = {{0.13f, 0.42f, 0}, {-0.13f, 0.42f, 0.5f}, {0.13f, -0.42f, 0.5f}, {-0.13f, -0.42f, 0}};
    for (const LegAt& l : legs) {
        float w = stride * Wave(phase, l.offset);
        float s = dead ? 15 * (l.z > 0 ? 1 : -1) : swing * w;
        float k = dead ? 10 : knee * std::max(0.0f, -w) * (l.z > 0 ? -1.0f : 1.0f);
        if (drink && l.z > 0) s = 12, k = -5;
        Leg(b, {l.x, 0.98f, l.z}, s, k, 0.5f, 0.46f, 0.055f, coat, dark);
    }
    b.Pop();
    return b.Finish();
}

std::shared_ptr<Mesh> AnimalArt::Dog(std::string_view pose, float phase) {
    const Color coat{0.82f, 0.6f, 0.3f}, darker{0.7f, 0.48f, 0.22f}, nose{0.1f, 0.07f, 0.06f};
    MeshBuilder b("Dog");
    float swing = 0, knee = 0, stride = 0, bob = 0;
    bool sit = false;
    if (pose == "walk") swing = 25, knee = 20, stride = 1, bob = 0.01f;
    else if (pose == "run")
        swing = 45, knee = 40, stride = 1, bob = 0.04f;
    else if (pose == "sit")
        sit = true;
    float lift = bob * std::fabs(Wave(phase));
    b.Push({0, lift, 0}, sit ? RotX(-28) : Quaternion::identity());
    b.Ellipsoid({0, 0.46f, 0}, {0.14f, 0.16f, 0.36f}, coat, 4, 8);
    b.Limb({0, 0.5f, 0.28f}, {0, 0.66f, 0.4f}, 0.1f, 0.08f, coat, 6);
    b.Ellipsoid({0, 0.7f, 0.44f}, {0.09f, 0.09f, 0.11f}, coat, 4, 6);
    b.Box({0, 0.66f, 0.57f}, {0.045f, 0.04f, 0.07f}, darker);
    b.Box({0, 0.68f, 0.64f}, {0.022f, 0.018f, 0.012f}, nose);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Box({0.085f * f, 0.68f, 0.42f}, {0.02f, 0.07f, 0.04f}, darker, RotZ(12 * f));
    }
    float wag = 20 * Wave(phase * 2);
    b.Push({0, 0.52f, -0.34f}, Quaternion::AngleAxis(wag, Vector3::up()));
    b.Limb({0, 0, 0}, {0, 0.12f, -0.28f}, 0.04f, 0.02f, coat, 5);
    b.Pop();
    struct LegAt {
        float x, z, offset;
    };
    const LegAt legs[] = {{0.08f, 0.26f, 0}, {-0.08f, 0.26f, 0.5f}, {0.08f, -0.26f, 0.5f}, {-0.08f, -0.26f, 0}};
    for (const LegAt& l : legs) {
        float w = stride * Wave(phase, l.offset);
        float s = swing * w, k = knee * std::max(0.0f, -w) * (l.z > 0 ? -1.0f : 1.0f);
        if (sit && l.z < 0) s = 60, k = -100;
        if (sit && l.z > 0) s = -28;
        Leg(b, {l.x, 0.44f, l.z}, s, k, 0.22f, 0.2f, 0.04f, coat, darker);
    }
    b.Pop();
    return b.Finish();
}

}  // namespace rw
