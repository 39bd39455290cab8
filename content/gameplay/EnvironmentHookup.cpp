#include "content/gameplay/EnvironmentHookup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/env/EnvironmentInfo.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"

namespace rw {

NavBakeSettings EnvironmentHookup::BakeSettings() {
    // Open country walked by a dog and deer: cells twice the engine's default keep every path the
    // animals take (the agents are 0.3-0.5 m across) at a quarter of the bake.
    NavBakeSettings s;
    s.cellSize = 0.4f;
    s.cellHeight = 0.1f;
    return s;
}

void EnvironmentHookup::Update() { Fit(); }

void EnvironmentHookup::Fit() {
    if (fitted_) return;
    EnvironmentInfo* env = EnvironmentInfo::Find();
    if (!env) return;
    fitted_ = true;
    if (env->navGeometry) {
        NavBakeSettings settings = BakeSettings();
        if (bakeCellSize > 0) {
            settings.cellSize = bakeCellSize;
            settings.cellHeight = std::max(settings.cellHeight, bakeCellSize * 0.25f);
        }
        mesh_ = NavMesh::Bake(*env->navGeometry, settings);
        if (mesh_) NavMesh::SetActive(mesh_);
        else
            Log::Error("EnvironmentHookup: the environment's ground gave no walkable mesh; animals stand still");
    }
    for (auto& m : groundMarkers) {
        if (!m) continue;
        Vector3 p = m->transform().position();
        p.y = std::max(p.y, env->GroundHeight(p.x, p.z));
        m->transform().SetPosition(p);
    }
    if (failureZone && env->terrain) coverWater(*env);
}

namespace {

// Trigger boxes on `zone` over every run along x of the cells `in` marks, rising `below` metres under
// and `above` metres over `level`; how many.
int coverCells(GameObject& zone, const std::vector<char>& in, int cells, float half, float level, float below,
               float above) {
    constexpr float cell = EnvironmentHookup::kZoneCell;
    int boxes = 0;
    for (int j = 0; j < cells; ++j) {
        const float z = -half + (j + 0.5f) * cell;
        int runStart = -1;
        for (int i = 0; i <= cells; ++i) {
            const bool on = i < cells && in[static_cast<size_t>(j * cells + i)];
            if (on && runStart < 0) runStart = i;
            if (on || runStart < 0) continue;
            const float x0 = -half + runStart * cell, x1 = -half + i * cell;
            auto* box = zone.AddComponent<BoxCollider>();
            box->SetTrigger(true);
            box->SetCenter({(x0 + x1) * 0.5f, level + (above - below) * 0.5f, z});
            box->SetSize({x1 - x0, above + below, cell});
            ++boxes;
            runStart = -1;
        }
    }
    return boxes;
}

}  // namespace

void EnvironmentHookup::coverWater(const EnvironmentInfo& env) {
    // One box per run of water cells along x in each row, so a lake costs tens of boxes, not thousands.
    const float half = env.terrain->size() * 0.5f, level = env.waterLevel();
    const int cells = static_cast<int>(env.terrain->size() / kZoneCell);
    std::vector<char> wet(static_cast<size_t>(cells * cells), 0);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
            wet[static_cast<size_t>(j * cells + i)] = env.GroundHeight(-half + (i + 0.5f) * kZoneCell,
                                                                       -half + (j + 0.5f) * kZoneCell) <
                                                      level + kZoneShore;
    failureZone->transform().SetPosition({0, 0, 0});
    if (coverCells(*failureZone, wet, cells, half, level, kZoneBelow, kZoneAbove) == 0)
        Log::Warning("EnvironmentHookup: no water for a failure zone");
    if (!shoreWarning) return;
    // The dry band along the water's edge, kWarnDistance wide: a walker crossing it is told before the
    // step that ends the hunt.
    const int reach = static_cast<int>(std::ceil(kWarnDistance / kZoneCell));
    std::vector<char> band(wet.size(), 0);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            if (wet[static_cast<size_t>(j * cells + i)]) continue;
            for (int dj = -reach; dj <= reach && !band[static_cast<size_t>(j * cells + i)]; ++dj)
                for (int di = -reach; di <= reach; ++di) {
                    const int a = i + di, b = j + dj;
                    if (a < 0 || b < 0 || a >= cells || b >= cells || di * di + dj * dj > reach * reach) continue;
                    if (wet[static_cast<size_t>(b * cells + a)]) {
                        band[static_cast<size_t>(j * cells + i)] = 1;
                        break;
                    }
                }
        }
    shoreWarning->transform().SetPosition({0, 0, 0});
    coverCells(*shoreWarning, band, cells, half, level, kZoneBelow, kWarnAbove);
}

void EnvironmentHookup::OnDestroy() {
    if (mesh_ && NavMesh::Active() == mesh_.get()) NavMesh::SetActive(nullptr);
}

}  // namespace rw
