/*
 * Builds low-poly scenery, bottle and bullet meshes from tapered limbs and ellipsoids. Each
 * function feeds shapes to its own MeshBuilder and returns what Finish() gives. Trees, reeds and
 * rocks also seed a local Dice, whose draws set sizes, places and shades. Detail changes face
 * counts, end caps and one small branch, never the number of draws, so a seed's near and far
 * meshes share their proportions and colours.
 */
#include "content/art/PropArt.h"

#include <cmath>

#include "content/art/MeshBuilder.h"

namespace rw {

namespace {
// Small fixed generator so art does not disturb the game's random stream.
struct Dice {
    uint32_t s;
    float next() {
        // Unsigned overflow wraps, so the step is well defined. The low bits of such a generator
        // repeat soonest, so the top 24 are kept; a float holds them exactly, and the result stays
        // below 1.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

std::shared_ptr<Mesh> PropArt::Tree(uint32_t seed, Detail detail) {
    Dice d{seed * 7919u + 17u};
    MeshBuilder b("Tree");
    const bool near = detail == Detail::Near;
    const Color bark{0.36f, 0.25f, 0.16f};
    float height = d.range(6, 11);
    // Far away, trunks and stalks need no caps: their ends are in the ground or the crown.
    if (seed % 2 == 0) {
        const Color needles{0.13f, 0.32f, 0.17f};
        b.Limb({0, 0, 0}, {0, height * 0.35f, 0}, 0.22f, 0.16f, bark, near ? 6 : 4, near);
        const int tiers = 4;
        // The cones overlap: the first spans 0.22 to 0.56 of height, hiding the trunk's top at
        // 0.35, and the next starts at 0.41. Higher ones are narrower and lighter.
        for (int i = 0; i < tiers; ++i) {
            float t = static_cast<float>(i) / tiers;
            float y0 = height * (0.22f + 0.19f * static_cast<float>(i));
            float r = (1.0f - t * 0.7f) * height * 0.26f;
            b.Limb({0, y0, 0}, {0, y0 + height * 0.34f, 0}, r, 0, Shade(needles, 0.9f + 0.25f * t), near ? 7 : 5);
        }
    } else {
        const Color leaves{0.25f, 0.45f, 0.18f};
        b.Limb({0, 0, 0}, {0, height * 0.55f, 0}, 0.25f, 0.17f, bark, near ? 6 : 4, near);
        // Takes no draw from the dice, so leaving it out far away does not shift the crown.
        if (near) b.Limb({0, height * 0.45f, 0}, {height * 0.15f, height * 0.65f, 0.3f}, 0.12f, 0.07f, bark, 5);
        const int rings = near ? 4 : 3, sides = near ? 7 : 5;
        const int blobs = 4;
        for (int i = 0; i < blobs; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / blobs + d.range(0, 1);
            float r = height * d.range(0.17f, 0.23f);
            Vector3 c{std::cos(a) * height * 0.14f, height * d.range(0.62f, 0.8f), std::sin(a) * height * 0.14f};
            b.Ellipsoid(c, {r, r * 0.8f, r}, Shade(leaves, d.range(0.85f, 1.15f)), rings, sides, Quaternion::identity(),
                        0.12f, seed + static_cast<uint32_t>(i));
        }
        b.Ellipsoid({0, height * 0.9f, 0}, Vector3{1, 0.8f, 1} * (height * 0.2f), Shade(leaves, 1.1f), rings, sides,
                    Quaternion::identity(), 0.1f, seed + 99);
    }
    return b.Finish();
}

std::shared_ptr<Mesh> PropArt::Reeds(uint32_t seed, Detail detail) {
    Dice d{seed * 104729u + 3u};
    MeshBuilder b("Reeds");
    const bool near = detail == Detail::Near;
    const Color stem{0.42f, 0.55f, 0.22f}, head{0.35f, 0.22f, 0.12f};
    // next() is below 1, so this gives 7 to 11 stalks; a draw of 0.5 gives 7 + 2 = 9.
    int stalks = 7 + static_cast<int>(d.next() * 5);
    for (int i = 0; i < stalks; ++i) {
        Vector3 base{d.range(-0.35f, 0.35f), 0, d.range(-0.35f, 0.35f)};
        float h = d.range(1.1f, 1.9f);
        Vector3 tip = base + Vector3{d.range(-0.25f, 0.25f), h, d.range(-0.25f, 0.25f)};
        b.Limb(base, tip, 0.025f, 0, Shade(stem, d.range(0.8f, 1.2f)), 3, near);
        if (i % 3 == 0) {
            // Stalks are at least 1.1 long, which leaves 0.22 or more above this point, so the
            // 0.18 head never hides the tip.
            Vector3 at = base + (tip - base) * 0.8f;
            b.Limb(at, at + (tip - base).normalized() * 0.18f, 0.035f, 0.03f, head, near ? 5 : 3, near);
        }
    }
    return b.Finish();
}

std::shared_ptr<Mesh> PropArt::Rock(uint32_t seed, float size, Detail detail) {
    Dice d{seed * 31337u + 5u};
    MeshBuilder b("Rock");
    const bool near = detail == Detail::Near;
    // k stretches one side and shrinks the other: at 1.1 the half-widths are 0.55 and about 0.45
    // of size, so the footprint keeps its area.
    float k = d.range(0.85f, 1.1f);
    b.Ellipsoid({0, size * 0.2f, 0}, Vector3{0.5f * k, 0.4f, 0.5f / k} * size,
                Shade(Color{0.48f, 0.47f, 0.45f}, d.range(0.85f, 1.1f)), near ? 4 : 3, near ? 7 : 5,
                Quaternion::AngleAxis(d.range(0, 360), Vector3::up()), 0.18f, seed);
    return b.Finish();
}

std::shared_ptr<Mesh> PropArt::Bottle(uint32_t seed) {
    static const Color glass[] = {{0.15f, 0.5f, 0.2f, 1}, {0.45f, 0.28f, 0.1f, 1}, {0.3f, 0.55f, 0.7f, 1}};
    MeshBuilder b("Bottle");
    Color c = glass[seed % 3];
    b.Limb({0, 0, 0}, {0, 0.19f, 0}, 0.04f, 0.04f, c, 8);
    b.Limb({0, 0.19f, 0}, {0, 0.24f, 0}, 0.04f, 0.015f, c, 8);
    b.Limb({0, 0.24f, 0}, {0, 0.3f, 0}, 0.015f, 0.015f, c, 8);
    // Half a millimetre wider than the glass, so the two surfaces do not coincide.
    b.Limb({0, 0.07f, 0}, {0, 0.14f, 0}, 0.0405f, 0.0405f, {0.9f, 0.85f, 0.7f}, 8);  // label
    return b.Finish();
}

std::shared_ptr<Mesh> PropArt::Bullet() {
    MeshBuilder b("Bullet");
    const Color copper{0.78f, 0.45f, 0.24f}, lead{0.45f, 0.45f, 0.48f}, air{0.86f, 0.88f, 0.9f};
    // A jacketed spitzer: boat tail, body with its crimp groove, an ogive in three steps to a lead tip.
    const float r = 0.011f;
    // Sections run tail to nose, each starting at the z where the last one ended, so moving a
    // boundary means changing two calls.
    b.Limb({0, 0, -0.05f}, {0, 0, -0.035f}, r * 0.75f, r, copper, 12);
    b.Limb({0, 0, -0.035f}, {0, 0, 0.0f}, r, r, copper, 12);
    b.Limb({0, 0, 0.0f}, {0, 0, 0.004f}, r * 0.93f, r * 0.93f, copper, 12);
    b.Limb({0, 0, 0.004f}, {0, 0, 0.015f}, r, r, copper, 12);
    b.Limb({0, 0, 0.015f}, {0, 0, 0.03f}, r, r * 0.82f, copper, 12);
    b.Limb({0, 0, 0.03f}, {0, 0, 0.045f}, r * 0.82f, r * 0.5f, copper, 12);
    b.Limb({0, 0, 0.045f}, {0, 0, 0.056f}, r * 0.5f, r * 0.18f, copper, 12);
    b.Limb({0, 0, 0.056f}, {0, 0, 0.06f}, r * 0.18f, 0, lead, 12);
    // The trail of disturbed air behind it, fading to a point: its path at a glance.
    b.Limb({0, 0, -0.052f}, {0, 0, -1.6f}, r * 0.6f, 0, air, 8);
    return b.Finish();
}

}  // namespace rw
