#pragma once
// Turns the loaded scenes into a few draws, with no GPU in sight (so it is tested headless):
//  - static MeshRenderers are merged per material and ground chunk into world-space meshes, rebuilt
//    only when the set of static renderers changes; their corners are shared between faces (see
//    Welds), so their vertices carry a zero normal and are shaded by face; renderers with a far mesh
//    go into a near and a far batch of their chunk, and Shows picks one of the two per frame;
//  - moving ones are grouped per (mesh, material) into instance lists, so a flock is one draw per
//    pose frame;
//  - blob shadows, outlines and particles are gathered for their own single draws; the shadows of
//    static renderers (trees, rocks) are found once with the static batches and shown within the
//    shadow distance; a moving renderer whose mesh has no triangles casts its shadow only (the
//    first-person player, who is never drawn).
// Posed figures are resolved to a mesh per pose frame through the resolver the renderer installs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/QualitySettings.h"

namespace rw {

class GameObject;
class MeshRenderer;
class ParticleSystem;

class SceneBatcher {
public:
    // Static batches are cut into square chunks of this many metres, so the view can skip chunks and
    // draw far ones with their cheaper meshes.
    static constexpr float kChunkSize = 55;
    // Chunks whose nearest point is further than this (metres, at a 60 degree field of view; a
    // zoomed view brings them nearer) draw their far meshes; a quality preset may set another.
    static constexpr float kFarDistance = 60;

    enum class Detail { Any, Near, Far };  // Any: drawn at every distance

    struct Instance {
        float rows[12];  // world matrix, first three rows (row-major 3x4)
        Color tint;
    };
    struct StaticBatch {
        std::string material;
        Color tint;
        std::shared_ptr<Mesh> mesh;  // world space
        Detail detail = Detail::Any;
        int chunkX = 0, chunkZ = 0;  // the chunk's square: [chunkX, chunkX + 1) * kChunkSize, same for z
        bool water = false;          // the material's flag: drawn by the water pass
        bool welded = false;         // Welds(material): flat-shaded faces
        // The material's texture offset this frame, in texture widths (an OffsetMover moves it). One
        // batch holds many renderers: the last one seen with a non-zero offset gives it.
        Vector2 textureOffset;
    };
    struct InstanceGroup {
        std::shared_ptr<const Mesh> mesh;
        std::string material;
        std::vector<Instance> instances;
    };
    struct Shadow {
        Vector3 center, normal;
        float radius = 0.5f;  // metres
        float alpha = 0.4f;   // [0, 1]

        // How far the disc reaches on past its radius away from a sun whose light travels along
        // `sunDirection`: in the disc's plane, longer the lower the sun, none from straight above.
        Vector3 StretchFrom(Vector3 sunDirection) const;
    };
    struct OutlineDraw {
        std::shared_ptr<const Mesh> mesh;
        Instance instance;
        Color color;
        float width = 2;     // pixels at 1080 lines
        float distance = 1;  // metres from the camera, to turn pixels into metres
    };
    struct Sprite {
        Vector3 position;
        float size;  // metres
        Color color;
    };

    // The mesh to draw for a renderer (posed figures); default: the renderer's own mesh.
    using Resolver = std::function<std::shared_ptr<const Mesh>(const MeshRenderer&, const GameObject&)>;
    // Ground under a point: false when there is none within reach.
    using GroundProbe = std::function<bool(Vector3 from, Vector3& point, Vector3& normal)>;

    void SetResolver(Resolver r) { resolver_ = std::move(r); }
    void SetGroundProbe(GroundProbe p) { probe_ = std::move(p); }
    // What the next Collect gathers: moving meshes within the draw distance, shadows within theirs
    // (none when off), that part of each effect's particles.
    void SetQuality(const QualityPreset& q) { quality_ = q; }
    const QualityPreset& quality() const { return quality_; }

    // Whether static meshes of `material` are welded: all but the smooth ground and the water.
    static bool Welds(const Material& material);

    // Walks every loaded scene. `eye` is the camera position, for outline widths.
    void Collect(Vector3 eye);

    const std::vector<StaticBatch>& staticBatches() const { return static_; }
    // Whether `b` is drawn from `eye` with a camera of `fieldOfView` degrees (vertical), far meshes
    // beyond `farDistance` metres.
    static bool Shows(const StaticBatch& b, Vector3 eye, float fieldOfView, float farDistance = kFarDistance);
    // Frees the static batches' vertices and indices, keeping their bounds: for a renderer that has
    // copied them to the GPU. A rebuild brings them back.
    void ReleaseStaticGeometry();
    // Incremented each time the static batches were rebuilt.
    uint64_t staticGeneration() const { return staticGeneration_; }
    const std::vector<InstanceGroup>& groups() const { return groups_; }
    const std::vector<Shadow>& shadows() const { return shadows_; }
    const std::vector<OutlineDraw>& outlines() const { return outlines_; }
    const std::vector<Sprite>& sprites() const { return sprites_; }
    // Renderers seen in the last Collect, static and moving.
    int rendererCount() const { return renderers_; }
    // Draw calls the scene part of a frame costs: one per batch, group and outline, one for all
    // shadows and one for all particles.
    int drawCalls() const;

private:
    void visit(const GameObject& g, Vector3 eye);
    void addInstance(const MeshRenderer& r, const GameObject& g, Vector3 eye);
    // The blob shadow of a renderer of `mesh` at `g`, if there is ground under it.
    bool shadowOf(const Mesh& mesh, const GameObject& g, Shadow& out) const;
    void showStaticShadows(Vector3 eye);
    void addParticles(const ParticleSystem& ps);
    void rebuildStatic();
    void refreshOffsets();

    QualityPreset quality_;
    Resolver resolver_;
    GroundProbe probe_;
    std::vector<const MeshRenderer*> staticSeen_;
    std::vector<const void*> staticKey_, lastStaticKey_;
    std::vector<StaticBatch> static_;
    uint64_t staticGeneration_ = 0;
    std::vector<InstanceGroup> groups_;
    std::vector<Shadow> shadows_;
    std::vector<Shadow> staticShadows_;  // found with the static batches, shown by distance
    // Static casters whose ground was not found yet (the ground's collider may come in a frame late).
    std::vector<const MeshRenderer*> staticCasters_;
    static constexpr int kStaticTries = 20000;  // probes spent on casters with no ground under them
    int staticTries_ = 0;
    std::vector<OutlineDraw> outlines_;
    std::vector<Sprite> sprites_;
    int renderers_ = 0;
};

}  // namespace rw
