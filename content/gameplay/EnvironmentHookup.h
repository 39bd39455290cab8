#pragma once
// Fits the gameplay scene to the environment scene its loader brings in: in the first frame the
// environment is there (before the loader lets the level controller set the level up) it bakes the
// walkable mesh from the environment's ground and obstacles and installs it, lifts every start
// marker that lies below the ground onto it, and, when asked, gives the failure zone trigger boxes
// over the water and its wet edge (the walker takes a solid water surface for deep water and stops
// at the edge, so the edge is where a walk into the lake ends), and the shore warning boxes over the
// dry band before it. The mesh is uninstalled when this
// component goes. Main thread.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class NavMesh;
struct NavBakeSettings;

class EnvironmentHookup : public Component {
    RW_COMPONENT(EnvironmentHookup)

public:
    static constexpr float kZoneCell = 2;                   // metres: the grid the water is sampled on
    static constexpr float kZoneShore = 0.3f;               // metres above the water level still counted as the lake
    static constexpr float kZoneBelow = 4, kZoneAbove = 2;  // metres under and over the water level
    static constexpr float kWarnDistance = 4;  // metres: the dry band along the edge that warns of the water
    static constexpr float kWarnAbove = 12;    // metres over the water level the band's boxes rise (its banks)

    std::vector<Handle<GameObject>> groundMarkers;  // each kept at or above the ground height
    Handle<GameObject> failureZone;                 // optional: an object whose GameOverScript the boxes feed
    Handle<GameObject> shoreWarning;                // optional, with a failure zone: the band along its edge

    // How the walkable mesh is baked (metres; see NavBakeSettings).
    static NavBakeSettings BakeSettings();
    // Metres per cell of the bake when above 0, in place of BakeSettings' (a scene that only shows
    // animals walking may bake coarser, and faster).
    float bakeCellSize = 0;

    bool fitted() const { return fitted_; }
    // Fits at once when the environment is there (a scene that builds its environment itself need
    // not wait a frame); Update does it otherwise. Does nothing once fitted.
    void Fit();
    const NavMesh* walkableMesh() const { return mesh_.get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void coverWater(const class EnvironmentInfo& env);
    bool fitted_ = false;
    std::shared_ptr<NavMesh> mesh_;
};

}  // namespace rw
