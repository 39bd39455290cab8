/*
 * Turns walkable ground and solid obstacles into a tiled Detour navigation mesh and answers point
 * and path queries on it. Geometry is sorted into square XZ tiles, worker threads run each tile
 * through the Recast stages, and one thread then joins the finished tiles into a mesh. Bake looks
 * in a small shared list of earlier results first, and a bake still running counts as a result to
 * wait for, so BakeAhead can start the work early. The list's mutex is held for bookkeeping and
 * not during a bake or a wait. Queries first snap points to polygons, then find a corridor of
 * polygons, and finally pull it straight into corners.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <mutex>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>

#include "engine/core/Log.h"

// Polygon references leave this class as plain `unsigned`, and findCorridor hands an `unsigned`
// array straight to Detour. With 64-bit references that array would have the wrong element size.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned), "Detour built with 32-bit polygon references expected");

namespace rw {
namespace {

// Detour's own limit per polygon; dtCreateNavMeshData refuses more.
constexpr int kMaxVertsPerPoly = 6;
// Size of the search's node pool. When a search uses it up, Detour returns the best corridor so
// far, which findCorridor reports as Partial.
constexpr int kMaxQueryNodes = 8192;
// Set on walkable polygons by bakeTile and required by the query filter made in the constructor;
// the two must agree or no polygon is found.
constexpr unsigned short kWalkFlag = 1;

// Holds a share of the mesh, so the active one lives until SetActive replaces it. A function
// static is built on first use, whatever the order of start-up.
std::shared_ptr<NavMesh>& activeMesh() {
    static std::shared_ptr<NavMesh> mesh;
    return mesh;
}

// Atomic because meshes may be constructed on several baking threads at once.
std::atomic<uint64_t> nextSerial{1};

// Recast's intermediate products for one tile, released whatever way the bake of the tile ends.
struct TileWork {
    // Each stage may return early with later members still null; the Recast free functions accept
    // null.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~TileWork() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Has no destructor: `data` is a Detour allocation that bakeNew must either hand to the mesh or
// free.
struct TileResult {
    unsigned char* data = nullptr;  // null: the tile has nothing walkable
    int size = 0;
    bool failed = false;
    std::string problem;
};

// Ground triangles and solids whose XZ bounds touch each tile, so a tile only rasterises what can
// reach it.
struct TileBuckets {
    // Tile (x, z) is at index z * tilesX + x. `ground` holds triangle numbers and `solids` holds
    // indices into NavGeometry::solids().
    int tilesX = 0, tilesZ = 0;
    std::vector<std::vector<int>> ground;
    std::vector<std::vector<int>> solids;
};

// Bounds are widened by `border`, in metres, before they are turned into tiles, because each tile
// is baked with a margin. With 32 m tiles and a 2 m border, a triangle spanning x 30 to 31 from
// the origin covers 28 to 33, and so goes into tiles 0 and 1.
TileBuckets bucketTriangles(const NavGeometry& g, const float* origin, float tileWorld, float border) {
    TileBuckets b;
    const Vector3 lo = g.boundsMin(), hi = g.boundsMax();
    // At least one tile, even when the ground has no extent along an axis. Rounding up keeps the
    // far edge covered: 100 m in 32 m tiles gives 4.
    b.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    b.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
    b.ground.resize(static_cast<size_t>(b.tilesX) * b.tilesZ);
    b.solids.resize(b.ground.size());
    auto forTiles = [&](float minX, float maxX, float minZ, float maxZ, auto&& fn) {
        auto cell = [&](float w, float o, int n) {
            // Clamped because the widened bounds reach outside the grid, and a point exactly on
            // the far edge would land one past the end: 64 m in two 32 m tiles gives 2, held to 1.
            return std::clamp(static_cast<int>(std::floor((w - o) / tileWorld)), 0, n - 1);
        };
        const int x0 = cell(minX - border, origin[0], b.tilesX), x1 = cell(maxX + border, origin[0], b.tilesX);
        const int z0 = cell(minZ - border, origin[2], b.tilesZ), z1 = cell(maxZ + border, origin[2], b.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) fn(static_cast<size_t>(z) * b.tilesX + x);
    };
    const auto& v = g.vertexData();
    const auto& idx = g.indexData();
    const auto& ground = g.groundFlags();
    for (int t = 0; t < g.triangleCount(); ++t) {
        // Obstacle triangles are left to the solids loop below, which files an obstacle as a
        // whole.
        if (!ground[t]) continue;
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* p = &v[static_cast<size_t>(idx[t * 3 + k]) * 3];
            minX = std::min(minX, p[0]), maxX = std::max(maxX, p[0]);
            minZ = std::min(minZ, p[2]), maxZ = std::max(maxZ, p[2]);
        }
        forTiles(minX, maxX, minZ, maxZ, [&](size_t tile) { b.ground[tile].push_back(t); });
    }
    const auto& solids = g.solids();
    for (int i = 0; i < static_cast<int>(solids.size()); ++i) {
        const NavGeometry::Solid& s = solids[i];
        forTiles(s.min.x, s.max.x, s.min.z, s.max.z, [&](size_t tile) { b.solids[tile].push_back(i); });
    }
    return b;
}

// Rasterises a solid on its own, then adds one span per column from its lowest to its highest
// surface: Recast rasterises surfaces, and a hollow inside a closed obstacle would read as ground.
bool addSolid(rcContext& ctx, const NavGeometry& g, const NavGeometry::Solid& solid, rcHeightfield& hf,
              int flagMergeThr) {
    // The solid's columns, cut to this tile's heightfield, border included.
    const int x0 = std::max(0, static_cast<int>(std::floor((solid.min.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((solid.min.z - hf.bmin[2]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((solid.max.x - hf.bmin[0]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((solid.max.z - hf.bmin[2]) / hf.cs)));
    // Buckets go by whole tiles, so a solid may miss the field altogether; that is success with
    // nothing to add.
    if (x0 > x1 || z0 > z1) return true;
    rcHeightfield* own = rcAllocHeightfield();
    if (!own) return false;
    // The private field starts on a whole column of `hf` and shares its base height and voxel
    // sizes, so its span heights can be copied unchanged and column x here is column x0 + x there.
    const float bmin[3] = {hf.bmin[0] + x0 * hf.cs, hf.bmin[1], hf.bmin[2] + z0 * hf.cs};
    const float bmax[3] = {hf.bmin[0] + (x1 + 1) * hf.cs, hf.bmax[1], hf.bmin[2] + (z1 + 1) * hf.cs};
    bool ok = rcCreateHeightfield(&ctx, *own, x1 - x0 + 1, z1 - z0 + 1, bmin, bmax, hf.cs, hf.ch);
    const auto& verts = g.vertexData();
    const std::vector<unsigned char> areas(static_cast<size_t>(solid.triangleCount), RC_NULL_AREA);
    ok = ok && rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3),
                                    &g.indexData()[static_cast<size_t>(solid.firstTriangle) * 3], areas.data(),
                                    solid.triangleCount, *own, flagMergeThr);
    for (int z = 0; ok && z < own->height; ++z)
        for (int x = 0; ok && x < own->width; ++x) {
            // A column's spans are linked from lowest to highest, so the first gives the bottom
            // and the last the top. Spans 2-3 and 10-11 become one span 2-11.
            const rcSpan* s = own->spans[x + z * own->width];
            if (!s) continue;
            const unsigned short lo = s->smin;
            while (s->next) s = s->next;
            ok = rcAddSpan(&ctx, hf, x0 + x, z0 + z, lo, s->smax, RC_NULL_AREA, flagMergeThr);
        }
    // Reached on failure too, since a failed step clears `ok` and ends the loops without
    // returning.
    rcFreeHeightField(own);
    return ok;
}

// Has three outcomes: `data` set, which the caller then owns; `data` null without `failed`, a tile
// with nothing to walk on; or `failed` with the stage and tile named in `problem`. Runs on several
// threads at once, so it only reads the geometry and the base config.
TileResult bakeTile(rcContext& ctx, const NavGeometry& g, const std::vector<int>& tris, const std::vector<int>& solids,
                    const rcConfig& base, int tx, int tz, const float* tileMin, const float* tileMax,
                    const NavBakeSettings& s) {
    TileResult r;
    if (tris.empty()) return r;  // solids alone have nothing to walk on
    auto fail = [&](const char* what) {
        r.failed = true;
        r.problem = std::string(what) + " failed on tile " + std::to_string(tx) + "," + std::to_string(tz);
        return r;
    };

    rcConfig cfg = base;
    rcVcopy(cfg.bmin, tileMin);
    rcVcopy(cfg.bmax, tileMax);
    // Bake a border around the tile so erosion and regions see the neighbours' obstacles.
    cfg.bmin[0] -= cfg.borderSize * cfg.cs;
    // Y keeps the full height range. The cell counts in `cfg` already include the border on both
    // sides, so they match these widened bounds.
    cfg.bmin[2] -= cfg.borderSize * cfg.cs;
    cfg.bmax[0] += cfg.borderSize * cfg.cs;
    cfg.bmax[2] += cfg.borderSize * cfg.cs;

    TileWork w;
    w.solid = rcAllocHeightfield();
    if (!w.solid || !rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");

    const auto& verts = g.vertexData();
    const auto& idx = g.indexData();
    // Slope is tested on the unit normal's Y part: a 45 degree limit gives 0.707, flat ground has
    // 1 and a wall has 0.
    const float minUp = std::cos(s.agentMaxSlope * kDeg2Rad);
    std::vector<int> tileIdx;
    std::vector<unsigned char> areas;
    tileIdx.reserve(tris.size() * 3);
    areas.reserve(tris.size());
    for (int t : tris) {
        const float* a = &verts[static_cast<size_t>(idx[t * 3]) * 3];
        const float* b = &verts[static_cast<size_t>(idx[t * 3 + 1]) * 3];
        const float* c = &verts[static_cast<size_t>(idx[t * 3 + 2]) * 3];
        // Steep or degenerate triangles keep this area and are still rasterised, so a steep bank
        // stays in the field as a surface that cannot be walked.
        unsigned char area = RC_NULL_AREA;
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        // Either winding counts as ground facing up.
        if (len > 0 && std::fabs(n[1]) / len >= minUp) area = RC_WALKABLE_AREA;
        // Indices still refer to the whole vertex array, which is why that array is passed on
        // uncut.
        tileIdx.insert(tileIdx.end(), {idx[t * 3], idx[t * 3 + 1], idx[t * 3 + 2]});
        areas.push_back(area);
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tileIdx.data(), areas.data(),
                              static_cast<int>(areas.size()), *w.solid, cfg.walkableClimb))
        return fail("rasterise");
    // Solids go into the same field as the ground, so ground inside an obstacle's span merges into
    // it and is no longer a surface.
    for (int i : solids)
        if (!addSolid(ctx, g, g.solids()[static_cast<size_t>(i)], *w.solid, cfg.walkableClimb))
            return fail("rasterise obstacle");

    // The order matters: this filter can make a span walkable when it is within climbing height of
    // a walkable one below it, while the next two only take walkability away, at ledges and under
    // low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);

    w.chf = rcAllocCompactHeightfield();
    if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf))
        return fail("compact heightfield");
    // Not needed once the compact form exists, so its memory is given back early. The pointer is
    // cleared to keep ~TileWork from freeing it again.
    rcFreeHeightField(w.solid);
    w.solid = nullptr;
    // Shrinks the walkable area by the agent's radius, so a path for the agent's centre keeps its
    // body clear of walls. This must come before the regions are cut.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf)) return fail("erosion");
    // rcBuildRegions grows its regions from this field and needs it built first.
    if (!rcBuildDistanceField(&ctx, *w.chf)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

    w.cset = rcAllocContourSet();
    if (!w.cset || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset))
        return fail("contours");
    // Everything was filtered or eroded away: an empty tile, not an error.
    if (w.cset->nconts == 0) return r;
    w.pmesh = rcAllocPolyMesh();
    if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) return fail("polygon mesh");
    w.dmesh = rcAllocPolyMeshDetail();
    if (!w.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh))
        return fail("detail mesh");
    // dtCreateNavMeshData refuses a mesh without polygons, so without this an empty tile would
    // fail the whole bake.
    if (w.pmesh->npolys == 0) return r;
    // Vertex indices are 16 bits wide and 0xffff is Recast's mark for none.
    if (w.pmesh->nverts >= 0xffff) return fail("vertex limit");

    // Recast leaves the flags for its caller to fill; at zero, the query filter would reject every
    // polygon.
    for (int i = 0; i < w.pmesh->npolys; ++i) w.pmesh->flags[i] = w.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // Only borrows the arrays of `w`; the tile data is a separate block that outlives them.
    dtNavMeshCreateParams p{};
    p.verts = w.pmesh->verts;
    p.vertCount = w.pmesh->nverts;
    p.polys = w.pmesh->polys;
    p.polyAreas = w.pmesh->areas;
    p.polyFlags = w.pmesh->flags;
    p.polyCount = w.pmesh->npolys;
    p.nvp = w.pmesh->nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    // In metres, unlike the voxel counts in `cfg`.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    p.tileX = tx;
    // Detour's tile Y is the row along world Z.
    p.tileY = tz;
    rcVcopy(p.bmin, w.pmesh->bmin);
    rcVcopy(p.bmax, w.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &r.data, &r.size)) return fail("tile data");
    return r;
}

// The fewest bits that can number v things: 1 gives 0, 5 gives 3 and 8 gives 3.
int bitsFor(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Fewer than two corners give 0.
float NavPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

NavMesh::NavMesh(const NavBakeSettings& settings)
    : settings_(settings), filter_(std::make_unique<dtQueryFilter>()), serial_(nextSerial++) {
    filter_->setIncludeFlags(kWalkFlag);
}

// The query points into the mesh, so it goes first. Freeing the mesh also frees the tile data it
// took over.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

namespace {
using BakeResult = std::shared_future<std::shared_ptr<NavMesh>>;
// Found again by comparing the whole geometry and settings, so it keeps its own copy of both.
struct KeptBake {
    NavGeometry geometry;
    NavBakeSettings settings;
    BakeResult mesh;  // ready, or still baking on some thread
};
// Newest first. Every environment's mesh stays, so going back to one does not bake again; a few
// megabytes each.
constexpr size_t kKeptBakes = 4;
// `lock` guards both lists.
struct Bakes {
    std::mutex lock;
    std::vector<KeptBake> kept;
    std::vector<std::future<void>> ahead;  // BakeAhead's threads
    // A bake still running at exit finishes first: it writes into this.
    ~Bakes() {
        for (auto& f : ahead)
            if (f.valid()) f.wait();
    }
};
Bakes& Kept() {
    static Bakes bakes;
    return bakes;
}
}  // namespace

// Callers with equal input share one mesh object. Null means the bake failed, and those who waited
// for it get null as well.
std::shared_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavBakeSettings& s) {
    Bakes& bakes = Kept();
    std::promise<std::shared_ptr<NavMesh>> made;
    BakeResult found;
    {
        std::lock_guard lock(bakes.lock);
        auto& kept = bakes.kept;
        for (size_t i = 0; i < kept.size() && !found.valid(); ++i)
            if (kept[i].settings == s && kept[i].geometry == geometry) {
                // Moves the hit to the front and shifts the newer ones back by one: A, B, C with a
                // hit on C becomes C, A, B.
                std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                            kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                found = kept.front().mesh;
            }
        if (!found.valid()) {
            // Entered under the same lock as the search, before baking starts; otherwise two
            // callers could both miss and bake the same ground twice. An entry dropped off the end
            // stays usable for those already holding its future.
            kept.insert(kept.begin(), KeptBake{geometry, s, made.get_future().share()});
            if (kept.size() > kKeptBakes) kept.resize(kKeptBakes);
        }
    }
    // A bake of this ground still running elsewhere is waited for, not repeated.
    if (found.valid()) return found.get();
    // Runs without the lock, so other bakes and lookups can go on meanwhile.
    std::shared_ptr<NavMesh> mesh = bakeNew(geometry, s);
    made.set_value(mesh);
    // A failure is not kept, so a later call tries again.
    if (!mesh) {
        std::lock_guard lock(bakes.lock);
        auto& kept = bakes.kept;
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const KeptBake& k) { return k.settings == s && k.geometry == geometry; }),
                   kept.end());
    }
    return mesh;
}

// `geometry` is called on the new thread, so it must not rely on the caller's thread or on data
// that may be gone by then. The result is dropped here; it reaches a later Bake through the kept
// list.
void NavMesh::BakeAhead(std::function<NavGeometry()> geometry, const NavBakeSettings& settings) {
    Bakes& bakes = Kept();
    std::lock_guard lock(bakes.lock);
    auto& ahead = bakes.ahead;
    // Only finished futures may be removed. Destroying a running one from std::async blocks until
    // it ends, and that thread needs the lock held here.
    ahead.erase(std::remove_if(ahead.begin(), ahead.end(),
                               [](const std::future<void>& f) {
                                   return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                               }),
                ahead.end());
    ahead.push_back(
        std::async(std::launch::async, [geometry = std::move(geometry), settings] { Bake(geometry(), settings); }));
}

// Takes the futures out under the lock but waits without it, because the running bakes need the
// lock to finish. Meshes still held elsewhere stay alive.
void NavMesh::ForgetBakes() {
    Bakes& bakes = Kept();
    std::vector<std::future<void>> running;
    {
        std::lock_guard lock(bakes.lock);
        running.swap(bakes.ahead);
    }
    for (auto& f : running) f.wait();
    std::lock_guard lock(bakes.lock);
    bakes.kept.clear();
}

// Logs the reason and returns null on failure. The asserts vanish in builds with NDEBUG, so
// callers must keep the settings in range.
std::shared_ptr<NavMesh> NavMesh::bakeNew(const NavGeometry& geometry, const NavBakeSettings& s) {
    assert(s.agentRadius > 0 && s.agentHeight > 0 && s.agentMaxClimb >= 0 && "NavMesh: agent sizes must be positive");
    assert(s.agentMaxSlope > 0 && s.agentMaxSlope < 90 && "NavMesh: slope must be within (0, 90) degrees");
    assert(s.cellSize > 0 && s.cellHeight > 0 && s.tileSize >= s.cellSize * 8 && "NavMesh: bad voxel or tile size");
    if (geometry.groundTriangleCount() == 0) {
        Log::Error("NavMesh: bake failed: no ground triangles");
        return nullptr;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
    // more able than the real one. With 0.2 m voxel height, 1.9 m tall becomes 10 and a 0.5 m
    // climb becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Square metres to cells: 2 square metres at 0.5 m cells is 8. Smaller isolated regions are
    // dropped.
    cfg.minRegionArea = static_cast<int>(s.minIslandArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = static_cast<int>(s.tileSize / cfg.cs);
    // Covers the erosion radius plus 3 spare cells. A radius of 2 gives a border of 5, so a
    // 33-cell tile is baked 43 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    // Heights between samples stay within two voxels of the ground; finer costs much bake time.
    cfg.detailSampleMaxError = cfg.ch * 2;

    const Vector3 lo = geometry.boundsMin(), hi = geometry.boundsMax();
    // The tile's real side, in whole cells: 10 m at 0.3 m cells is 33 cells, or 9.9 m. Use this
    // and not s.tileSize for placing tiles, or they would drift apart.
    const float tileWorld = cfg.tileSize * cfg.cs;
    const float origin[3] = {lo.x, lo.y, lo.z};
    const TileBuckets buckets = bucketTriangles(geometry, origin, tileWorld, cfg.borderSize * cfg.cs);
    const int tileCount = buckets.tilesX * buckets.tilesZ;

    // Owned from here on, so each early return below also frees the Detour objects.
    std::shared_ptr<NavMesh> nav(new NavMesh(s));
    nav->mesh_ = dtAllocNavMesh();
    nav->query_ = dtAllocNavMeshQuery();
    // Tile and polygon numbers share 22 bits of a 32-bit reference; Detour needs the other 10 for
    // its salt. 100 tiles take 7 bits, which gives 128 slots and leaves 15 bits, or 32768 polygons
    // a tile. At the cap of 14 bits there are 16384 slots.
    const int tileBits = std::min(bitsFor(static_cast<unsigned>(tileCount)), 14);
    dtNavMeshParams params{};
    rcVcopy(params.orig, origin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    if (!nav->mesh_ || !nav->query_ || dtStatusFailed(nav->mesh_->init(&params)) ||
        dtStatusFailed(nav->query_->init(nav->mesh_, kMaxQueryNodes))) {
        Log::Error("NavMesh: bake failed: could not set up the Detour mesh");
        return nullptr;
    }

    // Tiles are independent: workers take them by number and each writes only its own result slot.
    std::vector<TileResult> results(static_cast<size_t>(tileCount));
    std::atomic<int> nextTile{0};
    auto work = [&] {
        // One context per thread, with logging and timers off.
        rcContext ctx(false);
        for (int tile = nextTile++; tile < tileCount; tile = nextTile++) {
            // Undoes z * tilesX + x: with 5 columns, tile 7 is column 2, row 1.
            const int tx = tile % buckets.tilesX, tz = tile / buckets.tilesX;
            const float tmin[3] = {origin[0] + tx * tileWorld, lo.y, origin[2] + tz * tileWorld};
            const float tmax[3] = {origin[0] + (tx + 1) * tileWorld, hi.y, origin[2] + (tz + 1) * tileWorld};
            results[static_cast<size_t>(tile)] = bakeTile(ctx, geometry, buckets.ground[static_cast<size_t>(tile)],
                                                          buckets.solids[static_cast<size_t>(tile)], cfg, tx, tz, tmin,
                                                          tmax, s);
        }
    };
    // hardware_concurrency may return 0, which the clamp turns into 1.
    int threads = s.bakeThreads > 0 ? s.bakeThreads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, std::min(tileCount, 8));
    {
        // The calling thread works too, so one fewer is started. The jthreads join at the end of
        // this block, and only then are the results complete.
        std::vector<std::jthread> workers;
        for (int i = 1; i < threads; ++i) workers.emplace_back(work);
        work();
    }

    // Joined on one thread, in tile order, since addTile changes the mesh. After the first problem
    // the loop still runs on, to free the remaining tiles.
    std::string problem;
    for (int tile = 0; tile < tileCount; ++tile) {
        TileResult& t = results[static_cast<size_t>(tile)];
        if (t.failed && problem.empty()) problem = t.problem;
        if (!t.data) continue;
        if (!problem.empty()) {
            dtFree(t.data);  // the mesh owns only the tiles added to it
            continue;
        }
        // With DT_TILE_FREE_DATA the mesh takes over the data, but only if the call succeeds.
        if (dtStatusFailed(nav->mesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            problem = "could not add tile " + std::to_string(tile % buckets.tilesX) + "," +
                      std::to_string(tile / buckets.tilesX);
        }
    }
    if (!problem.empty()) {
        Log::Error("NavMesh: bake failed: " + problem);
        return nullptr;
    }
    // Catches the case where every tile was empty, which is no failure for a single tile.
    if (nav->polygonCount() == 0) {
        Log::Error("NavMesh: bake failed: nothing walkable (ground too steep, too small or covered)");
        return nullptr;
    }
    return nav;
}

void NavMesh::SetActive(std::shared_ptr<NavMesh> mesh) { activeMesh() = std::move(mesh); }

// Null when none is set. The pointer does not keep the mesh alive past the next SetActive.
NavMesh* NavMesh::Active() { return activeMesh().get(); }

int NavMesh::tileCount() const {
    int n = 0;
    // Through a const pointer, because Detour's non-const getTile is private.
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        // Slots are rounded up to a power of two and empty tiles are never added; a slot without a
        // header is unused.
        if (t && t->header) ++n;
    }
    return n;
}

int NavMesh::polygonCount() const {
    int n = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

// Searches a box reaching `extents` to each side of the point and returns 0 if it holds no polygon
// that passes the filter, leaving `nearest` untouched. Passing &position.x relies on x, y and z
// lying side by side as floats.
unsigned NavMesh::nearestPolygon(Vector3 position, Vector3 extents, Vector3* nearest) const {
    dtPolyRef ref = 0;
    float pt[3];
    // Finding nothing is a success to Detour, with a zero reference, so both are checked.
    if (dtStatusFailed(query_->findNearestPoly(&position.x, &extents.x, filter_.get(), &ref, pt)) || !ref) return 0;
    if (nearest) *nearest = {pt[0], pt[1], pt[2]};
    return ref;
}

// `polys` must have room for kMaxCorridor entries. On 0 the status is Invalid and `reached` is not
// written. The search uses the node pool of the mesh's one query object, so two threads must not
// search the same mesh at once.
int NavMesh::findCorridor(unsigned startRef, Vector3 from, Vector3 end, unsigned* polys, Vector3* reached,
                          NavPathStatus* status) const {
    *status = NavPathStatus::Invalid;
    Vector3 to;
    const dtPolyRef endRef = nearestPolygon(end, {kEndSearchExtent, kEndSearchExtent, kEndSearchExtent}, &to);
    if (!startRef || !endRef) return 0;
    int count = 0;
    const dtStatus st = query_->findPath(startRef, endRef, &from.x, &to.x, filter_.get(), polys, &count, kMaxCorridor);
    if (dtStatusFailed(st) || count == 0) return 0;
    *status = NavPathStatus::Complete;
    // Either the end cannot be reached or the corridor was cut short by a limit.
    if (polys[count - 1] != endRef) {
        // Walk as close to the end as the reachable part of the mesh allows.
        *status = NavPathStatus::Partial;
        // `to` lay on the end polygon, which is not in this corridor, so the goal is moved onto
        // the last polygon that is.
        query_->closestPointOnPoly(polys[count - 1], &end.x, &to.x, nullptr);
    }
    *reached = to;
    return count;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) const {
    Vector3 p;
    if (!nearestPolygon(position, {maxDistance, maxDistance, maxDistance}, &p)) return std::nullopt;
    // The search box reaches further at its corners than maxDistance: for 1 m, up to about 1.73 m.
    if (Vector3::Distance(p, position) > maxDistance) return std::nullopt;
    return p;
}

NavPath NavMesh::CalculatePath(Vector3 start, Vector3 end) const {
    NavPath path;
    Vector3 from, to;
    // A tight box, so that a start well off the mesh gives no path and does not snap to distant
    // ground.
    const Vector3 startExtents{settings_.agentRadius * 2, settings_.agentHeight, settings_.agentRadius * 2};
    const dtPolyRef startRef = nearestPolygon(start, startExtents, &from);
    dtPolyRef polys[kMaxCorridor];
    NavPathStatus status;
    const int count = findCorridor(startRef, from, end, polys, &to, &status);
    // Also covers a start that found no polygon, as findCorridor returns 0 for a zero reference.
    if (count == 0) return path;

    float straight[kMaxCorridor * 3];
    int corners = 0;
    if (dtStatusFailed(
            query_->findStraightPath(&from.x, &to.x, polys, count, straight, nullptr, nullptr, &corners, kMaxCorridor)))
        return path;
    // Set only once the corners exist, so a failure above never returns a path marked Complete or
    // Partial.
    path.status = status;
    path.corners.reserve(static_cast<size_t>(corners));
    for (int i = 0; i < corners; ++i)
        path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return path;
}

}  // namespace rw
