#pragma once
// A walkable mesh baked from ground and obstacle geometry, and path queries on it. Metres, degrees,
// Y up. One mesh at a time is the active one: a scene installs the mesh it bakes and agents find it
// there. Bake, BakeAhead and ForgetBakes may be called from any thread; the rest from the main
// thread only. Bake spreads its tiles over worker threads of its own and returns when they are done.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace rw {

struct NavBakeSettings {
    float agentRadius = 0.4f;     // metres kept clear of walls, obstacles and ledges
    float agentHeight = 1.8f;     // metres of headroom needed
    float agentMaxClimb = 0.4f;   // metres: highest step walked up or down
    float agentMaxSlope = 45.0f;  // degrees from horizontal, (0, 90)
    float cellSize = 0.2f;        // metres: horizontal voxel size; about half the radius
    float cellHeight = 0.05f;     // metres: vertical voxel size; the mesh surface keeps within two of
                                  // these of the ground
    float tileSize = 40.0f;       // metres per side of a baked tile
    float minIslandArea = 4.0f;   // square metres: smaller walkable islands are dropped
    int bakeThreads = 0;          // tiles baked in parallel; 0: one per core, at most 8
    bool operator==(const NavBakeSettings&) const = default;
};

enum class NavPathStatus {
    Complete,  // reaches the requested end (or the nearest mesh point to it)
    Partial,   // the end cannot be reached; the path ends at the nearest reachable point
    Invalid,   // no path: start or end not near the mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;  // start first, end last; empty when Invalid
    float Length() const;          // metres along the corners
};

class NavMesh {
public:
    // How far (metres, each axis) a query looks for the mesh around a path's end. The start must be
    // within twice the agent's radius across and its height up or down.
    static constexpr float kEndSearchExtent = 10.0f;
    // The most mesh polygons one path crosses; a longer way is cut short (a Partial path).
    static constexpr int kMaxCorridor = 1024;

    // Bakes the geometry. Returns null and logs a line when there is nothing walkable or Recast fails.
    // The same geometry and settings as one of the last few bakes hand back that mesh: the levels of
    // one environment share their ground, and a bake is the dearest part of a level's start.
    // A Bake of ground another thread is still baking waits for that bake instead of repeating it.
    static std::shared_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavBakeSettings& settings = {});
    // Bakes on a thread of its own and keeps the result, so that a Bake of the same ground later
    // (a level's start behind its loading screen) finds it made or waits for the rest of it.
    // `geometry` is called on that thread too.
    static void BakeAhead(std::function<NavGeometry()> geometry, const NavBakeSettings& settings = {});
    // Waits for BakeAhead's bakes, then drops the kept bakes, so the next Bake of any ground bakes
    // anew (a cold start's cost).
    static void ForgetBakes();

    // The mesh agents walk on; null uninstalls. The caller (usually a scene) shares ownership.
    static void SetActive(std::shared_ptr<NavMesh> mesh);
    static NavMesh* Active();

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Nearest point on the mesh within maxDistance metres of position, if any.
    std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) const;
    // Shortest path from start to end along the mesh, as straight corner points.
    NavPath CalculatePath(Vector3 start, Vector3 end) const;

    const NavBakeSettings& settings() const { return settings_; }
    int tileCount() const;
    int polygonCount() const;
    // Distinct for every mesh baked in this process, so agents notice a new mesh.
    uint64_t serial() const { return serial_; }

private:
    friend class NavMeshAgent;
    NavMesh(const NavBakeSettings& settings);
    static std::shared_ptr<NavMesh> bakeNew(const NavGeometry& geometry, const NavBakeSettings& settings);
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    // Polygon nearest to position within the extents (metres, per axis); 0 when none.
    unsigned nearestPolygon(Vector3 position, Vector3 extents, Vector3* nearest) const;
    // Polygons from startRef (at `from`) toward `end`; returns their count, 0 when there is no way.
    // `reached` is where the walk ends: `end` on the mesh, or the nearest reachable point to it.
    int findCorridor(unsigned startRef, Vector3 from, Vector3 end, unsigned* polys, Vector3* reached,
                     NavPathStatus* status) const;

    NavBakeSettings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    uint64_t serial_ = 0;
};

}  // namespace rw
