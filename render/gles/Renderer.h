#pragma once
// render/, the public face: draws the loaded scenes and their interface with OpenGL ES 3.0, from
// the scene data of engine/visual and engine/ui. Per frame: sky, static batches (one per material),
// instanced moving meshes, outlines, blob shadows, water, particles, then every canvas in one draw.
// Needs a current GL ES 3.0 context for Init, Render and ReadPixels; main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "render/gles/SceneBatcher.h"
#include "render/gles/SceneTarget.h"

namespace rw {

class Camera;
class GlProgram;
struct Mat4;
struct QualityPreset;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the programs and loads the interface font (`fontPath`, a .ttf). False, with a log line,
    // when a program does not build; a missing font only drops text (logged).
    bool Init(const std::string& fontPath);
    // After Init failed: what the driver said of the program that did not build.
    static const std::string& failure();
    // Draws one frame into the bound framebuffer of `width` x `height` pixels (> 0), as the current
    // quality preset asks: the 3D view at its resolution scale, scaled up, the interface at full size.
    void Render(int width, int height);
    // The player's resolution scale, [0.5, 1]: a factor on the quality preset's own, for the 3D view.
    void SetResolutionScale(float scale);
    float resolutionScale() const { return resolutionScale_; }
    // Metres: the far plane a frame uses, the camera's own unless the preset's draw distance is nearer.
    static float FarPlane(const Camera& cam, const QualityPreset& quality);
    // The framebuffer's pixels as RGBA rows, top row first.
    std::vector<uint8_t> ReadPixels(int width, int height) const;

    // Draw calls issued by the last Render, all passes included.
    int lastDrawCalls() const { return drawCalls_; }
    // The GL renderer is a software rasteriser (no GPU): the dearer effects cost frames there.
    static bool SoftwareRasteriser();
    // Triangles the last frame sent through the scene draws (static and instanced; not the interface).
    int64_t lastTriangles() const { return triangles_; }
    const SceneBatcher& batcher() const { return batcher_; }
    // Pixels the last frame's 3D view was drawn at.
    SceneTarget::Size lastViewSize() const;
    // Samples a pixel the last frame's 3D view was drawn with; 0 without antialiasing.
    int lastViewSamples() const;

private:
    float resolutionScale_ = 1;
    struct Gpu;
    struct Frame;
    // The passes, in the order Render runs them.
    void uploadStatic();  // when the static batches were rebuilt
    void drawStatic(const Frame& f);
    size_t drawMoving(const Frame& f);  // returns the instance slots it used; the outlines' follow
    void drawOutlines(const Frame& f, size_t first);
    void drawSky(const Frame& f);
    void drawShadows(const Frame& f);
    void drawWater(const Frame& f);
    void drawParticles(const Frame& f);
    void drawHeld(const Frame& f);
    // The interface's vertices [first, end), over what is drawn.
    void drawInterface(int width, int height, size_t first, size_t end);
    // The 3D view as the preset asks, scaled up onto the window's framebuffer; from `pose` instead
    // of the camera's own place when given (a rewarded video's camera: no gun in hand).
    struct Pose {
        Vector3 eye;
        Quaternion rotation;
    };
    void drawView(int width, int height, Camera& cam, const QualityPreset& quality, const Pose* pose = nullptr);

    void useLit(const GlProgram& p, const Frame& f, const Mat4& viewProj) const;
    void bindInstances(unsigned vao, size_t start) const;

    std::unique_ptr<Gpu> gpu_;
    SceneBatcher batcher_;
    int drawCalls_ = 0;
    int64_t triangles_ = 0;
};

}  // namespace rw
