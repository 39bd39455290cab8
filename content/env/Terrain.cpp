/*
 * Turns an environment's description into a grid of ground heights, then answers height queries
 * and builds meshes from that grid. The constructor does the costly work: it samples shapeHeight()
 * at each grid point, or copies the samples of the last build, and then marks which 2 x 2 blocks
 * are coarse. After that the const methods only read. HeightAt() and BuildMesh() both take their
 * triangles from cellTriangles(), which is what keeps queries and drawn ground in agreement; a
 * change to the triangulation belongs there. Roads and collision build on those two in turn.
 */
#include "content/env/Terrain.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace rw {

namespace {
// Mixes a lattice point and seed into a repeatable value in [0, 1], both ends included. The
// arithmetic is unsigned so that it may wrap; negative coordinates convert to unsigned first.
float Hash(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// Past 2^24 a float has no fraction left, and past int range floor() cannot be converted: far and
// non-finite positions read the noise of the rim.
float Bounded(float v) {
    constexpr float kFar = 16777216.0f;
    return std::isnan(v) ? 0.0f : std::clamp(v, -kFar, kFar);
}

// Blends the hashes of the four lattice points around (x, z). The bound on the inputs also leaves
// room for xi + 1 and zi + 1 to stay within int.
float ValueNoise(float x, float z, uint32_t seed) {
    x = Bounded(x);
    z = Bounded(z);
    int xi = static_cast<int>(std::floor(x)), zi = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(xi), fz = z - static_cast<float>(zi);
    // Eases the fraction so the slope is zero at each lattice line; plain linear weights would
    // leave visible creases there.
    fx = fx * fx * (3 - 2 * fx);
    fz = fz * fz * (3 - 2 * fz);
    float a = Hash(xi, zi, seed), b = Hash(xi + 1, zi, seed), c = Hash(xi, zi + 1, seed),
          d = Hash(xi + 1, zi + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

// Sums four octaves, each half as strong and about twice as fine as the one before. The seed shift
// gives each octave its own values, and the factor 2.03 keeps their lattices from lining up as an
// exact 2 would.
float Fbm(float x, float z, uint32_t seed) {
    float sum = 0, amp = 0.5f, freq = 1;
    for (int o = 0; o < 4; ++o) {
        sum += amp * ValueNoise(x * freq, z * freq, seed + static_cast<uint32_t>(o) * 101u);
        amp *= 0.5f;
        freq *= 2.03f;
    }
    // The amplitudes add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so this brings the result
    // back to [0, 1].
    return sum / 0.9375f;
}

// The edges may be given in falling order, which several callers use: SmoothStep(0.35, 0.2, x) is
// 0 from 0.35 up and 1 from 0.2 down. They must differ, since equal edges divide by zero.
float SmoothStep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A segment of zero length counts as the point a, which avoids dividing by zero when a path
// repeats a point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = ab.sqrMagnitude() > 0 ? std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
    return (p - (a + ab * t)).magnitude();
}

Vector2 NearestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = ab.sqrMagnitude() > 0 ? std::clamp(Vector2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0;
    return a + ab * t;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

constexpr float kRoadShoulder = 6;  // metres over which the levelled ground blends into the hills
}  // namespace

Terrain::Terrain(const EnvironmentData& d)
    : t_(d.terrain), water_(d.water), roads_(d.roads), seed_(d.seed), size_(d.terrain.size), n_(d.terrain.resolution) {
    // The levels of one environment raise the same ground; its noise is the dearest part of a build.
    struct Last {
        EnvironmentData::Terrain terrain;
        EnvironmentData::Water water;
        std::vector<EnvironmentData::Road> roads;
        uint32_t seed = 0;
        std::vector<float> heights;
    };
    // One cached build, shared by all threads. The lock is held through the sampling too, so a
    // second thread wanting the same ground waits and then copies it instead of computing it
    // again.
    static std::mutex mutex;
    static Last last;
    {
        std::lock_guard lock(mutex);
        // Everything shapeHeight() and gridPoint() read must be compared here, or a changed
        // environment would get stale heights. Size and resolution are covered by the terrain
        // comparison. Empty heights mean nothing has been cached yet.
        if (!last.heights.empty() && last.terrain == t_ && last.water == water_ && last.roads == roads_ &&
            last.seed == seed_) {
            heights_ = last.heights;
        } else {
            heights_.resize(static_cast<size_t>((n_ + 1) * (n_ + 1)));
            for (int j = 0; j <= n_; ++j)
                for (int i = 0; i <= n_; ++i) {
                    Vector3 p = gridPoint(i, j);
                    // Row by row along x, n_ + 1 samples to a row; every reader of heights_ uses
                    // this same index.
                    heights_[static_cast<size_t>(j * (n_ + 1) + i)] = shapeHeight(p.x, p.z);
                }
            last = {t_, water_, roads_, seed_, heights_};
        }
    }
    // With an odd n_ the last row and column of cells belong to no block and stay fine: n_ = 5
    // gives 2 blocks over cells 0 to 3, leaving cell 4.
    blocks_ = n_ / 2;
    coarse_.assign(static_cast<size_t>(blocks_ * blocks_), 0);
    const float cell = size_ / static_cast<float>(n_);
    for (int bj = 0; bj < blocks_; ++bj)
        for (int bi = 0; bi < blocks_; ++bi) {
            Vector3 c = gridPoint(2 * bi + 1, 2 * bj + 1);
            // Square distance from the middle, 0 at the centre and 1 at the edge, as
            // naturalHeight() measures the rim. A block reaches one cell out from its centre,
            // which is 2 * cell / size_ in this measure, so the test below holds for its inner
            // side as well.
            float r = std::max(std::fabs(c.x), std::fabs(c.z)) / (size_ * 0.5f);
            // Out on the rim, and well clear of the water, whose shore and bed want every sample.
            bool coarse = r - 2 * cell / size_ > t_.rimStart && WaterDistance(c.x, c.z) > water_.shore * 3 + 2 * cell;
            coarse_[static_cast<size_t>(bj * blocks_ + bi)] = coarse ? 1 : 0;
        }
}

// The range check matters to cellTriangles(), which asks about a block past the last one for the
// final cells of an odd grid.
bool Terrain::CoarseBlock(int bi, int bj) const {
    if (bi < 0 || bj < 0 || bi >= blocks_ || bj >= blocks_) return false;
    return coarse_[static_cast<size_t>(bj * blocks_ + bi)] != 0;
}

void Terrain::blockTriangles(int bi, int bj, GridTriangles& out) const {
    const int i0 = 2 * bi, j0 = 2 * bj;
    // Around the block in the cells' winding; an edge's midpoint joins in where the cells beside
    // are fine, so their extra grid point has a vertex on this side too.
    auto fineBeside = [&](int di, int dj) {
        const int ni = bi + di, nj = bj + dj;
        if (ni < 0 || nj < 0 || 2 * ni >= n_ || 2 * nj >= n_) return false;  // the grid's edge
        return !CoarseBlock(ni, nj);  // an odd grid's last cells lie past the last block: fine
    };
    // Two coarse neighbours each see the other as not fine, so neither adds a midpoint and their
    // shared side stays one straight edge.
    const bool west = fineBeside(-1, 0), north = fineBeside(0, 1), east = fineBeside(1, 0), south = fineBeside(0, -1);
    if (!west && !north && !east && !south) {
        out.push_back({{{i0, j0}, {i0, j0 + 2}, {i0 + 2, j0}}});
        out.push_back({{{i0 + 2, j0}, {i0, j0 + 2}, {i0 + 2, j0 + 2}}});
        return;
    }
    // Four corners and up to four midpoints, hence 8. The fan below makes one triangle per loop
    // point: a block with only its west side fine has 5 points and 5 triangles, which also fits
    // the capacity of GridTriangles.
    std::array<int, 2> loop[8];
    int k = 0;
    loop[k++] = {i0, j0};
    if (west) loop[k++] = {i0, j0 + 1};
    loop[k++] = {i0, j0 + 2};
    if (north) loop[k++] = {i0 + 1, j0 + 2};
    loop[k++] = {i0 + 2, j0 + 2};
    if (east) loop[k++] = {i0 + 2, j0 + 1};
    loop[k++] = {i0 + 2, j0};
    if (south) loop[k++] = {i0 + 1, j0};
    const std::array<int, 2> centre{i0 + 1, j0 + 1};
    for (int e = 0; e < k; ++e) out.push_back({{centre, loop[e], loop[(e + 1) % k]}});
}

// For a coarse block this returns the triangles of the whole block, whichever of its four cells is
// asked for. A caller that walks over cells must therefore skip the repeats.
Terrain::GridTriangles Terrain::cellTriangles(int i, int j) const {
    GridTriangles out;
    if (CoarseBlock(i / 2, j / 2)) {
        blockTriangles(i / 2, j / 2, out);
        return out;
    }
    out.push_back({{{i, j}, {i, j + 1}, {i + 1, j}}});
    out.push_back({{{i + 1, j}, {i, j + 1}, {i + 1, j + 1}}});
    return out;
}

// Index 0 lies at -size_ / 2 and index n_ at +size_ / 2. The height is left at 0 for the caller to
// fill in.
Vector3 Terrain::gridPoint(int i, int j) const {
    float step = size_ / static_cast<float>(n_);
    return {-size_ * 0.5f + static_cast<float>(i) * step, 0, -size_ * 0.5f + static_cast<float>(j) * step};
}

float Terrain::WaterDistance(float x, float z) const {
    if (water_.river) {
        // With fewer than two path points this stays huge, so the whole land counts as far from
        // water.
        float best = 1e30f;
        for (size_t k = 0; k + 1 < water_.path.size(); ++k)
            best = std::min(best, SegmentDistance({x, z}, water_.path[k], water_.path[k + 1]));
        return best - water_.width * 0.5f;
    }
    // The lake is an ellipse scaled to a unit circle; center.y and radius.y run along world z.
    float dx = (x - water_.center.x) / water_.radius.x, dz = (z - water_.center.y) / water_.radius.y;
    float angle = std::atan2(dz, dx);
    // Whole multiples of the angle make the outline meet itself where atan2 jumps from pi to -pi.
    // The two sines together stay within 1, so the radius varies by at most the wobble fraction.
    float wobble = 1 + water_.wobble * (0.6f * std::sin(3 * angle + static_cast<float>(seed_ % 7)) +
                                        0.4f * std::sin(5 * angle + static_cast<float>(seed_ % 11)));
    float q = std::sqrt(dx * dx + dz * dz) / wobble;
    // Scaling by the smaller radius understates distance along the longer axis: with radii 40 and
    // 20 and no wobble, a point at q = 1.1 gives 2 m, though along the long axis it is 4 m out.
    return (q - 1) * std::min(water_.radius.x, water_.radius.y);
}

// The half width is taken off before the minimum, because a wide road's edge can be nearer than
// that of a narrow road whose centreline is closer.
float Terrain::RoadDistance(float x, float z) const {
    float best = 1e30f;
    for (const auto& road : roads_)
        for (size_t k = 0; k + 1 < road.path.size(); ++k)
            best = std::min(best, SegmentDistance({x, z}, road.path[k], road.path[k + 1]) - road.width * 0.5f);
    return best;
}

// Level across the road, following the land along it, so a car on it sits square.
float Terrain::shapeHeight(float x, float z) const {
    float h = naturalHeight(x, z);
    for (const auto& road : roads_) {
        float best = 1e30f;
        Vector2 centre;
        for (size_t k = 0; k + 1 < road.path.size(); ++k) {
            Vector2 c = NearestOnSegment({x, z}, road.path[k], road.path[k + 1]);
            float d = (Vector2{x, z} - c).magnitude();
            if (d < best) best = d, centre = c;
        }
        // Falling edges: a road 4 m wide is fully level up to 3 m from its centreline and has no
        // effect from 8 m on.
        float level = SmoothStep(road.width * 0.5f + kRoadShoulder, road.width * 0.5f + 1, best);
        // The target is the natural height at the centreline, not the height already levelled by
        // earlier roads. Where two roads cross at full level, the later one in the list decides.
        if (level > 0) h += (naturalHeight(centre.x, centre.y) - h) * level;
    }
    return h;
}

float Terrain::naturalHeight(float x, float z) const {
    const float level = water_.level;
    // Noise in [0, 1] less 0.35 lets hills range from 0.35 of hillHeight below the base to 0.65
    // above it.
    float land = level + t_.baseHeight + t_.hillHeight * (Fbm(x / t_.hillScale, z / t_.hillScale, seed_) - 0.35f);
    float r = std::max(std::fabs(x), std::fabs(z)) / (size_ * 0.5f);
    land += t_.rimHeight * SmoothStep(t_.rimStart, 1.0f, r) * (0.6f + 0.4f * Fbm(x / 25, z / 25, seed_ + 7));
    float d = WaterDistance(x, z);
    // Flatten the bank so the shore reads as a beach, then drop into the bed.
    float bank = SmoothStep(0, water_.shore * 2.5f, d);
    // Land is held at least 0.35 above the water level, so hollows away from the water do not
    // flood. The bank factor scales only what rises above that floor: ground 4.35 above the level
    // becomes 2.35 at a factor of 0.5.
    land = level + 0.35f + (std::max(land, level + 0.35f) - level - 0.35f) * bank;
    float bed = level - water_.depth * SmoothStep(0, water_.shore * 1.5f, -d);
    // Joins bed and land across half a shore width on either side of the edge. At d = 0 the bed is
    // at the level and the land 0.35 above it, so the ground there is 0.175 above the water.
    float t = SmoothStep(-water_.shore * 0.5f, water_.shore * 0.5f, d);
    return bed + (land - bed) * t;
}

float Terrain::HeightAt(float x, float z) const {
    float step = size_ / static_cast<float>(n_);
    // Bounded() first: clamp passes a NaN through, and a NaN cell index is undefined behaviour.
    float fx = std::clamp((Bounded(x) + size_ * 0.5f) / step, 0.0f, static_cast<float>(n_) - 1e-3f);
    float fz = std::clamp((Bounded(z) + size_ * 0.5f) / step, 0.0f, static_cast<float>(n_) - 1e-3f);
    int i = static_cast<int>(fx), j = static_cast<int>(fz);
    auto h = [&](int a, int b) { return heights_[static_cast<size_t>(b * (n_ + 1) + a)]; };
    // On the drawn triangle under the point, so objects sit exactly on the drawn ground.
    const GridTriangles tris = cellTriangles(i, j);
    // Taking the best triangle, rather than testing for one that contains the point, means
    // rounding on a shared edge cannot leave the point without a height. At (0.25, 0.25) in a fine
    // cell the first triangle has weights 0.5, 0.25, 0.25, while the second has a lowest weight of
    // -0.5 and loses.
    float best = -1e30f, value = h(i, j);
    for (const GridTriangle& t : tris) {
        // Barycentric weights in grid units; the triangle with the least negative weight holds the point.
        auto gx = [&](int v) { return static_cast<float>(t[static_cast<size_t>(v)][0]); };
        auto gz = [&](int v) { return static_cast<float>(t[static_cast<size_t>(v)][1]); };
        float d = (gz(1) - gz(2)) * (gx(0) - gx(2)) + (gx(2) - gx(1)) * (gz(0) - gz(2));
        float w0 = ((gz(1) - gz(2)) * (fx - gx(2)) + (gx(2) - gx(1)) * (fz - gz(2))) / d;
        float w1 = ((gz(2) - gz(0)) * (fx - gx(2)) + (gx(0) - gx(2)) * (fz - gz(2))) / d;
        float w2 = 1 - w0 - w1;
        float worst = std::min({w0, w1, w2});
        if (worst > best) {
            best = worst;
            value = w0 * h(t[0][0], t[0][1]) + w1 * h(t[1][0], t[1][1]) + w2 * h(t[2][0], t[2][1]);
        }
    }
    return value;
}

// Compares heights one cell away on each side, so features narrower than that are smoothed. Near
// the border the outer sample repeats the edge height, which makes the slope read lower.
float Terrain::SlopeAt(float x, float z) const {
    const float e = size_ / static_cast<float>(n_);
    float gx = (HeightAt(x + e, z) - HeightAt(x - e, z)) / (2 * e);
    float gz = (HeightAt(x, z + e) - HeightAt(x, z - e)) / (2 * e);
    return std::atan(std::sqrt(gx * gx + gz * gz)) * kRad2Deg;
}

std::shared_ptr<Mesh> Terrain::BuildMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Terrain";
    const Color sand{0.78f, 0.72f, 0.52f}, mud{0.42f, 0.4f, 0.3f}, grass{0.36f, 0.52f, 0.2f},
        meadow{0.5f, 0.58f, 0.25f}, forest{0.24f, 0.4f, 0.16f}, dirt{0.45f, 0.38f, 0.27f}, rock{0.5f, 0.49f, 0.46f};
    const int row = n_ + 1;
    // Each grid point gets a vertex, even the centre of a coarse block that no triangle uses, so
    // that an index follows directly from (i, j).
    mesh->vertices.resize(static_cast<size_t>(row * row));
    const float step = size_ / static_cast<float>(n_);
    for (int j = 0; j <= n_; ++j)
        for (int i = 0; i <= n_; ++i) {
            auto h = [&](int a, int b) {
                a = std::clamp(a, 0, n_);
                b = std::clamp(b, 0, n_);
                return heights_[static_cast<size_t>(b * row + a)];
            };
            Vector3 p = gridPoint(i, j);
            p.y = h(i, j);
            // The cross product of the two central differences, without dividing by the spacing.
            // At the border the clamped neighbour is the point itself, which tilts the normal a
            // little towards upright.
            Vector3 n = Vector3{h(i - 1, j) - h(i + 1, j), 2 * step, h(i, j - 1) - h(i, j + 1)}.normalized();
            float above = p.y - water_.level;
            float slope = std::acos(std::clamp(n.y, -1.0f, 1.0f)) * kRad2Deg;
            float patch = Fbm(p.x / 18, p.z / 18, seed_ + 3);
            // The order of the mixes sets priority: slope colours cover the vegetation, sand
            // covers both near the water, and mud covers all below it. At 0.7 under the level the
            // mud is at half strength.
            Color c = Mix(grass, meadow, SmoothStep(0.45f, 0.7f, patch));
            c = Mix(c, forest, SmoothStep(0.35f, 0.2f, patch));
            c = Mix(c, dirt, SmoothStep(18, 30, slope));
            c = Mix(c, rock, SmoothStep(30, 42, slope));
            c = Mix(sand, c, SmoothStep(0.5f, 1.2f, above));
            c = Mix(mud, c, SmoothStep(-1.5f, 0.1f, above));
            mesh->vertices[static_cast<size_t>(j * row + i)] = {p, n, c};
        }
    for (int j = 0; j < n_; ++j)
        for (int i = 0; i < n_; ++i) {
            // A coarse block is emitted once, from its first cell.
            if (CoarseBlock(i / 2, j / 2) && (i % 2 != 0 || j % 2 != 0)) continue;
            for (const GridTriangle& t : cellTriangles(i, j))
                for (const auto& v : t) mesh->indices.push_back(static_cast<uint32_t>(v[1] * row + v[0]));
        }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Terrain::BuildWaterMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Water";
    const int row = n_ + 1;
    auto h = [&](int a, int b) { return heights_[static_cast<size_t>(b * row + a)]; };
    // Only cells that reach under the surface (with a margin so the edge tucks under the bank).
    std::vector<int> vertexOf(static_cast<size_t>(row * row), -1);
    auto vertex = [&](int i, int j) {
        int& slot = vertexOf[static_cast<size_t>(j * row + i)];
        if (slot < 0) {
            slot = static_cast<int>(mesh->vertices.size());
            Vector3 p = gridPoint(i, j);
            p.y = water_.level;
            float depth = water_.level - h(i, j);
            // Alpha is 0.5 at a depth of 0.75 and reaches 0 at 1.5. Points on the bank have
            // negative depth and clamp to 1.
            mesh->vertices.push_back({p, Vector3::up(), Color{1, 1, 1, std::clamp(1 - depth / 1.5f, 0.0f, 1.0f)}});
        }
        return static_cast<uint32_t>(slot);
    };
    for (int j = 0; j < n_; ++j)
        for (int i = 0; i < n_; ++i) {
            float lowest = std::min({h(i, j), h(i + 1, j), h(i, j + 1), h(i + 1, j + 1)});
            if (lowest > water_.level + 0.05f) continue;
            uint32_t a = vertex(i, j), b = vertex(i, j + 1), c = vertex(i + 1, j), d = vertex(i + 1, j + 1);
            mesh->indices.insert(mesh->indices.end(), {a, b, c, c, b, d});
        }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Terrain::BuildRoadMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Road";
    const Color dirt{0.5f, 0.42f, 0.3f}, rut{0.4f, 0.33f, 0.24f};
    constexpr float kStep = 1.5f, kLift = 0.07f;
    for (const auto& road : roads_) {
        // Five across: the edges, the two wheel ruts and the crown between them.
        const float across[] = {-0.5f, -0.25f, 0, 0.25f, 0.5f};
        const Color colour[] = {dirt, rut, dirt, rut, dirt};
        for (size_t k = 0; k + 1 < road.path.size(); ++k) {
            Vector2 a = road.path[k], b = road.path[k + 1];
            Vector2 along = (b - a).normalized(), side{along.y, -along.x};
            // Rounded down but at least one, so a 10 m segment gets 6 steps of about 1.67 m and a
            // very short one is still drawn.
            const int steps = std::max(1, static_cast<int>((b - a).magnitude() / kStep));
            // Each path segment starts its own vertices, so the index arithmetic below stays
            // within one segment.
            const auto first = static_cast<uint32_t>(mesh->vertices.size());
            for (int s = 0; s <= steps; ++s) {
                Vector2 c = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
                for (int v = 0; v < 5; ++v) {
                    Vector2 q = c + side * (across[v] * road.width);
                    // Height is sampled at each of the five points rather than once at the centre,
                    // so the ribbon also follows any tilt across the road.
                    mesh->vertices.push_back({{q.x, HeightAt(q.x, q.y) + kLift, q.y}, Vector3::up(), colour[v]});
                }
            }
            for (int s = 0; s < steps; ++s)
                for (uint32_t v = 0; v < 4; ++v) {
                    uint32_t p = first + static_cast<uint32_t>(s) * 5 + v, q = p + 5;
                    // The next row lies 5 vertices on. The winding matches the ground's, with the
                    // direction of travel in place of z and side in place of x.
                    mesh->indices.insert(mesh->indices.end(), {p, q, p + 1, p + 1, q, q + 1});
                }
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<TriangleMesh> Terrain::BuildCollisionMesh() const { return CollisionMeshOf(*BuildMesh()); }

// Positions keep their order, unused ones included, so the drawn indices can be copied unchanged.
std::shared_ptr<TriangleMesh> Terrain::CollisionMeshOf(const Mesh& drawn) {
    auto tm = std::make_shared<TriangleMesh>();
    tm->vertices.reserve(drawn.vertices.size());
    for (const auto& v : drawn.vertices) tm->vertices.push_back(v.position);
    tm->indices = drawn.indices;
    return tm;
}

}  // namespace rw
