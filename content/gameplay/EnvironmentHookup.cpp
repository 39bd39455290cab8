#include "content/gameplay/EnvironmentHookup.h"

#include <algorithm>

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

void EnvironmentHookup::coverWater(const EnvironmentInfo& env) {
    // One box per run of water cells along x in each row, so a lake costs tens of boxes, not thousands.
    const float half = env.terrain->size() * 0.5f, level = env.waterLevel();
    const int cells = static_cast<int>(env.terrain->size() / kZoneCell);
    GameObject* zone = failureZone.get();
    zone->transform().SetPosition({0, 0, 0});
    int boxes = 0;
    for (int j = 0; j < cells; ++j) {
        const float z = -half + (j + 0.5f) * kZoneCell;
        int runStart = -1;
        for (int i = 0; i <= cells; ++i) {
            const float x = -half + (i + 0.5f) * kZoneCell;
            const bool wet = i < cells && env.GroundHeight(x, z) < level + kZoneShore;
            if (wet && runStart < 0) runStart = i;
            if (wet || runStart < 0) continue;
            const float x0 = -half + runStart * kZoneCell, x1 = -half + i * kZoneCell;
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetTrigger(true);
            box->SetCenter({(x0 + x1) * 0.5f, level + (kZoneAbove - kZoneBelow) * 0.5f, z});
            box->SetSize({x1 - x0, kZoneAbove + kZoneBelow, kZoneCell});
            ++boxes;
            runStart = -1;
        }
    }
    if (boxes == 0) Log::Warning("EnvironmentHookup: no water for a failure zone");
}

void EnvironmentHookup::OnDestroy() {
    if (mesh_ && NavMesh::Active() == mesh_.get()) NavMesh::SetActive(nullptr);
}

}  // namespace rw
