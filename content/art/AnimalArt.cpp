#include "content/art/AnimalArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {

struct BirdPalette {
    Color body, chest, head, ring, bill, wing, patch, tail, feet;
    float scale;
    Color stripe, saddle, curl;  // the hen's eye stripe and bill saddle, the drake's tail curl
    bool hen = false, drake = false;
};

BirdPalette PaletteFor(std::string_view kind) {
    if (kind == "Bird")
        return {{0.55f, 0.57f, 0.62f},
                {0.62f, 0.52f, 0.58f},
                {0.42f, 0.45f, 0.52f},
                {0.3f, 0.55f, 0.45f},
                {0.25f, 0.22f, 0.2f},
                {0.5f, 0.53f, 0.6f},
                {0.2f, 0.2f, 0.25f},
                {0.3f, 0.3f, 0.35f},
                {0.75f, 0.35f, 0.35f},
                0.7f,
                {},
                {},
                {}};
    if (kind == "Crow")
        return {{0.12f, 0.12f, 0.14f},
                {0.15f, 0.15f, 0.17f},
                {0.1f, 0.1f, 0.12f},
                {0.12f, 0.12f, 0.14f},
                {0.08f, 0.08f, 0.08f},
                {0.1f, 0.1f, 0.13f},
                {0.2f, 0.2f, 0.3f},
                {0.08f, 0.08f, 0.1f},
                {0.1f, 0.1f, 0.1f},
                0.8f,
                {},
                {},
                {}};
    if (kind == "DuckHen") {
        // Mallard hen: mottled brown all over, a buff face with a dark eye stripe, an orange bill
        // with a dark saddle; the same blue wing patch as the drake's.
        BirdPalette hen{{0.5f, 0.37f, 0.23f},
                        {0.58f, 0.44f, 0.29f},
                        {0.56f, 0.44f, 0.3f},
                        {0.56f, 0.44f, 0.3f},
                        {0.86f, 0.52f, 0.2f},
                        {0.43f, 0.32f, 0.21f},
                        {0.15f, 0.25f, 0.75f},
                        {0.46f, 0.35f, 0.23f},
                        {0.9f, 0.5f, 0.15f},
                        1.0f,
                        {0.25f, 0.18f, 0.12f},
                        {0.3f, 0.22f, 0.15f},
                        {}};
        hen.hen = true;
        return hen;
    }
    // Mallard drake: green head, white collar, chestnut breast, grey flanks, blue wing patch, the
    // black curl over the tail.
    BirdPalette drake{{0.6f, 0.58f, 0.55f},
                      {0.45f, 0.24f, 0.14f},
                      {0.04f, 0.44f, 0.18f},
                      {0.95f, 0.95f, 0.92f},
                      {0.95f, 0.78f, 0.15f},
                      {0.45f, 0.4f, 0.34f},
                      {0.15f, 0.25f, 0.75f},
                      {0.08f, 0.08f, 0.08f},
                      {0.95f, 0.5f, 0.1f},
                      1.0f,
                      {},
                      {},
                      {0.06f, 0.06f, 0.07f}};
    drake.drake = true;
    return drake;
}

// A positive angle takes +Y toward +Z, so a limb hanging down -Y swings forward on a negative one.
Quaternion RotX(float d) { return Quaternion::AngleAxis(d, Vector3::right()); }
// A positive angle lifts the +X side; the builders multiply by the side's sign to mirror a part.
Quaternion RotZ(float d) { return Quaternion::AngleAxis(d, Vector3::forward()); }

// One full sine per unit of phase. An offset of 0.5 gives the opposite swing: Wave(0.25) is 1 and
// Wave(0.25, 0.5) is -1.
float Wave(float phase, float offset = 0) { return std::sin(2 * kPi * (phase + offset)); }

// One leg hanging from `hip`, swung `swing` degrees forward, with a knee bend.
void Leg(MeshBuilder& b, Vector3 hip, float swing, float knee, float upper, float lower, float r, Color c, Color hoof) {
    b.Push(hip, RotX(-swing));
    b.Limb({0, 0, 0}, {0, -upper, 0}, r, r * 0.75f, c, 5);
    // The knee frame nests in the hip frame, so the hip's swing carries the lower leg along. Its
    // sign is opposite to the swing's: a positive knee folds the lower leg backward.
    b.Push({0, -upper, 0}, RotX(knee));
    b.Limb({0, 0, 0}, {0, -lower, 0}, r * 0.7f, r * 0.5f, c, 5);
    b.Box({0, -lower, 0.01f}, {r * 0.6f, r * 0.5f, r * 0.8f}, hoof);
    b.Pop();
    b.Pop();
}

}  // namespace

// The wing's angle through one beat: a quick downstroke (the first 40% of the loop) and a slower
// recovery, from +1 (up) to -1 (down) and back.
float Beat(float phase) {
    phase -= std::floor(phase);
    constexpr float down = 0.4f;
    if (phase < down) return std::cos(kPi * phase / down);
    return -std::cos(kPi * (phase - down) / (1 - down));
}

std::shared_ptr<Mesh> AnimalArt::Bird(std::string_view kind, std::string_view pose, float phase) {
    const BirdPalette p = PaletteFor(kind);
    const float s = p.scale;
    const Color white{0.95f, 0.95f, 0.92f}, eye{0.06f, 0.05f, 0.04f};
    const Color primaries{p.wing.r * 0.7f, p.wing.g * 0.7f, p.wing.b * 0.7f};
    MeshBuilder b{std::string(kind)};
    // Shoulder angle (degrees up from level), how far the hand lags and bends behind it.
    float wing = 5 + 38 * Beat(phase), hand = 22 * Beat(phase - 0.08f);
    float pitch = 0, tail = 12;  // nose-up degrees; tail tip up
    bool folded = false, lying = false, legsDown = false, feetForward = false;
    Quaternion whole = Quaternion::identity();
    if (pose == "glide") wing = 6, hand = -3;
    else if (pose == "sit")
        folded = true;
    else if (pose == "takeoff") {
        // Climbing off the water: deep, fast beats, body steep, feet trailing.
        wing = 12 + 58 * Beat(phase), hand = 30 * Beat(phase - 0.1f), pitch = 32, tail = -10, legsDown = true;
    } else if (pose == "land") {
        // Braking to the water: wings high and cupped forward, feet thrust out ahead, tail fanned down.
        wing = 48 + 10 * Beat(phase), hand = -28, pitch = 28, tail = -25, legsDown = feetForward = true;
    } else if (pose == "fall") {
        wing = 55 + 15 * Wave(phase * 3), hand = 10;
        whole = RotX(360 * phase) * RotZ(25);
    } else if (pose == "dead") {
        folded = lying = true;
        whole = RotZ(95);
    }
    b.Push(lying ? Vector3{0, 0.12f * s - 0.13f * s, 0} : Vector3{}, whole * RotX(-pitch));
    b.Ellipsoid({0, 0, 0}, Vector3{0.15f, 0.13f, 0.28f} * s, p.body, 4, 8);
    b.Ellipsoid({0, -0.01f * s, 0.15f * s}, Vector3{0.13f, 0.12f, 0.14f} * s, p.chest, 4, 8);
    b.Box({0, 0.03f * s, -0.3f * s}, Vector3{0.06f, 0.02f, 0.07f} * s, p.tail, RotX(tail));
    if (p.drake) {  // the drake's black curl over the tail
        b.Limb(Vector3{0, 0.07f, -0.27f} * s, Vector3{0, 0.13f, -0.3f} * s, 0.012f * s, 0.008f * s, p.curl, 4);
        b.Limb(Vector3{0, 0.13f, -0.3f} * s, Vector3{0, 0.12f, -0.25f} * s, 0.008f * s, 0.003f * s, p.curl, 4);
    }
    if (!p.hen) b.Limb(Vector3{0, 0.07f, 0.2f} * s, Vector3{0, 0.15f, 0.25f} * s, 0.06f * s, 0.055f * s, p.ring, 6);
    b.Limb(Vector3{0, 0.1f, 0.22f} * s, Vector3{0, 0.17f, 0.26f} * s, 0.062f * s, 0.058f * s, p.head, 6);
    b.Ellipsoid(Vector3{0, 0.23f, 0.29f} * s, Vector3{0.075f, 0.075f, 0.095f} * s, p.head, 4, 6);
    b.Box(Vector3{0, 0.21f, 0.4f} * s, Vector3{0.035f, 0.015f, 0.055f} * s, p.bill);
    if (p.hen) b.Box(Vector3{0, 0.226f, 0.4f} * s, Vector3{0.018f, 0.004f, 0.035f} * s, p.saddle);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Ellipsoid(Vector3{0.062f * f, 0.245f, 0.32f} * s, Vector3{0.011f, 0.011f, 0.011f} * s, eye, 2, 4);
        if (p.hen)
            b.Box(Vector3{0.06f * f, 0.242f, 0.3f} * s, Vector3{0.016f, 0.007f, 0.06f} * s, p.stripe,
                  Quaternion::AngleAxis(-12 * f, Vector3::up()));
        if (folded) {
            b.Box(Vector3{0.12f * f, 0.05f, -0.04f} * s, Vector3{0.03f, 0.05f, 0.2f} * s, p.wing, RotZ(-20 * f));
            b.Box(Vector3{0.15f * f, 0.05f, -0.1f} * s, Vector3{0.004f, 0.022f, 0.05f} * s, p.patch, RotZ(-20 * f));
        } else {
            // Arm: the broad inner wing with the blue patch framed in white; hand: the swept
            // primaries, bending behind the arm through the beat.
            const float arm = 0.2f;
            b.Push(Vector3{0.12f * f, 0.05f, 0.04f} * s, RotZ(wing * f));
            b.Box(Vector3{arm * 0.5f * f, 0, -0.03f} * s, Vector3{arm * 0.5f, 0.014f, 0.11f} * s, p.wing);
            b.Box(Vector3{arm * 0.45f * f, -0.016f, -0.09f} * s, Vector3{0.05f, 0.004f, 0.03f} * s, p.patch);
            for (float z : {-0.055f, -0.125f})
                b.Box(Vector3{arm * 0.45f * f, -0.016f, z} * s, Vector3{0.05f, 0.0045f, 0.005f} * s, white);
            b.Push(Vector3{arm * f, 0, 0.04f} * s, RotZ(hand * f) * Quaternion::AngleAxis(-6 * f, Vector3::up()));
            b.Box(Vector3{0.08f * f, 0, -0.06f} * s, Vector3{0.08f, 0.01f, 0.085f} * s, p.wing);
            b.Box(Vector3{0.2f * f, 0, -0.07f} * s, Vector3{0.06f, 0.007f, 0.05f} * s, primaries,
                  Quaternion::AngleAxis(-8 * f, Vector3::up()));
            b.Pop();
            b.Pop();
        }
        if (legsDown) {
            // Legs let down from the belly, webbed feet spread below or ahead.
            const Vector3 hip = Vector3{0.05f * f, -0.09f, -0.04f} * s;
            const Vector3 foot = feetForward ? Vector3{0.06f * f, -0.2f, 0.08f} * s
                                             : Vector3{0.05f * f, -0.18f, -0.16f} * s;
            b.Limb(hip, foot, 0.012f * s, 0.009f * s, p.feet, 4);
            b.Box(foot, Vector3{0.03f, 0.006f, 0.035f} * s, p.feet);
        } else {
            b.Box(Vector3{0.05f * f, -0.13f, lying ? -0.02f : -0.12f} * s, Vector3{0.025f, 0.01f, 0.04f} * s, p.feet);
        }
    }
    b.Pop();
    return b.Finish();
}

namespace {

float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// One leg's swing (degrees forward of its rest) and joint flexion at `q` through its stride: on the
// ground for the first `duty` of it, the foot sweeping back; then lifted and brought forward.
struct Step {
    float swing, flex;
};
Step Stride(float q, float amp, float flexAmp, float duty) {
    q -= std::floor(q);
    if (q < duty) return {amp * (1 - 2 * q / duty), 0};
    const float u = (q - duty) / (1 - duty);
    return {amp * (-1 + 2 * Smooth(0, 1, u)), flexAmp * std::sin(kPi * u)};
}

// A deer's gait: stride amplitude, flexion, time on the ground, the phase of each leg (left fore,
// right fore, left hind, right hind), how high the body rises and rocks, where the head and tail go.
struct Gait {
    float amp, flex, duty, phase[4], bob, rock, headDrop, tail;
};
Gait GaitFor(std::string_view pose) {
    if (pose == "walk") return {16, 38, 0.65f, {0.25f, 0.75f, 0, 0.5f}, 0.015f, 1.5f, 0.1f, 25};
    // Diagonal pairs together, a moment of suspension between.
    if (pose == "trot") return {26, 60, 0.45f, {0, 0.5f, 0.5f, 0}, 0.05f, 2, 0.06f, 70};
    // Fleeing: the bound, fore legs together and then hind legs together, back arching and
    // stretching, white tail up.
    if (pose == "run") return {42, 85, 0.35f, {0.55f, 0.6f, 0.05f, 0}, 0.12f, 7, 0.15f, 130};
    return {0, 0, 1, {0, 0, 0, 0}, 0, 0, 0, 20};
}

}  // namespace

std::shared_ptr<Mesh> AnimalArt::Deer(std::string_view pose, float phase, bool antlers) {
    const Color coat{0.56f, 0.37f, 0.2f}, back{0.47f, 0.3f, 0.16f}, belly{0.78f, 0.64f, 0.48f},
        dark{0.18f, 0.12f, 0.08f}, antler{0.82f, 0.74f, 0.6f}, white{0.95f, 0.93f, 0.88f};
    MeshBuilder b(antlers ? "Deer" : "Doe");
    const Gait g = GaitFor(pose);
    const bool drink = pose == "drink", dead = pose == "dead";
    // A fall runs once, from the shot to lying on the flank: the fore legs give, then it rolls over.
    const float fallAt = dead ? 1.0f : (pose == "fall" ? std::clamp(phase, 0.0f, 1.0f) : 0.0f);
    const float buckle = Smooth(0, 0.35f, fallAt) * (1 - Smooth(0.6f, 1, fallAt)), roll = Smooth(0.2f, 0.85f, fallAt);
    const bool fallen = fallAt > 0;
    const float lift = g.bob * std::max(0.0f, std::sin(2 * kPi * (phase + 0.05f)));
    const float rock = g.rock * std::sin(2 * kPi * phase);
    Vector3 at{roll * 1.0f, lift - 0.2f * buckle + roll * 0.25f, 0};
    b.Push(at, RotZ(88 * roll) * RotX(-rock + 12 * buckle));
    // Barrel, deep chest over the fore legs, rounded haunch over the hind, a darker back.
    b.Ellipsoid({0, 1.0f, 0}, {0.22f, 0.25f, 0.6f}, coat, 5, 8);
    b.Ellipsoid({0, 1.02f, 0.32f}, {0.2f, 0.27f, 0.26f}, coat, 4, 6);
    b.Ellipsoid({0, 1.03f, -0.36f}, {0.21f, 0.25f, 0.26f}, coat, 4, 6);
    b.Ellipsoid({0, 1.2f, -0.02f}, {0.14f, 0.07f, 0.5f}, back, 3, 5);
    b.Ellipsoid({0, 0.86f, 0.05f}, {0.16f, 0.12f, 0.44f}, belly, 3, 6);
    // The white rump patch and the short tail, dark on top, raised to flag its white underside.
    b.Ellipsoid({0, 1.04f, -0.56f}, {0.12f, 0.14f, 0.06f}, white, 3, 6);
    b.Push({0, 1.14f, -0.6f}, RotX(fallen ? 20.0f : g.tail));
    b.Ellipsoid({0, -0.08f, 0}, {0.055f, 0.1f, 0.035f}, white, 3, 5);
    b.Ellipsoid({0, -0.07f, -0.022f}, {0.045f, 0.09f, 0.022f}, back, 3, 5);
    b.Pop();
    // Neck and head: held high at rest, stretched forward in flight, down to the water to drink.
    const Vector3 neckBase{0, 1.12f, 0.45f};
    Vector3 headAt = drink ? Vector3{0, 0.32f, 0.95f} : Vector3{0, 1.58f - g.headDrop, 0.78f + g.headDrop};
    float nod = drink ? 70 : 10 + 40 * g.headDrop + 2 * std::sin(4 * kPi * phase) * (g.amp > 0);
    if (fallen) headAt = Vector3{0, 1.3f - 0.3f * roll, 0.9f}, nod = 40;
    b.Limb(neckBase, headAt - Vector3{0, 0.04f, 0.06f}, 0.13f, 0.075f, coat, 5);
    b.Push(headAt, RotX(nod));
    b.Ellipsoid({0, 0, 0.05f}, {0.085f, 0.095f, 0.15f}, coat, 4, 6);
    // A tapering muzzle with a black nose, a white chin, dark eyes.
    b.Limb({0, -0.02f, 0.12f}, {0, -0.04f, 0.26f}, 0.065f, 0.038f, coat, 5);
    b.Ellipsoid({0, -0.035f, 0.265f}, {0.035f, 0.03f, 0.025f}, dark, 3, 4);
    b.Ellipsoid({0, -0.075f, 0.2f}, {0.035f, 0.02f, 0.04f}, white, 3, 4);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Ellipsoid({0.07f * f, 0.03f, 0.1f}, {0.016f, 0.018f, 0.018f}, dark, 2, 4);
        // Big ears, cupped and set back, the first thing of a deer to see over the grass; laid back
        // in flight.
        const Quaternion ear = RotZ(30 * f) * RotX(-25 * g.headDrop / 0.15f);
        b.Ellipsoid({0.13f * f, 0.12f, -0.03f}, {0.075f, 0.036f, 0.015f}, coat, 3, 5, ear);
        b.Ellipsoid({0.13f * f, 0.12f, -0.021f}, {0.058f, 0.026f, 0.008f}, belly, 2, 6, ear);
        if (!antlers) continue;
        // The buck's antlers: a main beam sweeping out, back and forward, with three tines.
        const Vector3 base{0.04f * f, 0.1f, -0.02f}, bend{0.15f * f, 0.3f, -0.09f}, top{0.12f * f, 0.42f, 0.05f};
        b.Limb(base, bend, 0.02f, 0.014f, antler, 5);
        b.Limb(bend, top, 0.014f, 0.006f, antler, 5);
        b.Limb({0.07f * f, 0.15f, -0.04f}, {0.08f * f, 0.2f, 0.06f}, 0.01f, 0.003f, antler, 3);  // brow tine
        b.Limb({0.13f * f, 0.26f, -0.08f}, {0.12f * f, 0.4f, -0.1f}, 0.01f, 0.003f, antler, 3);
        b.Limb({0.145f * f, 0.34f, -0.04f}, {0.1f * f, 0.47f, -0.02f}, 0.009f, 0.003f, antler, 3);
    }
    b.Pop();
    // Fore legs straight below the shoulder, the knee folding back; hind legs slanting back to the
    // hock, the cannon below it folding forward.
    for (int i = 0; i < 4; ++i) {
        const bool fore = i < 2;
        const float x = (i % 2 == 0 ? 0.12f : -0.12f), z = fore ? 0.4f : -0.42f;
        Step st = Stride(g.phase[i], g.amp, g.flex, g.duty);
        float swing = st.swing, knee;
        if (fore) {
            knee = st.flex;
            if (drink) swing = 12, knee = -5;
            if (fallen) swing = 10 * roll + 20 * buckle, knee = 120 * buckle;
            Leg(b, {x, 0.96f, z}, swing, knee, 0.48f, 0.45f, 0.05f, coat, dark);
        } else {
            swing = -18 + swing;
            knee = -18 - st.flex;
            if (fallen) swing = -18 - 10 * roll - 10 * buckle, knee = -18 + 10 * roll - 30 * buckle;
            Leg(b, {x, 0.975f, z}, swing, knee, 0.52f, 0.45f, 0.06f, coat, dark);
        }
    }
    b.Pop();
    return b.Finish();
}

std::shared_ptr<Mesh> AnimalArt::Dog(std::string_view pose, float phase) {
    // A yellow retriever: deep chest, level back, broad head with drop ears, a thick otter tail.
    const Color coat{0.84f, 0.64f, 0.34f}, darker{0.72f, 0.52f, 0.26f}, light{0.92f, 0.78f, 0.52f},
        nose{0.1f, 0.07f, 0.06f}, mouth{0.55f, 0.25f, 0.22f};
    MeshBuilder b("Dog");
    // Stride as for the deer: amplitude, flexion, duty, leg phases (left fore, right fore, left hind,
    // right hind), body rise and rock.
    float amp = 0, flex = 0, duty = 1, bob = 0, rock = 0, pitch = 0, headDrop = 0;
    float legPhase[4] = {0, 0.5f, 0.5f, 0};
    bool sit = false, swim = false, carry = false;
    if (pose == "walk")
        amp = 18, flex = 40, duty = 0.65f, bob = 0.01f, legPhase[0] = 0.25f, legPhase[1] = 0.75f, legPhase[3] = 0.5f;
    else if (pose == "run") {
        // The gallop: fore feet one after the other, then the hind, the back reaching and gathering.
        amp = 40, flex = 80, duty = 0.4f, bob = 0.05f, rock = 6;
        legPhase[0] = 0.5f, legPhase[1] = 0.6f, legPhase[2] = 0.0f, legPhase[3] = 0.1f;
    } else if (pose == "carry")
        amp = 18, flex = 40, duty = 0.65f, bob = 0.01f, legPhase[0] = 0.25f, legPhase[1] = 0.75f, legPhase[3] = 0.5f,
        carry = true, headDrop = 0.12f;
    else if (pose == "swim")
        amp = 30, flex = 70, duty = 0.5f, swim = true, pitch = 12;  // paddling, diagonal pairs, nose up
    else if (pose == "sit")
        sit = true;
    const float lift = bob * std::max(0.0f, std::sin(2 * kPi * (phase + 0.05f)));
    const float reach = rock * std::sin(2 * kPi * phase);
    // Swimming, the body rides low: the back at the surface (the swimming dog floats with its feet
    // 0.45 m under the water), head and tail out.
    // Sitting, it rocks back about the hips onto its haunches, the rump on the ground.
    const Vector3 hips{0, 0.46f, -0.26f};
    if (sit) b.Push(hips + Vector3{0, -0.27f, 0}, RotX(-30)), b.Push(-hips);
    else
        b.Push({0, swim ? -0.2f : lift, 0}, RotX(-pitch - reach)), b.Push({});
    b.Ellipsoid({0, 0.5f, 0.16f}, {0.15f, 0.19f, 0.26f}, coat, 4, 8);
    b.Ellipsoid({0, 0.5f, -0.02f}, {0.14f, 0.165f, 0.34f}, coat, 4, 7);  // the barrel joining them
    b.Ellipsoid({0, 0.5f, -0.17f}, {0.13f, 0.14f, 0.25f}, coat, 4, 7);
    b.Ellipsoid({0, 0.39f, 0.12f}, {0.11f, 0.08f, 0.2f}, light, 3, 6);
    b.Ellipsoid({0, 0.52f, -0.35f}, {0.12f, 0.13f, 0.1f}, coat, 3, 6);
    // Neck and head: broad skull, a clear stop, a deep muzzle; lowered when a bird is in its mouth.
    const Vector3 headAt{0, 0.76f - headDrop, 0.47f + headDrop * 0.3f};
    b.Limb({0, 0.56f, 0.3f}, headAt - Vector3{0, 0.03f, 0.04f}, 0.1f, 0.075f, coat, 6);
    b.Push(headAt, RotX(swim ? 12.0f : 0.0f));
    b.Ellipsoid({0, 0, 0}, {0.08f, 0.075f, 0.09f}, coat, 4, 6);
    b.Limb({0, -0.03f, 0.07f}, {0, -0.04f, 0.19f}, 0.05f, 0.042f, coat, 6);
    b.Ellipsoid({0, -0.03f, 0.195f}, {0.025f, 0.02f, 0.015f}, nose, 3, 5);
    if (carry) b.Box({0, -0.075f, 0.14f}, {0.03f, 0.008f, 0.045f}, mouth);
    for (int side : {-1, 1}) {
        const float f = static_cast<float>(side);
        b.Ellipsoid({0.045f * f, 0.02f, 0.075f}, {0.012f, 0.012f, 0.012f}, nose, 2, 4);
        // Drop ears, hanging flat against the cheeks.
        b.Box({0.085f * f, -0.03f, -0.01f}, {0.012f, 0.06f, 0.04f}, darker, RotZ(-10 * f));
    }
    b.Pop();
    // The otter tail: thick at the root, tapering, carried a little below level, wagging; straight
    // out behind as a rudder in the water.
    const float wag = swim ? 5 * Wave(phase) : 22 * Wave(phase * 2);
    b.Push({0, 0.55f, -0.42f}, Quaternion::AngleAxis(wag, Vector3::up()) * RotX(sit ? 0.0f : (swim ? 0.0f : -12.0f)));
    b.Limb({0, 0, 0}, {0, 0, -0.32f}, 0.045f, 0.016f, coat, 6);
    b.Pop();
    for (int i = 0; i < 4; ++i) {
        const bool fore = i < 2;
        const float x = i % 2 == 0 ? 0.08f : -0.08f, z = fore ? 0.24f : -0.26f;
        Step st = Stride(legPhase[i], amp, flex, duty);
        if (fore) {
            float swing = st.swing, knee = st.flex;
            if (sit) swing = -30, knee = 0;
            Leg(b, {x, 0.46f, z}, swing, knee, 0.24f, 0.2f, 0.04f, coat, darker);
        } else {
            float swing = -15 + st.swing, knee = -15 - st.flex;
            if (sit) swing = 60, knee = 95;
            Leg(b, {x, 0.46f, z}, swing, knee, 0.25f, 0.2f, 0.045f, coat, darker);
        }
    }
    b.Pop();
    b.Pop();
    return b.Finish();
}

}  // namespace rw
