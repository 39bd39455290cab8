/*
 * Walks the active objects of the loaded scenes and sorts what they show into lists a renderer can
 * draw with few calls. Static renderers are merged into world-space batches that last from one
 * Collect to the next and are rebuilt when the list of renderer and mesh pointers changes; moving
 * instances, shadows, outlines and sprites are gathered afresh. Texture offsets and static shadows
 * come after any rebuild, because both work on what the rebuild leaves behind. The resolver, the
 * ground probe and the quality preset shape what a Collect gathers.
 */
#include "render/gles/SceneBatcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "kits/outline/Outline.h"

namespace rw {

namespace {
SceneBatcher::Instance InstanceOf(const GameObject& g, Color tint) {
    const Transform& t = g.transform();
    Quaternion q = t.rotation();
    Vector3 s = t.lossyScale(), p = t.position();
    Vector3 cols[3] = {q * Vector3::right() * s.x, q * Vector3::up() * s.y, q * Vector3::forward() * s.z};
    SceneBatcher::Instance inst{};
    for (int row = 0; row < 3; ++row) {
        inst.rows[row * 4 + 0] = cols[0][row];
        inst.rows[row * 4 + 1] = cols[1][row];
        inst.rows[row * 4 + 2] = cols[2][row];
        inst.rows[row * 4 + 3] = p[row];
    }
    inst.tint = tint;
    return inst;
}

// w is 1 for a point and 0 for a direction, which must not pick up the translation held in
// rows[3], rows[7] and rows[11].
Vector3 Apply(const SceneBatcher::Instance& m, Vector3 v, float w) {
    return {m.rows[0] * v.x + m.rows[1] * v.y + m.rows[2] * v.z + m.rows[3] * w,
            m.rows[4] * v.x + m.rows[5] * v.y + m.rows[6] * v.z + m.rows[7] * w,
            m.rows[8] * v.x + m.rows[9] * v.y + m.rows[10] * v.z + m.rows[11] * w};
}

// Merged by corner: flat-shaded art repeats each corner once per face, which a software GPU pays
// for vertex by vertex. The normal goes (zero), and the shader takes the face's from the slopes.
struct Welded {
    std::vector<Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Sorts vertex numbers by position and colour so equal corners stand next to each other, keeps the
// first of each run, and maps every old number to its kept one through `to`. Two triangles that
// repeat two corners go from 6 vertices to 4, still with 6 indices in the same order. Corners that
// differ in colour stay apart.
Welded Weld(const Mesh& m) {
    auto key = [&](uint32_t i) {
        const auto& v = m.vertices[i];
        return std::array<float, 7>{v.position.x, v.position.y, v.position.z, v.color.r,
                                    v.color.g,    v.color.b,    v.color.a};
    };
    std::vector<uint32_t> order(m.vertices.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    Welded w;
    std::vector<uint32_t> to(m.vertices.size());
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || key(order[k]) != key(order[k - 1])) {
            Mesh::Vertex v = m.vertices[order[k]];
            v.normal = {};
            w.vertices.push_back(v);
        }
        to[order[k]] = static_cast<uint32_t>(w.vertices.size() - 1);
    }
    w.indices.reserve(m.indices.size());
    for (uint32_t i : m.indices) w.indices.push_back(to[i]);
    return w;
}

}  // namespace

bool SceneBatcher::Welds(const Material& material) { return !material.water && material.name != "Terrain"; }

// Distance is measured on the ground plane to the nearest edge of the chunk's square and is 0
// inside it; the eye's height plays no part. The Near and Far batches of one chunk get the same
// `far`, so exactly one of the two is shown.
bool SceneBatcher::Shows(const StaticBatch& b, Vector3 eye, float fieldOfView, float farDistance) {
    if (b.detail == Detail::Any) return true;
    const float x0 = static_cast<float>(b.chunkX) * kChunkSize, z0 = static_cast<float>(b.chunkZ) * kChunkSize;
    const float dx = std::max({x0 - eye.x, 0.0f, eye.x - x0 - kChunkSize});
    const float dz = std::max({z0 - eye.z, 0.0f, eye.z - z0 - kChunkSize});
    // What counts is how big things look: a zoomed view shows far chunks as if they stood nearer.
    const float zoom = std::tan(30 * kDeg2Rad) / std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
    // At 60 degrees zoom is 1: for chunk 0 and an eye at x = 130 within its z range, dx is 130 -
    // 55 = 75, past a limit of 60, so far. At 30 degrees zoom is about 2.15, 75 counts as about
    // 35, and the near mesh is drawn.
    const bool far = std::sqrt(dx * dx + dz * dz) / zoom > farDistance;
    return far == (b.detail == Detail::Far);
}

int SceneBatcher::drawCalls() const {
    return static_cast<int>(static_.size() + groups_.size() + outlines_.size()) + (shadows_.empty() ? 0 : 1) +
           (sprites_.empty() ? 0 : 1);
}

void SceneBatcher::ReleaseStaticGeometry() {
    for (auto& b : static_) {
        b.mesh->vertices = {};
        b.mesh->indices = {};
    }
}

void SceneBatcher::Collect(Vector3 eye) {
    staticSeen_.clear();
    staticKey_.clear();
    // Groups outlive the clearing so a mesh and material seen last time reuse theirs; those still
    // empty after the walk are erased below.
    for (auto& g : groups_) g.instances.clear();
    shadows_.clear();
    outlines_.clear();
    sprites_.clear();
    renderers_ = 0;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->rootObjects()) visit(*root, eye);
    std::erase_if(groups_, [](const InstanceGroup& g) { return g.instances.empty(); });
    // The key holds pointers in walk order, so adding, removing or reordering static renderers, or
    // swapping a mesh, causes a rebuild. Moving or tinting one that stays does not.
    if (staticKey_ != lastStaticKey_) {
        rebuildStatic();
        lastStaticKey_ = staticKey_;
    }
    refreshOffsets();
    showStaticShadows(eye);
}

void SceneBatcher::showStaticShadows(Vector3 eye) {
    if (!quality_.shadows) return;
    // A caster is probed until it gets a shadow, which is then kept until the next rebuild. One
    // without a result waits for the next Collect while the shared count of failed tries is below
    // kStaticTries; after that it is dropped.
    if (!staticCasters_.empty() && probe_) {
        std::vector<const MeshRenderer*> waiting;
        for (const MeshRenderer* r : staticCasters_) {
            Shadow shadow;
            if (shadowOf(*r->mesh, *r->gameObject(), shadow)) {
                shadow.alpha *= 0.8f;  // a canopy lets light through
                staticShadows_.push_back(shadow);
            } else if (++staticTries_ < kStaticTries) {
                waiting.push_back(r);
            }
        }
        staticCasters_ = std::move(waiting);
    }
    const float reach = quality_.shadowDistance;
    for (const Shadow& s : staticShadows_) {
        const float d = Vector3::Distance(eye, s.center);
        if (d >= reach) continue;
        // Fades out over the last fifth of the distance rather than popping.
        Shadow shown = s;
        // With a reach of 50 m the fade runs from 40 m to 50 m, so at 45 m it is 5 / 10 = 0.5. It
        // goes onto a copy, since the kept shadow needs its full alpha for the next Collect.
        shown.alpha *= std::clamp((reach - d) / (0.2f * reach), 0.0f, 1.0f);
        shadows_.push_back(shown);
    }
}

Vector3 SceneBatcher::Shadow::StretchFrom(Vector3 sunDirection) const {
    // A short stretch only: the disc stands for a low blob of a body, not its full cast.
    constexpr float kPerCot = 0.5f, kMost = 1.5f;
    const Vector3 light = sunDirection.normalized();
    const Vector3 n = normal.normalized();
    // Removing the part along the normal leaves the light's direction within the disc's plane.
    // along / down is the cotangent of the sun's height over that plane: at 45 degrees it is 1 and
    // the stretch is half the radius, and from 3 upwards it stays at 1.5 radii.
    Vector3 away = light - n * Vector3::Dot(light, n);
    const float along = away.magnitude(), down = -Vector3::Dot(light, n);
    if (along < 1e-4f) return {};
    // A sun level with the plane or behind it makes `down` zero or negative, so the cap is taken
    // instead of dividing.
    const float reach = down > 1e-3f ? std::min(kMost, kPerCot * along / down) : kMost;
    return away * (reach * radius / along);
}

bool SceneBatcher::shadowOf(const Mesh& mesh, const GameObject& g, Shadow& out) const {
    if (!probe_) return false;
    const Vector3 at = g.transform().position();
    Vector3 point, normal;
    // Starting 0.3 m above the origin lets an object whose origin lies on the ground, or slightly
    // in it, still find that ground below.
    if (!probe_(at + Vector3{0, 0.3f, 0}, point, normal)) return false;
    const float height = std::max(0.0f, at.y - point.y);
    const float size = std::max(mesh.boundsMax.x - mesh.boundsMin.x, mesh.boundsMax.z - mesh.boundsMin.z) *
                       g.transform().lossyScale().x;
    // An object 15 m up gets half the alpha, 0.225; from 30 m up it casts nothing and `out` is
    // left untouched.
    const float fade = std::clamp(1.0f - height / 30.0f, 0.0f, 1.0f);
    if (fade <= 0) return false;
    out = {point, normal, std::max(0.15f, size * 0.45f), 0.45f * fade};
    return true;
}

// Offsets move every frame without changing the merged geometry, so they are read afresh rather than
// baked into the batches. Nearly every renderer has none, which costs one comparison.
void SceneBatcher::refreshOffsets() {
    std::vector<std::pair<const std::string*, Vector2>> moved;
    for (const MeshRenderer* r : staticSeen_)
        if (r->material.textureOffset.x != 0 || r->material.textureOffset.y != 0)
            moved.emplace_back(&r->material.name, r->material.textureOffset);
    // Batches outlive the frame, so each offset is reset first; otherwise one that returned to
    // zero would stick. The match is by material name, so all chunks and tints of a material shift
    // together.
    for (auto& b : static_) {
        b.textureOffset = {};
        for (const auto& [name, offset] : moved)
            if (*name == b.material) b.textureOffset = offset;
    }
}

void SceneBatcher::visit(const GameObject& g, Vector3 eye) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
        if (!c->enabled()) continue;
        if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) {
            if (!r->mesh) continue;
            ++renderers_;
            if (r->isStatic) {
                staticSeen_.push_back(r);
                staticKey_.push_back(r);
                staticKey_.push_back(r->mesh.get());
                staticKey_.push_back(r->farMesh.get());
            } else {
                addInstance(*r, g, eye);
            }
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
            addParticles(*ps);
        } else if (auto* o = dynamic_cast<const Outline*>(c.get())) {
            if (!o->visible()) continue;
            for (const MeshRenderer* mr : g.GetComponentsInChildren<MeshRenderer>()) {
                if (!mr->enabled() || !mr->mesh) continue;
                const GameObject& owner = *mr->gameObject();
                auto mesh = resolver_ ? resolver_(*mr, owner) : mr->mesh;
                if (!mesh) continue;
                float dist = std::max(0.1f, Vector3::Distance(eye, owner.transform().position()));
                outlines_.push_back({mesh, InstanceOf(owner, Color::white()), o->color, o->width, dist});
            }
        }
    }
    for (const auto& child : g.children()) visit(*child, eye);
}

// Fewer particles drawn a little larger, so a thinned effect covers about the same ground. The
// simulation keeps every particle: how a level plays never depends on the graphics.
void SceneBatcher::addParticles(const ParticleSystem& ps) {
    const auto& all = ps.particles();
    const float part = std::clamp(quality_.particles, 0.01f, 1.0f);
    const auto keep = static_cast<size_t>(std::ceil(static_cast<float>(all.size()) * part));
    const float grow = std::sqrt(1.0f / part);
    for (size_t k = 0; k < keep; ++k) {
        // Takes particles spread evenly over the list: 10 at a part of 0.25 keep ceil(2.5) = 3,
        // numbers 0, 3 and 6, each drawn sqrt(1 / 0.25) = 2 times as large. An empty list makes
        // `keep` 0, so the loop never divides by it.
        const auto& p = all[k * all.size() / keep];
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        Color col = ps.color;
        col.a *= std::clamp(1.0f - life, 0.0f, 1.0f);
        sprites_.push_back({p.position, ps.size * (1.0f + 0.5f * life) * grow, col});
    }
}

void SceneBatcher::addInstance(const MeshRenderer& r, const GameObject& g, Vector3 eye) {
    auto mesh = resolver_ ? resolver_(r, g) : r.mesh;
    if (!mesh) return;
    const Vector3 at = g.transform().position();
    const float reach = Vector3::Distance(mesh->boundsMin, mesh->boundsMax) * g.transform().lossyScale().x;
    const float distance = Vector3::Distance(eye, at);
    // Subtracting the scaled bounds diagonal keeps a large mesh whose origin is too far while part
    // of it may be near. What is dropped here casts no shadow either.
    if (distance - reach > quality_.drawDistance) return;
    auto it = std::find_if(groups_.begin(), groups_.end(),
                           [&](const InstanceGroup& x) { return x.mesh == mesh && x.material == r.material.name; });
    if (it == groups_.end()) {
        groups_.push_back({mesh, r.material.name, {}});
        it = groups_.end() - 1;
    }
    if (!mesh->indices.empty()) it->instances.push_back(InstanceOf(g, r.material.tint));
    Shadow shadow;
    if (r.blobShadow && quality_.shadows && distance <= quality_.shadowDistance && shadowOf(*mesh, g, shadow))
        shadows_.push_back(shadow);
}

void SceneBatcher::rebuildStatic() {
    ++staticGeneration_;
    static_.clear();
    // Triangles go to a chunk of the ground, so the renderer can skip chunks outside the view: the
    // vertex work of a big merged mesh is what a software GPU pays for.
    std::map<std::tuple<std::string, bool, float, float, float, float, int, int, Detail>, size_t> slot;
    std::vector<int64_t> remap;
    std::map<const Mesh*, Welded> welded;  // a mesh placed many times is welded once
    auto place = [&](const MeshRenderer& r, const Mesh& original, Detail detail) {
        const Color t = r.material.tint;
        const std::vector<Mesh::Vertex>* vertices = &original.vertices;
        const std::vector<uint32_t>* indices = &original.indices;
        const bool welds = Welds(r.material);
        if (welds) {
            auto it = welded.find(&original);
            // Map nodes stay where they are when others are added, so the pointers taken below
            // hold.
            if (it == welded.end()) it = welded.emplace(&original, Weld(original)).first;
            vertices = &it->second.vertices;
            indices = &it->second.indices;
        }
        Instance world = InstanceOf(*r.gameObject(), t);
        std::vector<Mesh::Vertex> moved(vertices->size());
        for (size_t i = 0; i < vertices->size(); ++i) {
            const auto& v = (*vertices)[i];
            moved[i] = {Apply(world, v.position, 1), Apply(world, v.normal, 0).normalized(), v.color};
        }
        // An object with a far mesh goes whole to the chunk its origin stands in, so its two meshes
        // swap together; the rest (the ground above all) is cut triangle by triangle.
        const Vector3 origin = r.gameObject()->transform().position();
        const bool perTriangle = detail == Detail::Any;
        // remap[v] holds (batch << 32 | new index) of the last batch vertex v went to.
        remap.assign(vertices->size(), -1);
        for (size_t k = 0; k + 2 < indices->size(); k += 3) {
            const uint32_t tri[3] = {(*indices)[k], (*indices)[k + 1], (*indices)[k + 2]};
            Vector3 c = perTriangle ? (moved[tri[0]].position + moved[tri[1]].position + moved[tri[2]].position) / 3.0f
                                    : origin;
            // floor keeps negative ground right: x = -10 gives floor(-0.18) = -1, the chunk from
            // -55 to 0, where a plain cast would give 0.
            auto cx = static_cast<int>(std::floor(c.x / kChunkSize)),
                 cz = static_cast<int>(std::floor(c.z / kChunkSize));
            // Whatever a batch stores once for all its triangles is in the key, so two tints of
            // one material give two batches. A new key takes the index that the batch pushed below
            // will have.
            auto key = std::make_tuple(r.material.name, r.material.water, t.r, t.g, t.b, t.a, cx, cz, detail);
            auto [it, fresh] = slot.try_emplace(key, static_.size());
            if (fresh) {
                auto m = std::make_shared<Mesh>();
                m->name = r.material.name;
                static_.push_back({r.material.name, t, m, detail, cx, cz, r.material.water, welds, {}});
            }
            const auto batch = static_cast<int64_t>(it->second);
            Mesh& out = *static_[it->second].mesh;
            for (uint32_t v : tri) {
                int64_t& m = remap[v];
                // Each batch has its own vertex list, so a vertex used in a second chunk is copied
                // there. Index 5 of batch 2 is stored as 2 * 2^32 + 5: the upper half gives back
                // the batch, the lower half the index. A vertex that returns to an earlier batch
                // is added there again.
                if (m < 0 || (m >> 32) != batch) {
                    m = (batch << 32) | static_cast<int64_t>(out.vertices.size());
                    out.vertices.push_back(moved[v]);
                }
                out.indices.push_back(static_cast<uint32_t>(m & 0xffffffff));
            }
        }
    };
    for (const MeshRenderer* r : staticSeen_) {
        if (r->farMesh) {
            place(*r, *r->mesh, Detail::Near);
            place(*r, *r->farMesh, Detail::Far);
        } else {
            place(*r, *r->mesh, Detail::Any);
        }
    }
    for (auto& b : static_) b.mesh->RecalculateBounds();
    // The old shadows belong to the previous set of renderers, and staticCasters_ may point at
    // ones that are gone, so both are emptied before the casters are listed anew.
    staticShadows_.clear();
    staticCasters_.clear();
    staticTries_ = 0;
    for (const MeshRenderer* r : staticSeen_)
        if (r->blobShadow) staticCasters_.push_back(r);
}

}  // namespace rw
