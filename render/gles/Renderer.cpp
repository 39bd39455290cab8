/*
 * Draws a frame with OpenGL ES from batches the SceneBatcher collects and vertices the UiDrawList
 * builds. Render builds the interface first, because its backdrop decides whether the 3D view is
 * drawn, skipped or replaced by a kept still. drawView then fixes camera, matrices and quality in
 * a Frame, and its passes go from opaque to blended, handing depth, blend and culling state on to
 * one another, so their order matters. Mesh buffers live in Gpu: static ones follow the batcher's
 * list index by index, moving ones are cached by mesh address and purged once their mesh is gone.
 * Init must succeed before Render, with the same context current.
 */
#include "render/gles/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/art/FigureArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/visual/Visual.h"
#include "render/gles/FigurePoser.h"
#include "render/gles/Font.h"
#include "render/gles/GlProgram.h"
#include "render/gles/Mat4.h"
#include "render/gles/Shaders.h"
#include "render/gles/UiDrawList.h"
#include "render/gles/AdOverlay.h"
#include "render/gles/ViewModel.h"
#include "engine/visual/QualitySettings.h"

namespace rw {

namespace {
// Plain GL names without a destructor: copying a GpuMesh copies the names, not the buffers, so
// exactly one copy may go to Free. A zero vao means nothing is uploaded. The weak source lets the
// cache notice that a mesh has died without keeping it alive.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    std::weak_ptr<const Mesh> source;
};

// Expects a GpuMesh that holds nothing, since the new names overwrite the old ones without
// deleting them. Attributes 0 to 2 are position, normal and colour; 3 to 6 are left for the
// per-instance data that bindInstances or drawStatic supplies.
void Upload(GpuMesh& g, const Mesh& m) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(Mesh::Vertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array object records the index buffer binding, so this must happen while g.vao is
    // bound; the draws later bind just the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Mesh::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, color)));
    // Unbound so that a later index buffer binding cannot replace the one this vertex array has
    // recorded.
    glBindVertexArray(0);
    g.count = static_cast<GLsizei>(m.indices.size());
}

// Resetting to the empty state clears the source too, so meshFor sees vao 0 and uploads afresh,
// and a second Free does nothing.
void Free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    g = {};
}

void SetColor(const GlProgram& p, const char* name, Color c) { glUniform3f(p.Uniform(name), c.r, c.g, c.b); }
void SetVec(const GlProgram& p, const char* name, Vector3 v) { glUniform3f(p.Uniform(name), v.x, v.y, v.z); }

// The batcher's resolver. A mesh whose name FigureArt does not count as posed passes through
// unchanged, null included; a posed one is swapped for the mesh of its current pose and time. If
// that pose yields no mesh, the unposed one is drawn rather than nothing.
std::shared_ptr<const Mesh> ResolvePose(const MeshRenderer& r, const GameObject& g) {
    if (!r.mesh || !FigureArt::IsPosed(r.mesh->name)) return r.mesh;
    const FigurePoser::Pose pose = FigurePoser::Of(r, g);
    auto posed = FigureArt::Posed(r.mesh->name, pose.name, pose.time);
    return posed ? posed : r.mesh;
}

void ClearTo(const SkyMaterial& sky) {
    glClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1);
    // glClear leaves depth alone while depth writes are masked off, so the mask is opened first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A hash of the interface's vertices [first, end), and of `figures` with them.
size_t VertexKey(const std::vector<UiDrawList::Vertex>& vertices, size_t first, size_t end,
                 std::initializer_list<float> figures = {}) {
    // Compares by raw bytes, so the smallest change in a position or colour gives another key. An
    // empty range is valid and leaves just the figures to be hashed.
    std::string bytes(reinterpret_cast<const char*>(vertices.data() + first),
                      (end - first) * sizeof(UiDrawList::Vertex));
    bytes.append(reinterpret_cast<const char*>(figures.begin()), figures.size() * sizeof(float));
    return std::hash<std::string>{}(bytes);
}

// The batcher's ground probe: looks up to 60 units straight down. On a miss it returns false and
// leaves point and normal as the caller set them.
bool ProbeGround(Vector3 from, Vector3& point, Vector3& normal) {
    RaycastHit hit;
    if (!Physics::Raycast(from, Vector3::down(), 60.0f, Physics::kAllLayers, hit)) return false;
    point = hit.point;
    normal = hit.normal;
    return true;
}
}  // namespace

// Owns the GL objects made in this file, so it has to be destroyed while the context that made
// them is still current.
struct Renderer::Gpu {
    GlProgram mesh, props, outline, shadow, sprite, ui;
    GlProgram ground[2], sky[2];  // by surface detail
    GlProgram water[3];           // by water detail
    SceneTarget target;
    Font font;
    GLuint atlas = 0;
    GLuint instanceVbo = 0;
    GLuint shadowVao = 0, shadowCorners = 0, shadowInstances = 0;
    GLuint spriteVao = 0, spriteVbo = 0;
    GLuint uiVao = 0, uiVbo = 0;
    GLuint emptyVao = 0;
    // Keyed by address without owning the mesh, which is why each entry also needs its weak source
    // to tell a live mesh from a dead one.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    // Runs parallel to batcher_.staticBatches(): entry i holds the buffers of batch i, and
    // drawStatic and drawWater rely on that.
    std::vector<GpuMesh> staticMeshes;
    // Starts at the largest 64-bit value so that the first comparison in uploadStatic fails and
    // the first level is uploaded, unless the batcher reports that very number.
    uint64_t staticGeneration = ~uint64_t{0};
    UiDrawList uiList;
    bool stillKept = false;                       // the target's still stands for the view under a dim backdrop
    size_t stillCoverKey = 0, stillUnderKey = 0;  // VertexKey of the backdrop and of what lies under it
    std::chrono::steady_clock::time_point stillTaken;
    int frame = 0;

    // Returns the buffers of a mesh, uploading them on first use; m must not be null. The
    // reference survives later insertions into the unordered_map, but not a purge that erases its
    // entry. An upload changes the bound vertex array and array buffer, so callers bind their own
    // afterwards.
    GpuMesh& meshFor(const std::shared_ptr<const Mesh>& m) {
        GpuMesh& g = meshes[m.get()];
        if (g.vao && g.source.expired()) Free(g);  // the address was reused by a new mesh
        if (!g.vao) {
            Upload(g, *m);
            g.source = m;
        }
        return g;
    }
    // Deletes the buffers of meshes that no longer exist. Taking the next iterator from erase
    // keeps the loop valid while entries are removed.
    void purge() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                Free(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Zero names are ignored by the glDelete calls, so this also works when Init stopped before
    // creating some of the objects.
    ~Gpu() {
        for (auto& [k, g] : meshes) Free(g);
        for (auto& g : staticMeshes) Free(g);
        GLuint buffers[] = {instanceVbo, shadowCorners, shadowInstances, spriteVbo, uiVbo};
        glDeleteBuffers(5, buffers);
        GLuint vaos[] = {shadowVao, spriteVao, uiVao, emptyVao};
        glDeleteVertexArrays(4, vaos);
        if (atlas) glDeleteTextures(1, &atlas);
    }
};

// The hooks are in place before the first Collect, so posed figures and ground probes work from
// the first frame on.
Renderer::Renderer() {
    batcher_.SetResolver(ResolvePose);
    batcher_.SetGroundProbe(ProbeGround);
}

Renderer::~Renderer() = default;

bool Renderer::SoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when no context is current; that counts as not software.
    if (!name) return false;
    const std::string n = name;
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (n.find(soft) != std::string::npos) return true;
    return false;
}

const std::string& Renderer::failure() { return GlProgram::lastFailure(); }

// The programs are built in a chain of &&, so the first one that fails ends the building and its
// message is the last one recorded for failure(). The buffers and vertex arrays are made after the
// whole chain has succeeded.
bool Renderer::Init(const std::string& fontPath) {
    gpu_ = std::make_unique<Gpu>();
    Gpu& g = *gpu_;
    bool ok = g.mesh.Build("mesh", Shaders::kMeshVertex, Shaders::MeshFragment(MeshShading::Smooth).c_str()) &&
              g.ground[0].Build("ground0", Shaders::kMeshVertex,
                                Shaders::MeshFragment(MeshShading::Ground, 0).c_str()) &&
              g.ground[1].Build("ground1", Shaders::kMeshVertex,
                                Shaders::MeshFragment(MeshShading::Ground, 1).c_str()) &&
              g.props.Build("props", Shaders::kMeshVertex, Shaders::MeshFragment(MeshShading::Welded).c_str()) &&
              g.outline.Build("outline", Shaders::kMeshVertex, Shaders::MeshFragment(MeshShading::Flat).c_str()) &&
              g.sky[0].Build("sky0", Shaders::kSkyVertex, Shaders::SkyFragment(0).c_str()) &&
              g.sky[1].Build("sky1", Shaders::kSkyVertex, Shaders::SkyFragment(1).c_str()) &&
              g.water[0].Build("water0", Shaders::kWaterVertex, Shaders::WaterFragment(0).c_str()) &&
              g.water[1].Build("water1", Shaders::kWaterVertex, Shaders::WaterFragment(1).c_str()) &&
              g.water[2].Build("water2", Shaders::kWaterVertex, Shaders::WaterFragment(2).c_str()) &&
              g.shadow.Build("shadow", Shaders::kShadowVertex, Shaders::kShadowFragment) &&
              g.sprite.Build("sprite", Shaders::kSpriteVertex, Shaders::kSpriteFragment) &&
              g.ui.Build("ui", Shaders::kUiVertex, Shaders::kUiFragment) && g.target.Init();
    if (!ok) return false;

    glGenBuffers(1, &g.instanceVbo);
    // The sky triangle is drawn without vertex attributes; this vertex array stays empty for it.
    glGenVertexArrays(1, &g.emptyVao);

    // Ordered for a four-vertex triangle strip: lower left, lower right, upper left, upper right.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &g.shadowVao);
    glGenBuffers(1, &g.shadowCorners);
    glGenBuffers(1, &g.shadowInstances);
    glBindVertexArray(g.shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.shadowCorners);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, g.shadowInstances);
    glEnableVertexAttribArray(1);
    // One shadow is 11 floats: centre and radius (4), normal and alpha (4), stretch (3), at byte
    // offsets 0, 16 and 32 in a stride of 44. drawShadows writes them in this order, so the two
    // must change together.
    constexpr GLsizei kShadowStride = 11 * sizeof(float);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kShadowStride, nullptr);
    // A divisor of 1 advances the attribute once per shadow, while the corners in attribute 0
    // advance once per vertex.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kShadowStride, reinterpret_cast<void*>(4 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, kShadowStride, reinterpret_cast<void*>(8 * sizeof(float)));
    glVertexAttribDivisor(3, 1);

    glGenVertexArrays(1, &g.spriteVao);
    glGenBuffers(1, &g.spriteVbo);
    glBindVertexArray(g.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.spriteVbo);
    // A sprite vertex is 9 floats: position (3), corner (2), colour (4), so off runs 0, 3, 5.
    // drawParticles fills the buffer in the same order.
    for (int a = 0, off = 0; a < 3; ++a) {
        const int n = a == 0 ? 3 : a == 1 ? 2 : 4;
        glEnableVertexAttribArray(static_cast<GLuint>(a));
        glVertexAttribPointer(static_cast<GLuint>(a), n, GL_FLOAT, GL_FALSE, 9 * sizeof(float),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(off) * sizeof(float)));
        off += n;
    }

    glGenVertexArrays(1, &g.uiVao);
    glGenBuffers(1, &g.uiVbo);
    glBindVertexArray(g.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
    // Component counts of the interface vertex, in member order. The offsets become 0, 2, 4, 8 and
    // 12 floats, which holds as long as UiDrawList::Vertex starts with these 14 floats without
    // gaps; a change to that struct must be matched here.
    const int sizes[] = {2, 2, 4, 4, 2};
    for (int a = 0, off = 0; a < 5; ++a) {
        glEnableVertexAttribArray(static_cast<GLuint>(a));
        glVertexAttribPointer(static_cast<GLuint>(a), sizes[a], GL_FLOAT, GL_FALSE, sizeof(UiDrawList::Vertex),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(off) * sizeof(float)));
        off += sizes[a];
    }
    glBindVertexArray(0);

    // A font that fails to load does not fail Init: atlas stays 0, and Render passes a null font
    // to the interface list.
    if (g.font.Load(fontPath)) {
        glGenTextures(1, &g.atlas);
        glBindTexture(GL_TEXTURE_2D, g.atlas);
        // The atlas has one byte per pixel with rows packed tightly, whereas GL expects rows
        // aligned to 4 bytes by default.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     g.font.atlas().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // glTexImage2D has copied the pixels by the time it returns, so the copy in main memory
        // can go.
        g.font.ReleaseAtlas();
    }
    return true;
}

// What every scene pass of one frame draws from.
struct Renderer::Frame {
    // References, not copies: a Frame is a local of drawView and must not outlive it.
    const SkyMaterial& sky;
    const Camera& cam;
    const QualityPreset& quality;
    float farPlane = 1;
    Vector3 eye;
    Quaternion rot;
    float aspect = 1, time = 0;
    Mat4 view, proj, vp;
};

void Renderer::SetResolutionScale(float scale) {
    // NaN has to be caught first, because its comparisons are all false and clamp would hand it
    // through. So 0.3 becomes 0.5, 2 becomes 1 and NaN becomes 1.
    resolutionScale_ = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.5f, 1.0f);
}

// Picks one of five courses: a video's own view, an opaque backdrop without the 3D view, a dim
// backdrop over a still, the plain view with the interface, or the interface alone when there is
// no camera. Before a successful Init call has made gpu_, it does nothing.
void Renderer::Render(int width, int height) {
    if (!gpu_) return;
    Gpu& g = *gpu_;
    drawCalls_ = 0;
    triangles_ = 0;
    const QualityPreset& quality = QualitySettings::current();
    Camera* cam = Camera::main();
    // The interface first: a backdrop over the whole screen says how much of the 3D view shows.
    const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    g.uiList.Build(g.font.loaded() ? &g.font : nullptr, screen);
    const ads::FullScreenLayer layer = AdOverlay::CurrentLayer();
    // A video needs a scene to film, so without a camera the layer is drawn like the rest of the
    // interface.
    const bool video = cam && AdOverlay::PlaysVideo(layer);
    if (!video) AdOverlay::AppendBanners(g.uiList, screen, AdOverlay::CurrentBanners());
    // Marks where the layer's own vertices start; the video path draws from here and so leaves out
    // the canvases under it.
    const size_t layerFirst = g.uiList.vertices().size();
    AdOverlay::AppendLayer(g.uiList, screen, layer);
    // Taken after the last append, so that the cover's indices and uiEnd describe the same
    // finished list.
    const UiDrawList::Cover cover = g.uiList.cover();
    const size_t uiEnd = g.uiList.vertices().size();
    if (video) {
        // A rewarded video: the scene from the video's moving camera, and only the video's frame over it.
        if (g.stillKept) {
            g.target.DropStill();
            g.stillKept = false;
        }
        // The camera path runs on elapsed time: with 30 seconds to show and 12 left, the shot is
        // that of second 18.
        const AdOverlay::Shot shot = AdOverlay::VideoCamera(cam->transform().position(), cam->transform().rotation(),
                                                            layer.showSeconds - layer.secondsLeft, layer.showSeconds);
        const Pose pose{shot.eye, shot.rotation};
        drawView(width, height, *cam, quality, &pose);
        drawInterface(width, height, layerFirst, uiEnd);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        // This path returns early, so it counts the frame itself. The purge walks the whole mesh
        // cache, hence just one in 240 frames, the first being frame 240.
        if (++gpu_->frame % 240 == 0) gpu_->purge();
        return;
    }
    // The still is of use just under a dim backdrop with a camera. Dropping it in the other cases
    // also makes the next dim backdrop start from a fresh view.
    if (g.stillKept && !(cam && cover.any && !cover.opaque)) {
        g.target.DropStill();
        g.stillKept = false;
    }
    if (cam && cover.any && cover.opaque) {
        // None of the view shows: the interface from the backdrop up, the window's own size.
        gpu_->target.Begin(width, height, 1, 0);
        drawInterface(width, height, cover.first, uiEnd);
    } else if (cam && cover.any) {
        // Behind a dim backdrop the view and what lies under the backdrop are drawn once and kept
        // as a still, until what lies under it or the preset changes.
        // The backdrop itself (fading in), the window's size or the preset change it at once; what lies
        // under the backdrop at most five times a second, as it shows only darkened.
        const auto& q = quality;
        // The window size, the preset's figures and the player's scale are hashed along with the
        // backdrop, since they change the picture without touching a vertex. While a backdrop
        // fades in, its vertices differ from frame to frame, so the view is redrawn each time.
        const size_t coverKey = VertexKey(
            g.uiList.vertices(), cover.first, cover.end,
            {static_cast<float>(width), static_cast<float>(height), q.drawDistance, q.farMeshDistance,
             q.shadows ? 1.0f : 0.0f, q.shadowDistance, q.particles, static_cast<float>(q.waterDetail),
             static_cast<float>(q.surfaceDetail), q.renderScale, static_cast<float>(q.antialiasing), resolutionScale_});
        const size_t underKey = VertexKey(g.uiList.vertices(), 0, cover.first);
        const auto now = std::chrono::steady_clock::now();
        // A change under the backdrop 120 ms after the still was taken waits; once 200 ms have
        // passed it forces a redraw. Movement in the 3D view alters neither key, so by itself it
        // does not refresh the still.
        const bool stale = coverKey != g.stillCoverKey ||
                           (underKey != g.stillUnderKey && now - g.stillTaken >= std::chrono::milliseconds(200));
        // The order of the tests matters: DrawStill runs just when a still exists and is fresh,
        // and then its success is the drawing itself. If it returns false, the view is drawn anew.
        if (!g.stillKept || stale || !g.target.DrawStill(width, height)) {
            drawView(width, height, *cam, quality);
            drawInterface(width, height, 0, cover.end);
            // Kept after the backdrop is drawn and before what lies above it, so the still
            // includes the darkening and the later vertices go over it on each frame.
            g.target.KeepStill(width, height);
            g.stillKept = true;
            g.stillCoverKey = coverKey;
            g.stillUnderKey = underKey;
            g.stillTaken = now;
        }
        drawInterface(width, height, cover.end, uiEnd);
    } else {
        if (cam) {
            drawView(width, height, *cam, quality);
        } else {
            // Without a camera there is no 3D view to make cheaper: the interface alone, at full size.
            gpu_->target.Begin(width, height, 1, 0);
            ClearTo(RenderSettings::skybox ? *RenderSettings::skybox : SkyMaterial{});
        }
        drawInterface(width, height, 0, uiEnd);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    if (++gpu_->frame % 240 == 0) gpu_->purge();
}

// Draws the scene passes between the target's Begin and End. Opaque geometry goes first and fills
// the depth buffer, the sky fills what is left, and the blended passes then test against that
// depth without writing to it.
void Renderer::drawView(int width, int height, Camera& camera, const QualityPreset& quality, const Pose* pose) {
    Camera* cam = &camera;
    // The two scales multiply: a preset at 0.8 and a player's scale of 0.5 ask for 0.4 of the
    // window's size.
    const SceneTarget::Size view = gpu_->target.Begin(width, height, quality.renderScale * resolutionScale_,
                                                      quality.antialiasing);
    // Static because the Frame keeps a reference to the sky, which a temporary would not outlast.
    static const SkyMaterial kDefaultSky;
    const SkyMaterial& sky = RenderSettings::skybox ? *RenderSettings::skybox : kDefaultSky;
    ClearTo(sky);
    Transform& ct = cam->transform();
    const Vector3 eye = pose ? pose->eye : ct.position();
    const Quaternion rot = pose ? pose->rotation : ct.rotation();
    // Uses the size Begin returned rather than the window's, so the projection fits the pixels
    // really drawn.
    const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
    const float farPlane = FarPlane(*cam, quality);
    const Mat4 viewM = Mat4::View(eye, rot);
    const Mat4 proj = Mat4::Perspective(cam->fieldOfView, aspect, cam->nearClipPlane, farPlane);
    // A video plays on while the game it shows stands paused behind it: its water moves in real time.
    const float now = pose ? Time::realtimeSinceStartup() : Time::time();
    const Frame f{sky, *cam, quality, farPlane, eye, rot, aspect, now, viewM, proj, proj * viewM};
    // The preset has to be set before Collect, which gathers this frame's batches for the given
    // eye.
    batcher_.SetQuality(quality);
    batcher_.Collect(f.eye);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, the same depth the buffer is cleared to; with the default
    // GL_LESS it would fail the test everywhere.
    glDepthFunc(GL_LEQUAL);
    // Must come after Collect, which may have rebuilt the static batches, and before drawStatic
    // and drawWater, which index the uploaded meshes by batch.
    uploadStatic();

    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // outward faces wind clockwise on screen in our left-handed world
    glCullFace(GL_BACK);
    drawStatic(f);
    // drawMoving runs first, as its result is the argument: it fills the instance buffer for both
    // passes and returns the slot where the outlines begin.
    drawOutlines(f, drawMoving(f));
    glDisable(GL_CULL_FACE);
    drawSky(f);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by nearer opaque ones but write no depth, so they do not
    // cut holes into one another.
    glDepthMask(GL_FALSE);
    drawShadows(f);
    drawWater(f);
    drawParticles(f);
    // Depth writes must be back on before drawHeld, whose depth clear would otherwise have no
    // effect.
    glDepthMask(GL_TRUE);
    if (!pose) drawHeld(f);
    gpu_->target.End();
}

float Renderer::FarPlane(const Camera& cam, const QualityPreset& quality) {
    // With a far clip of 500 and a draw distance of 300 the result is 300. The lower bound keeps
    // the far plane beyond the near one: near 2 with a draw distance of 3 gives 4, so the
    // projection does not collapse.
    return std::max(cam.nearClipPlane * 2, std::min(cam.farClipPlane, quality.drawDistance));
}

SceneTarget::Size Renderer::lastViewSize() const { return gpu_ ? gpu_->target.size() : SceneTarget::Size{}; }

int Renderer::lastViewSamples() const { return gpu_ ? gpu_->target.samples() : 0; }

// Makes p current and sets the uniforms the lit programs share. The matrix is a separate argument
// because drawHeld uses another projection with the same light, fog and eye. Values particular to
// a pass, such as uInflate or uTexOffset, are left to the caller.
void Renderer::useLit(const GlProgram& p, const Frame& f, const Mat4& viewProj) const {
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    SetVec(p, "uSunDir", f.sky.sunDirection.normalized());
    SetColor(p, "uSunColor", f.sky.sunColor);
    SetColor(p, "uAmbient", f.sky.ambient);
    SetColor(p, "uFogColor", f.sky.fog);
    glUniform1f(p.Uniform("uFogDensity"), f.sky.fogDensity);
    glUniform1f(p.Uniform("uFogEnd"), f.farPlane);
    SetVec(p, "uEye", f.eye);
    glUniform1f(p.Uniform("uTime"), f.time);
}

// Points attributes 3 to 6 at the instance data, beginning at slot start. ES 3.0 has no draw call
// with a base instance, so the starting slot goes into the pointer offsets, and the pointers are
// set again for each draw.
void Renderer::bindInstances(unsigned vao, size_t start) const {
    glBindVertexArray(vao);
    // Needed although the callers have just filled this buffer: meshFor may have uploaded a mesh
    // since and left its vertex buffer bound, and glVertexAttribPointer records whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->instanceVbo);
    const GLsizei stride = sizeof(SceneBatcher::Instance);
    for (GLuint a = 3; a <= 6; ++a) {
        glEnableVertexAttribArray(a);
        // Four vectors of 16 bytes follow one another: for slot 5, attribute 4 starts at 5
        // instance sizes plus 16 bytes.
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(start * sizeof(SceneBatcher::Instance) + (a - 3) * 16));
        glVertexAttribDivisor(a, 1);
    }
}

// Replaces the static buffers when the batcher's generation has changed, and otherwise returns at
// once.
void Renderer::uploadStatic() {
    Gpu& g = *gpu_;
    if (batcher_.staticGeneration() == g.staticGeneration) return;
    for (auto& m : g.staticMeshes) Free(m);
    g.staticMeshes.clear();
    for (const auto& b : batcher_.staticBatches()) {
        GpuMesh m;
        Upload(m, *b.mesh);
        // Copies the names into the list, which owns them from here on; the local m has no
        // destructor that would delete them.
        g.staticMeshes.push_back(m);
    }
    g.staticGeneration = batcher_.staticGeneration();
    // Comes after the whole loop, because Upload reads the vertices and indices released here. The
    // passes go on reading the batches' bounds, tints and offsets afterwards.
    batcher_.ReleaseStaticGeometry();  // the GPU has its copy
#ifdef __GLIBC__
    malloc_trim(0);  // a new level's build leaves megabytes free in the heap: give them back
#endif
}

void Renderer::drawStatic(const Frame& f) {
    Gpu& g = *gpu_;
    const auto& batches = batcher_.staticBatches();
    // Near chunks first: what they cover fails the depth test before any shading further out.
    std::vector<std::pair<float, size_t>> order;
    // Sorts indices instead of the batches themselves, as the index also selects the uploaded
    // mesh. At equal distance the lower index goes first.
    for (size_t i = 0; i < batches.size(); ++i) {
        Vector3 c = (batches[i].mesh->boundsMin + batches[i].mesh->boundsMax) * 0.5f;
        order.emplace_back(Vector3::Distance(c, f.eye), i);
    }
    std::sort(order.begin(), order.end());
    const GlProgram* current = nullptr;
    for (auto [distance, i] : order) {
        // Water is blended and is left to drawWater, after the opaque passes and the sky.
        if (batches[i].water || !SceneBatcher::Shows(batches[i], f.eye, f.cam.fieldOfView, f.quality.farMeshDistance))
            continue;
        if (!f.vp.BoxVisible(batches[i].mesh->boundsMin, batches[i].mesh->boundsMax)) continue;
        const GlProgram& p = batches[i].welded ? g.props : g.ground[std::clamp(f.quality.surfaceDetail, 0, 1)];
        // Near-to-far order can mix welded and ground batches, so the shared uniforms are set
        // again just when the program differs from that of the last batch drawn.
        if (&p != current) {
            useLit(p, f, f.vp);
            glUniform1f(p.Uniform("uInflate"), 0);
            current = &p;
        }
        glBindVertexArray(g.staticMeshes[i].vao);
        // Static batches: identity rows as constant attributes.
        for (GLuint a = 3; a <= 6; ++a) glDisableVertexAttribArray(a);
        glVertexAttrib4f(3, 1, 0, 0, 0);
        glVertexAttrib4f(4, 0, 1, 0, 0);
        glVertexAttrib4f(5, 0, 0, 1, 0);
        Color t = batches[i].tint;
        glVertexAttrib4f(6, t.r, t.g, t.b, t.a);
        glUniform2f(p.Uniform("uTexOffset"), batches[i].textureOffset.x, batches[i].textureOffset.y);
        glDrawElements(GL_TRIANGLES, g.staticMeshes[i].count, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        triangles_ += g.staticMeshes[i].count / 3;
    }
}

// Fills the shared instance buffer and draws the groups from it.
size_t Renderer::drawMoving(const Frame& f) {
    Gpu& g = *gpu_;
    // One instanced draw per (mesh, material); all instances, the outlined ones after, in one buffer.
    std::vector<SceneBatcher::Instance> all;
    // The groups go in by the same order the draw loop below walks them, or the running offset
    // would pick the wrong instances.
    for (const auto& grp : batcher_.groups()) all.insert(all.end(), grp.instances.begin(), grp.instances.end());
    for (const auto& o : batcher_.outlines()) all.push_back(o.instance);
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(SceneBatcher::Instance)), all.data(),
                 GL_STREAM_DRAW);
    // Two groups of 3 and 2 instances start at slots 0 and 3, and 5 is returned as the first
    // outline's slot.
    size_t first = 0;
    useLit(g.mesh, f, f.vp);
    glUniform1f(g.mesh.Uniform("uInflate"), 0);
    for (const auto& grp : batcher_.groups()) {
        GpuMesh& m = g.meshFor(grp.mesh);
        bindInstances(m.vao, first);
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(grp.instances.size()));
        ++drawCalls_;
        // Widened before multiplying, so that many instances of a large mesh do not overflow 32
        // bits.
        triangles_ += static_cast<int64_t>(m.count / 3) * static_cast<int64_t>(grp.instances.size());
        first += grp.instances.size();
    }
    return first;
}

void Renderer::drawOutlines(const Frame& f, size_t first) {
    // The back faces of a shell pushed out by the wanted width in pixels.
    if (batcher_.outlines().empty()) return;
    Gpu& g = *gpu_;
    // With front faces culled, the inflated shell shows just its far side, which the mesh itself
    // hides except for a rim around it. The usual culling is restored after the loop, and drawHeld
    // relies on that.
    glCullFace(GL_FRONT);
    g.outline.Use();
    glUniformMatrix4fv(g.outline.Uniform("uViewProj"), 1, GL_FALSE, f.vp.m);
    // The size in metres of one pixel at one metre's distance, on a view 1080 pixels high. At 60
    // degrees this is about 0.00107, so an outline 3 pixels wide at 10 metres is inflated by about
    // 0.032 metres and looks equally wide at other distances.
    const float metresPerPixelPerMetre = 2.0f * std::tan(f.cam.fieldOfView * kDeg2Rad * 0.5f) / 1080.0f;
    for (const auto& o : batcher_.outlines()) {
        GpuMesh& m = g.meshFor(o.mesh);
        // Moves on one slot per outline, matching the order in which drawMoving appended them.
        bindInstances(m.vao, first++);
        glUniform1f(g.outline.Uniform("uInflate"), o.width * o.distance * metresPerPixelPerMetre);
        glUniform4f(g.outline.Uniform("uFlat"), o.color.r, o.color.g, o.color.b, 1);
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, 1);
        ++drawCalls_;
        triangles_ += m.count / 3;
    }
    glCullFace(GL_BACK);
}

void Renderer::drawSky(const Frame& f) {
    // After the opaque meshes: at the far plane, only the pixels nothing covered run its shader.
    const GlProgram& sky = gpu_->sky[std::clamp(f.quality.surfaceDetail, 0, 1)];
    glDepthMask(GL_FALSE);
    sky.Use();
    // A view from the origin keeps the camera's rotation and drops its position, so the sky does
    // not shift as the camera moves; uEye is zero to match.
    Mat4 skyView = Mat4::View({0, 0, 0}, f.rot);
    glUniformMatrix4fv(sky.Uniform("uInvViewProj"), 1, GL_FALSE, (f.proj * skyView).Inverse().m);
    SetVec(sky, "uEye", {0, 0, 0});
    SetColor(sky, "uZenith", f.sky.zenith);
    SetColor(sky, "uHorizon", f.sky.horizon);
    SetColor(sky, "uFogColor", f.sky.fog);
    SetVec(sky, "uSunDir", f.sky.sunDirection.normalized());
    SetColor(sky, "uSunColor", f.sky.sunColor);
    SetColor(sky, "uAmbient", f.sky.ambient);
    glUniform1f(sky.Uniform("uCloudCover"), f.sky.clouds);
    glUniform1f(sky.Uniform("uTime"), f.time);
    glBindVertexArray(gpu_->emptyVao);
    // Three vertices without a buffer: the shader has to make their positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

void Renderer::drawShadows(const Frame& f) {
    if (batcher_.shadows().empty()) return;
    Gpu& g = *gpu_;
    std::vector<float> data;
    for (const auto& s : batcher_.shadows()) {
        // The stretch depends on the sun's direction, so the instance data is built anew for each
        // view.
        const Vector3 stretch = s.StretchFrom(f.sky.sunDirection);
        data.insert(data.end(), {s.center.x, s.center.y, s.center.z, s.radius, s.normal.x, s.normal.y, s.normal.z,
                                 s.alpha, stretch.x, stretch.y, stretch.z});
    }
    g.shadow.Use();
    glUniformMatrix4fv(g.shadow.Uniform("uViewProj"), 1, GL_FALSE, f.vp.m);
    glBindVertexArray(g.shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.shadowInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    // Four corners per shadow and one instance each, so 12 shadows take 132 floats and a single
    // draw call.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batcher_.shadows().size()));
    ++drawCalls_;
}

// Draws the water batches that drawStatic passed over, in batch order and without sorting, which
// blending with depth writes off permits.
void Renderer::drawWater(const Frame& f) {
    Gpu& g = *gpu_;
    const auto& batches = batcher_.staticBatches();
    const GlProgram& water = g.water[std::clamp(f.quality.waterDetail, 0, 2)];
    useLit(water, f, f.vp);
    SetColor(water, "uZenith", f.sky.zenith);
    SetColor(water, "uHorizon", f.sky.horizon);
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!batches[i].water) continue;
        // Subtracting a negative y raises the top of the box by 0.2, from 1.0 to 1.2 for example,
        // so a sheet whose flat bounds lie just below the view is still drawn.
        if (!f.vp.BoxVisible(batches[i].mesh->boundsMin, batches[i].mesh->boundsMax - Vector3{0, -0.2f, 0})) continue;
        glUniform2f(water.Uniform("uTexOffset"), batches[i].textureOffset.x, batches[i].textureOffset.y);
        glBindVertexArray(g.staticMeshes[i].vao);
        glDrawElements(GL_TRIANGLES, g.staticMeshes[i].count, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
        triangles_ += g.staticMeshes[i].count / 3;
    }
}

void Renderer::drawParticles(const Frame& f) {
    if (batcher_.sprites().empty()) return;
    Gpu& g = *gpu_;
    // The camera's own right and up axes in the world; quads spanned by them face the view
    // whichever way it turns.
    Vector3 right = f.rot * Vector3::right(), up = f.rot * Vector3::up();
    std::vector<float> v;
    // Six vertices of 9 floats make 54 for a sprite, so the inserts below do not reallocate.
    v.reserve(batcher_.sprites().size() * 54);
    for (const auto& s : batcher_.sprites()) {
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // Corners run from -1 to 1, hence half the size: a sprite of size 2 reaches 1 unit
            // from its centre along each axis.
            Vector3 p = s.position + (right * c[0] + up * c[1]) * (s.size * 0.5f);
            v.insert(v.end(), {p.x, p.y, p.z, c[0], c[1], s.color.r, s.color.g, s.color.b, s.color.a});
        }
    }
    g.sprite.Use();
    glUniformMatrix4fv(g.sprite.Uniform("uViewProj"), 1, GL_FALSE, f.vp.m);
    glBindVertexArray(g.spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 9));
    ++drawCalls_;
}

void Renderer::drawHeld(const Frame& f) {
    // The gun in hand: its own depth and field of view, so it never dips into the bank or
    // stretches with the zoom.
    auto held = ViewModel::Find(f.cam);
    if (!held) return;
    Gpu& g = *gpu_;
    glDisable(GL_BLEND);
    // What the scene left in the depth buffer is discarded, so the parts are tested just against
    // one another. This has to be the last pass of the view for that reason.
    glClear(GL_DEPTH_BUFFER_BIT);
    // Shares the scene's view matrix, so the parts' transforms are in world space like those of
    // other instances; the near plane of 0.02 keeps parts close to the eye from being clipped.
    const Mat4 near = Mat4::Perspective(ViewModel::kFieldOfView, f.aspect, 0.02f, 10.0f) * f.view;
    // uInflate is not set here: the program keeps the 0 that drawMoving gave it earlier in the
    // same view.
    useLit(g.mesh, f, near);
    std::vector<SceneBatcher::Instance> slots;
    // Parts without a mesh take a slot too, so that a slot number equals the part's index; the
    // loop below skips them after counting.
    for (const auto& part : held->parts) slots.push_back(part.at);
    glBindBuffer(GL_ARRAY_BUFFER, g.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(slots.size() * sizeof(SceneBatcher::Instance)), slots.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_CULL_FACE);
    size_t slot = 0;
    for (const auto& part : held->parts) {
        const size_t at = slot++;
        if (!part.mesh) continue;
        GpuMesh& m = g.meshFor(part.mesh);
        bindInstances(m.vao, at);
        glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, 1);
        ++drawCalls_;
        triangles_ += m.count / 3;
    }
    glDisable(GL_CULL_FACE);
}

void Renderer::drawInterface(int width, int height, size_t first, size_t end) {
    // Over everything, in one draw.
    Gpu& g = *gpu_;
    const auto& uv = g.uiList.vertices();
    // The end is cut to the list's length, and an empty range returns before any GL state is
    // touched.
    end = std::min(end, uv.size());
    if (first >= end) return;
    // The interface is layered by vertex order alone: later triangles are painted over earlier
    // ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    g.ui.Use();
    glUniformMatrix4fv(g.ui.Uniform("uProj"), 1, GL_FALSE,
                       Mat4::Ortho(static_cast<float>(width), static_cast<float>(height)).m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.atlas);
    glUniform1i(g.ui.Uniform("uAtlas"), 0);
    glBindVertexArray(g.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.uiVbo);
    // Uploads just the wanted slice, so the draw starts at vertex 0: a range from 100 to 160
    // becomes 60 vertices, or 20 triangles.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>((end - first) * sizeof(UiDrawList::Vertex)),
                 uv.data() + first, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(end - first));
    ++drawCalls_;
    glEnable(GL_DEPTH_TEST);
}

// Reads whichever framebuffer is bound for reading, so it belongs after Render and before the
// buffers are swapped.
std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures start at the top.
    std::vector<uint8_t> out(rows.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    // Copies the rows in reverse: with a height of 3, output row 0 comes from row 2 and output row
    // 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride), stride,
                    out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // the window is opaque
    return out;
}

}  // namespace rw
