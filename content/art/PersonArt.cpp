#include "content/art/PersonArt.h"

#include <cmath>
#include <string>

#include "content/art/MeshBuilder.h"
#include "content/art/WeaponArt.h"

namespace rw {

namespace {
const Color kSkin{0.9f, 0.7f, 0.55f};
// The player wears what the hands in view wear, under a blaze-orange cap.
const Color kPlayerJacket{0.3f, 0.38f, 0.22f};
const Color kNose{0.86f, 0.64f, 0.5f};
Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
Quaternion RotZ(float d) { return Quaternion::AngleAxis(d, Vector3::forward()); }
}  // namespace

std::shared_ptr<Mesh> PersonArt::Person(std::string_view who, std::string_view pose, float phase) {
    const bool player = who == "Player", father = !player && who != "Friend";
    const Color jacket = father ? Color{0.28f, 0.36f, 0.2f} : player ? kPlayerJacket : Color{0.7f, 0.22f, 0.16f};
    const Color trousers = father   ? Color{0.35f, 0.3f, 0.22f}
                           : player ? Color{0.3f, 0.26f, 0.2f}
                                    : Color{0.2f, 0.25f, 0.4f};
    const Color hat = father   ? Color{0.4f, 0.28f, 0.15f}
                      : player ? Color{0.95f, 0.45f, 0.1f}
                               : Color{0.15f, 0.3f, 0.6f};
    const Color hair = father   ? Color{0.62f, 0.6f, 0.57f}
                       : player ? Color{0.42f, 0.27f, 0.14f}
                                : Color{0.15f, 0.1f, 0.07f};
    const Color boots{0.2f, 0.14f, 0.1f}, white{0.95f, 0.94f, 0.9f}, iris{0.2f, 0.26f, 0.3f}, lips{0.7f, 0.42f, 0.36f},
        shadow{0.35f, 0.18f, 0.15f};
    MeshBuilder b(father ? "Father" : player ? "Player" : "Friend");
    const bool walk = pose == "walk", sit = pose == "sit" || pose == "drive", talk = pose == "talk",
               listen = pose == "listen", jump = pose == "jump";
    const float w = walk ? std::sin(2 * kPi * phase) : 0;
    // The excited jump: up off the ground and down, arms thrown up at the top.
    const float hop = jump ? std::max(0.0f, std::sin(2 * kPi * phase)) : 0;
    b.Push({0, 0.18f * hop, 0});
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Push({0.11f * f, 0.92f, 0}, RotX(sit ? -85 : -28 * w * f - 20 * hop));
        b.Limb({0, 0, 0}, {0, -0.46f, 0}, 0.075f, 0.06f, trousers, 6);
        b.Push({0, -0.46f, 0}, RotX(sit ? 85 : std::max(0.0f, 25 * w * f) + 35 * hop));
        b.Limb({0, 0, 0}, {0, -0.42f, 0}, 0.06f, 0.05f, trousers, 6);
        b.Box({0, -0.44f, 0.05f}, {0.055f, 0.04f, 0.11f}, boots);
        b.Pop();
        b.Pop();
        // Arms: swinging with the stride, on the wheel when driving, the right one gesturing as
        // they talk, both up in the jump.
        float shoulder = sit ? -40 : 25 * w * f, elbow = 0, outward = 0;
        if (pose == "drive") shoulder = -40, elbow = -40;
        if (talk && side > 0) shoulder = -35 - 12 * std::sin(2 * kPi * phase), elbow = -55;
        if (listen) shoulder = -20, elbow = -70, outward = -12 * f;  // arms folded
        if (jump) shoulder = -150 * hop - 10, outward = 15 * f * hop;
        b.Push({0.25f * f, 1.45f, 0}, RotX(shoulder) * Quaternion::AngleAxis(outward, Vector3::forward()));
        b.Limb({0, 0, 0}, {0.02f * f, -0.3f, 0}, 0.055f, 0.05f, jacket, 6);
        b.Push({0.02f * f, -0.3f, 0}, RotX(elbow));
        b.Limb({0, 0, 0}, {0, -0.26f, 0.06f}, 0.048f, 0.04f, jacket, 6);
        b.Ellipsoid({0, -0.32f, 0.07f}, {0.04f, 0.05f, 0.04f}, kSkin, 3, 5);
        b.Pop();
        b.Pop();
    }
    b.Ellipsoid({0, 1.22f, 0}, {0.22f, 0.33f, 0.14f}, jacket, 4, 8);
    b.Box({0, 0.95f, 0}, {0.19f, 0.06f, 0.12f}, trousers);
    b.Box({0, 1.45f, 0.1f}, {0.07f, 0.06f, 0.05f}, jacket, RotX(-20));  // collar
    b.Limb({0, 1.5f, 0}, {0, 1.6f, 0}, 0.06f, 0.055f, kSkin, 6);
    // The head, turned a little to whoever speaks, tilted as they listen; the face is what a
    // close shot frames: eyes with irises, brows, nose, mouth (open in turns as they talk), ears.
    const float nod = listen ? 8 + 4 * std::sin(2 * kPi * phase) : (talk ? 3 * std::sin(4 * kPi * phase) : 0);
    b.Push({0, 1.6f, 0}, RotX(nod) * Quaternion::AngleAxis(listen ? 10.0f : 0.0f, Vector3::forward()));
    b.Ellipsoid({0, 0.12f, 0.01f}, {0.1f, 0.12f, 0.11f}, kSkin, 5, 8);
    b.Ellipsoid({0, 0.05f, 0.04f}, {0.075f, 0.05f, 0.07f}, kSkin, 3, 6);  // jaw and chin
    b.Ellipsoid({0, 0.15f, -0.025f}, {0.104f, 0.1f, 0.1f}, hair, 4, 7);   // hair round the back
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Ellipsoid({0.037f * f, 0.145f, 0.103f}, {0.019f, 0.012f, 0.01f}, white, 2, 6);
        b.Ellipsoid({0.037f * f, 0.145f, 0.111f}, {0.008f, 0.008f, 0.005f}, iris, 2, 5);
        b.Box({0.04f * f, 0.172f, 0.108f}, {0.024f, 0.005f, 0.008f}, hair, RotZ(-6 * f));
        b.Ellipsoid({0.1f * f, 0.12f, 0.0f}, {0.016f, 0.032f, 0.022f}, kSkin, 3, 5);
    }
    b.Limb({0, 0.145f, 0.113f}, {0, 0.095f, 0.135f}, 0.012f, 0.022f, kNose, 5);
    const bool open = talk && std::sin(2 * kPi * phase * 2) > 0;
    b.Box({0, 0.06f, 0.104f}, {0.028f, open ? 0.012f : 0.005f, 0.01f}, open ? shadow : lips);
    if (father) {
        b.Box({0, 0.082f, 0.112f}, {0.045f, 0.012f, 0.012f}, hair);  // moustache
        b.Limb({0, 0.18f, 0}, {0, 0.22f, 0}, 0.19f, 0.19f, hat, 10);
        b.Limb({0, 0.22f, 0}, {0, 0.32f, 0}, 0.11f, 0.09f, hat, 8);
    } else {
        b.Ellipsoid({0, 0.2f, 0}, {0.11f, 0.06f, 0.115f}, hat, 3, 7);
        b.Box({0, 0.19f, 0.13f}, {0.09f, 0.01f, 0.06f}, hat);
    }
    b.Pop();
    b.Pop();
    return b.Finish();
}

namespace {
// Bare hands read against dark steel and brown wood, where brown gloves were lost on the stock.
const Color kGlove = kSkin, kCuff{0.22f, 0.28f, 0.16f};

// A finger from its knuckle through its middle joint to its tip, closed with a knuckle bead.
void Finger(MeshBuilder& b, Vector3 knuckle, Vector3 joint, Vector3 tip, float r) {
    b.Ellipsoid(knuckle, {r * 1.15f, r * 1.15f, r * 1.15f}, kGlove, 2, 5);
    b.Limb(knuckle, joint, r, r * 0.95f, kGlove, 5);
    b.Limb(joint, tip, r * 0.95f, r * 0.8f, kGlove, 5);
}

// The sleeve from the wrist out of the bottom of the view, with a cuff at the glove.
void Sleeve(MeshBuilder& b, Vector3 wrist, Vector3 elbow) {
    const Vector3 along = (elbow - wrist).normalized();
    b.Limb(wrist + along * 0.01f, wrist + along * 0.05f, 0.034f, 0.037f, kCuff, 8);
    b.Limb(wrist + along * 0.05f, elbow, 0.04f, 0.062f, kPlayerJacket, 8);
}

// The right hand round a grip at `g`: palm on the right of it, three fingers round its front, the
// index finger on the trigger and the thumb over the top on the left.
void GripHand(MeshBuilder& b, Vector3 g, bool trigger) {
    b.Ellipsoid(g + Vector3{0.025f, 0.0f, -0.012f}, {0.02f, 0.046f, 0.04f}, kGlove, 3, 6);
    for (int i = 0; i < 3; ++i) {
        const float y = g.y - 0.006f - 0.019f * static_cast<float>(i);
        Finger(b, {g.x + 0.03f, y, g.z + 0.012f}, {g.x + 0.016f, y - 0.004f, g.z + 0.04f},
               {g.x - 0.014f, y - 0.008f, g.z + 0.03f}, 0.0085f);
    }
    const float top = g.y + 0.025f;
    if (trigger)
        Finger(b, {g.x + 0.03f, top, g.z + 0.015f}, {g.x + 0.018f, top + 0.002f, g.z + 0.055f},
               {g.x + 0.004f, top - 0.005f, g.z + 0.07f}, 0.008f);
    else
        Finger(b, {g.x + 0.03f, top, g.z + 0.012f}, {g.x + 0.016f, top - 0.004f, g.z + 0.04f},
               {g.x - 0.014f, top - 0.008f, g.z + 0.03f}, 0.0085f);
    Finger(b, {g.x + 0.02f, g.y + 0.03f, g.z - 0.035f}, {g.x - 0.008f, g.y + 0.042f, g.z - 0.012f},
           {g.x - 0.022f, g.y + 0.03f, g.z + 0.012f}, 0.009f);  // thumb
}

// The left hand under a fore-end at `f`: palm beneath, fingers up its right side, thumb on its left.
void ForeEndHand(MeshBuilder& b, Vector3 f) {
    b.Ellipsoid(f + Vector3{0.004f, -0.032f, 0.0f}, {0.03f, 0.016f, 0.045f}, kGlove, 3, 6);
    for (int i = 0; i < 4; ++i) {
        const float z = f.z - 0.028f + 0.019f * static_cast<float>(i);
        Finger(b, {f.x + 0.022f, f.y - 0.034f, z}, {f.x + 0.031f, f.y - 0.012f, z + 0.004f},
               {f.x + 0.024f, f.y + 0.01f, z + 0.006f}, 0.0085f);
    }
    Finger(b, {f.x - 0.02f, f.y - 0.034f, f.z - 0.03f}, {f.x - 0.03f, f.y - 0.014f, f.z - 0.0f},
           {f.x - 0.026f, f.y + 0.004f, f.z + 0.03f}, 0.009f);  // thumb
}

// The handgun's support hand: wrapped round the right hand's fingers from the left, its thumb
// forward along the frame.
void SupportHand(MeshBuilder& b, Vector3 g) {
    b.Ellipsoid(g + Vector3{-0.03f, -0.012f, 0.0f}, {0.02f, 0.045f, 0.04f}, kGlove, 3, 6);
    for (int i = 0; i < 4; ++i) {
        const float y = g.y - 0.002f - 0.018f * static_cast<float>(i);
        Finger(b, {g.x - 0.034f, y, g.z + 0.02f}, {g.x - 0.014f, y - 0.004f, g.z + 0.055f},
               {g.x + 0.016f, y - 0.008f, g.z + 0.05f}, 0.0085f);
    }
    Finger(b, {g.x - 0.03f, g.y + 0.02f, g.z - 0.01f}, {g.x - 0.026f, g.y + 0.036f, g.z + 0.03f},
           {g.x - 0.02f, g.y + 0.04f, g.z + 0.07f}, 0.009f);
}
}  // namespace

std::shared_ptr<Mesh> PersonArt::Hands(int weaponIndex, Arm arm) {
    const Vector3 g = WeaponArt::GripPoint(weaponIndex), f = WeaponArt::ForeEndPoint(weaponIndex);
    const bool right = arm != Arm::Left, left = arm != Arm::Right;
    const char* prefix = arm == Arm::Both ? "Hands" : arm == Arm::Right ? "HandsGrip" : "HandsSupport";
    MeshBuilder b(prefix + std::to_string(weaponIndex));
    if (right) GripHand(b, g, true);
    if (WeaponArt::IsHandgun(weaponIndex)) {
        // Both arms reach forward to hold the handgun out in two hands.
        if (left) SupportHand(b, g);
        if (right) Sleeve(b, g + Vector3{0.03f, -0.03f, -0.05f}, {0.16f, -0.34f, -0.32f});
        if (left) Sleeve(b, g + Vector3{-0.04f, -0.03f, -0.04f}, {-0.18f, -0.34f, -0.3f});
    } else {
        // The rifle shouldered: the right forearm drops from the grip, the left reaches along the stock.
        if (right) Sleeve(b, g + Vector3{0.028f, -0.025f, -0.05f}, {0.2f, -0.42f, -0.12f});
        if (left) ForeEndHand(b, f);
        if (left) Sleeve(b, f + Vector3{-0.006f, -0.04f, -0.04f}, {-0.22f, -0.45f, f.z - 0.3f});
    }
    return b.Finish();
}

std::shared_ptr<Mesh> PersonArt::Hands() { return Hands(2); }

}  // namespace rw
