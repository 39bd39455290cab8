#include "render/icon/IconPainter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "content/art/AnimalArt.h"
#include "engine/core/Math.h"

namespace rw {
namespace {

// Each icon pixel is the mean of kSamples x kSamples samples, so small sizes keep smooth edges.
constexpr int kSamples = 4;
constexpr float kCorner = 0.18f;   // corner radius, fraction of the square's side
constexpr float kHorizon = 0.64f;  // from the top, fraction of the side

struct Canvas {
    int side = 0;
    float margin = 0;  // clear border as a fraction of the side
    std::vector<Color> color;
    std::vector<float> depth;
    Color& at(int x, int y) { return color[static_cast<size_t>(y) * side + x]; }
};

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Dusk over the far shore, the lake below catching the light near the horizon.
Color Backdrop(float u, float v) {
    const Color zenith{0.16f, 0.22f, 0.42f}, glow{0.97f, 0.66f, 0.36f};
    const Color shore{0.10f, 0.16f, 0.13f}, deep{0.06f, 0.20f, 0.26f}, shine{0.62f, 0.52f, 0.40f};
    if (v < kHorizon - 0.05f) return Mix(zenith, glow, std::pow(v / (kHorizon - 0.05f), 1.6f));
    if (v < kHorizon) return shore;
    float w = (v - kHorizon) / (1 - kHorizon);
    Color water = Mix(shine, deep, std::sqrt(w));
    // A soft band of reflected sky under the sun, which sits right of centre.
    float band = std::exp(-std::pow((u - 0.62f) / 0.16f, 2.0f)) * (1 - w);
    return Mix(water, glow, 0.45f * band);
}

// Reeds at both lower corners: tapered blades, darker than the water behind them.
bool InReed(float u, float v) {
    static constexpr float kBlades[][3] = {// foot x, lean per unit height, height
                                           {0.08f, 0.10f, 0.40f},  {0.13f, -0.05f, 0.32f}, {0.18f, 0.16f, 0.24f},
                                           {0.86f, -0.12f, 0.36f}, {0.92f, 0.04f, 0.44f},  {0.97f, -0.20f, 0.28f}};
    for (const auto& b : kBlades) {
        float h = 1 - v;  // height above the bottom edge
        if (h > b[2]) continue;
        float x = b[0] + b[1] * h;
        float half = 0.018f * (1 - h / b[2]) + 0.003f;
        if (std::abs(u - x) < half) return true;
    }
    return false;
}

// Canvas fractions to fractions of the rounded square (outside it below 0 or above 1).
float Local(const Canvas& c, float t) { return (t - c.margin) / (1 - 2 * c.margin); }

bool InsideRoundedSquare(float u, float v) {
    if (u < 0 || u > 1 || v < 0 || v > 1) return false;
    float dx = std::max({kCorner - u, u - (1 - kCorner), 0.0f});
    float dy = std::max({kCorner - v, v - (1 - kCorner), 0.0f});
    return dx * dx + dy * dy <= kCorner * kCorner;
}

// Fills one triangle, nearer samples winning; positions are in canvas pixels, z grows toward the eye.
void FillTriangle(Canvas& c, const Vector3 p[3], Color shade) {
    float minX = std::floor(std::min({p[0].x, p[1].x, p[2].x})), maxX = std::ceil(std::max({p[0].x, p[1].x, p[2].x}));
    float minY = std::floor(std::min({p[0].y, p[1].y, p[2].y})), maxY = std::ceil(std::max({p[0].y, p[1].y, p[2].y}));
    float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::abs(area) < 1e-6f) return;
    for (int y = std::max(0, static_cast<int>(minY)); y < std::min(c.side, static_cast<int>(maxY) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(minX)); x < std::min(c.side, static_cast<int>(maxX) + 1); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
            float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
            float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
            float& d = c.depth[static_cast<size_t>(y) * c.side + x];
            if (z <= d) continue;
            d = z;
            c.at(x, y) = shade;
        }
}

// The gliding drake seen from ahead and a little below, flying up and to the right.
void DrawDuck(Canvas& c) {
    auto mesh = AnimalArt::Bird("Duck", "glide", 0);
    const Quaternion view = Quaternion::AngleAxis(14, Vector3::forward()) *
                            Quaternion::AngleAxis(28, Vector3::right()) * Quaternion::AngleAxis(70, Vector3::up());
    std::vector<Vector3> placed;
    placed.reserve(mesh->vertices.size());
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Mesh::Vertex& vx : mesh->vertices) {
        Vector3 p = view * vx.position;
        placed.push_back(p);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Fit the bird's wider extent to 70% of the square, centred a little above the middle.
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    const float scale = 0.70f * (1 - 2 * c.margin) * c.side / extent;
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 light = Vector3{0.45f, 0.75f, 0.5f}.normalized();
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        Vector3 screen[3];
        Color sum{0, 0, 0, 0};
        Vector3 normal;
        for (int k = 0; k < 3; ++k) {
            const uint32_t index = mesh->indices[i + k];
            const Vector3 p = placed[index] - centre;
            screen[k] = {c.side * 0.5f + p.x * scale, c.side * 0.44f - p.y * scale, p.z};
            const Color& vc = mesh->vertices[index].color;
            sum = {sum.r + vc.r / 3, sum.g + vc.g / 3, sum.b + vc.b / 3, 1};
            normal = normal + view * mesh->vertices[index].normal;
        }
        float lit = 0.45f + 0.55f * std::max(0.0f, Vector3::Dot(normal.normalized(), light));
        FillTriangle(c, screen, {sum.r * lit, sum.g * lit, sum.b * lit, 1});
    }
}

// A dark rim round the bird, `radius` samples wide, keeps it apart from the sky at the smallest sizes.
void OutlineDuck(Canvas& c, int radius) {
    const int n = c.side;
    auto index = [n](int x, int y) { return static_cast<size_t>(y) * n + x; };
    auto covered = [&](size_t i) { return c.depth[i] > -std::numeric_limits<float>::infinity(); };
    // Two passes of a square window, each a running sum along one axis.
    std::vector<int> across(c.color.size()), near(c.color.size());
    for (int y = 0; y < n; ++y) {
        std::vector<int> sum(n + 1, 0);
        for (int x = 0; x < n; ++x) sum[x + 1] = sum[x] + (covered(index(x, y)) ? 1 : 0);
        for (int x = 0; x < n; ++x)
            across[index(x, y)] = sum[std::min(n, x + radius + 1)] - sum[std::max(0, x - radius)];
    }
    for (int x = 0; x < n; ++x) {
        std::vector<int> sum(n + 1, 0);
        for (int y = 0; y < n; ++y) sum[y + 1] = sum[y] + (across[index(x, y)] > 0 ? 1 : 0);
        for (int y = 0; y < n; ++y) near[index(x, y)] = sum[std::min(n, y + radius + 1)] - sum[std::max(0, y - radius)];
    }
    const Color rim{0.05f, 0.06f, 0.08f};
    for (size_t i = 0; i < c.color.size(); ++i)
        if (near[i] > 0 && !covered(i)) c.color[i] = Mix(c.color[i], rim, 0.8f);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

std::vector<uint8_t> IconPainter::Paint(int size) {
    assert(size >= 8 && size <= 1024);
    Canvas c;
    c.side = size * kSamples;
    // A clear border of a sixteenth of the side, as the theme's icons leave, in whole pixels so
    // the square's straight edges stay sharp.
    c.margin = static_cast<float>(std::max(1, size / 16)) / size;
    c.color.resize(static_cast<size_t>(c.side) * c.side);
    c.depth.assign(c.color.size(), -std::numeric_limits<float>::infinity());
    for (int y = 0; y < c.side; ++y)
        for (int x = 0; x < c.side; ++x) {
            float u = Local(c, (x + 0.5f) / c.side), v = Local(c, (y + 0.5f) / c.side);
            if (!InsideRoundedSquare(u, v)) c.at(x, y) = Color::clear();
            else
                c.at(x, y) = InReed(u, v) ? Color{0.05f, 0.09f, 0.06f} : Backdrop(u, v);
        }
    DrawDuck(c);
    OutlineDuck(c, std::max(kSamples / 2, c.side / 160));
    // The duck may reach past the rounded corners; the outline stays the icon's.
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    int cx = x * kSamples + sx, cy = y * kSamples + sy;
                    if (!InsideRoundedSquare(Local(c, (cx + 0.5f) / c.side), Local(c, (cy + 0.5f) / c.side))) continue;
                    const Color& s = c.at(cx, cy);
                    r += s.r, g += s.g, b += s.b, a += 1;
                }
            uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            // Colour is the mean of the covered samples (straight alpha); coverage is the alpha.
            out[0] = Byte(a > 0 ? r / a : 0), out[1] = Byte(a > 0 ? g / a : 0), out[2] = Byte(a > 0 ? b / a : 0);
            out[3] = Byte(a / (kSamples * kSamples));
        }
    return rgba;
}

}  // namespace rw
