/*
 * Builds standing, walking or seated people, and a fixed pair of hands, from simple solids. Person
 * picks colours by name and works out joint angles from pose and phase; a loop over the two sides
 * then builds a leg and an arm inside nested frames, before the torso, head and hat are added
 * directly. The player's jacket colour is shared with the sleeves in Hands.
 */
#include "content/art/PersonArt.h"

#include <cmath>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
const Color kSkin{0.9f, 0.7f, 0.55f};
// The player wears what the hands in view wear, under a blaze-orange cap.
const Color kPlayerJacket{0.3f, 0.38f, 0.22f};
Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
}  // namespace

std::shared_ptr<Mesh> PersonArt::Person(std::string_view who, std::string_view pose, float phase) {
    // Any name but "Player" and "Friend" is treated as the father.
    const bool player = who == "Player", father = !player && who != "Friend";
    const Color jacket = father ? Color{0.28f, 0.36f, 0.2f} : player ? kPlayerJacket : Color{0.7f, 0.22f, 0.16f};
    const Color trousers = father ? Color{0.35f, 0.3f, 0.22f} : player ? Color{0.3f, 0.26f, 0.2f} : Color{0.2f, 0.25f, 0.4f};
    const Color hat = father ? Color{0.4f, 0.28f, 0.15f} : player ? Color{0.95f, 0.45f, 0.1f} : Color{0.15f, 0.3f, 0.6f};
    const Color boots{0.2f, 0.14f, 0.1f};
    MeshBuilder b(father ? "Father" : player ? "Player" : "Friend");
    const bool walk = pose == "walk", sit = pose == "sit";
    // Zero outside a walk, which leaves idle limbs straight down.
    float w = walk ? std::sin(2 * kPi * phase) : 0;
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        // The side's sign puts the legs in opposition. At phase 0.25 w is 1, so the +X leg swings
        // 28 degrees forward and the other 28 back. Seated, the thigh points forward, almost
        // level.
        b.Push({0.11f * f, 0.92f, 0}, RotX(sit ? -85 : -28 * w * f));
        b.Limb({0, 0, 0}, {0, -0.46f, 0}, 0.075f, 0.06f, trousers, 6);
        // Seated, this undoes the thigh's -85 degrees, so the shin hangs upright. Walking, only
        // the forward leg bends its knee.
        b.Push({0, -0.46f, 0}, RotX(sit ? 85 : std::max(0.0f, 25 * w * f)));
        b.Limb({0, 0, 0}, {0, -0.42f, 0}, 0.06f, 0.05f, trousers, 6);
        b.Box({0, -0.44f, 0.05f}, {0.055f, 0.04f, 0.11f}, boots);
        b.Pop();
        b.Pop();
        // Opposite in sign to the leg on the same side, so arms and legs swing against each other.
        // Seated, both arms reach forward.
        b.Push({0.25f * f, 1.45f, 0}, RotX(sit ? -40 : 25 * w * f));
        b.Limb({0, 0, 0}, {0.02f * f, -0.3f, 0}, 0.055f, 0.05f, jacket, 6);
        b.Limb({0.02f * f, -0.3f, 0}, {0.02f * f, -0.56f, 0.06f}, 0.048f, 0.04f, jacket, 6);
        b.Ellipsoid({0.02f * f, -0.62f, 0.07f}, {0.04f, 0.05f, 0.04f}, kSkin, 3, 5);
        b.Pop();
    }
    b.Ellipsoid({0, 1.22f, 0}, {0.22f, 0.33f, 0.14f}, jacket, 4, 8);
    b.Box({0, 0.95f, 0}, {0.19f, 0.06f, 0.12f}, trousers);
    b.Limb({0, 1.5f, 0}, {0, 1.6f, 0}, 0.06f, 0.055f, kSkin, 6);
    b.Ellipsoid({0, 1.72f, 0.01f}, {0.1f, 0.12f, 0.11f}, kSkin, 4, 7);
    b.Box({0, 1.74f, 0.11f}, {0.02f, 0.025f, 0.02f}, {0.8f, 0.58f, 0.45f});
    if (father) {
        // A wide, flat brim under a narrower crown that starts where the brim ends, at 1.82.
        b.Limb({0, 1.78f, 0}, {0, 1.82f, 0}, 0.19f, 0.19f, hat, 10);
        b.Limb({0, 1.82f, 0}, {0, 1.92f, 0}, 0.11f, 0.09f, hat, 8);
        b.Box({0, 1.63f, 0.09f}, {0.07f, 0.03f, 0.03f}, {0.55f, 0.5f, 0.48f});  // moustache
    } else {
        b.Ellipsoid({0, 1.8f, 0}, {0.11f, 0.06f, 0.115f}, hat, 3, 7);
        // The cap's peak, pushed out over the face toward +Z.
        b.Box({0, 1.79f, 0.13f}, {0.09f, 0.01f, 0.06f}, hat);
    }
    return b.Finish();
}

std::shared_ptr<Mesh> PersonArt::Hands() {
    // Must match the jacket in Person, so that the player looks the same from inside and outside.
    const Color sleeve = kPlayerJacket, glove{0.35f, 0.25f, 0.16f};
    MeshBuilder b("Hands");
    // Right hand on the grip, left hand under the fore-end; sleeves come from below the view.
    b.Limb({0.2f, -0.42f, -0.05f}, {0.06f, -0.12f, 0.14f}, 0.06f, 0.045f, sleeve, 7);
    b.Ellipsoid({0.05f, -0.1f, 0.17f}, {0.04f, 0.045f, 0.055f}, kSkin, 3, 6);
    b.Box({0.05f, -0.085f, 0.2f}, {0.035f, 0.02f, 0.03f}, glove);
    b.Limb({-0.25f, -0.45f, 0.05f}, {-0.03f, -0.12f, 0.42f}, 0.06f, 0.045f, sleeve, 7);
    b.Ellipsoid({-0.01f, -0.1f, 0.45f}, {0.045f, 0.04f, 0.06f}, kSkin, 3, 6);
    return b.Finish();
}

}  // namespace rw
