#pragma once
// Where the 3D view is drawn: straight into the window's framebuffer at full resolution, or into an
// off-screen colour and depth target at a fraction of the window's size, then scaled up onto the
// window so the interface can be drawn over it at full resolution. With antialiasing the view is
// drawn into a multisampled target, resolved, then scaled up (or copied) the same way. The target
// follows the window's size. Needs a current GL ES 3.0 context for Init, Begin, End and the
// destructor.
#include "render/gles/GlProgram.h"

namespace rw {

class SceneTarget {
public:
    struct Size {
        int width = 0, height = 0;  // pixels
        bool operator==(const Size&) const = default;
    };

    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // The 3D view's size for a window of `width` x `height` pixels drawn at `scale` ([0.25, 1] each
    // way): rounded, at least one pixel; the window's own size at 1.
    static Size SizeFor(int width, int height, float scale);

    // Builds the scaling program; false, with a log line, when it does not build.
    bool Init();
    // Binds where the 3D view goes and sets the viewport to it; the off-screen target is made or
    // remade when its size or sample count changes. `samples` above 1 asks for that many samples a
    // pixel (at most what the driver offers; without it the view is drawn plain). Returns the size
    // drawn at.
    Size Begin(int width, int height, float scale, int samples = 0);
    // Scales an off-screen view up onto the window's framebuffer and binds that again.
    void End();

    // A still of the window as drawn so far (the view with what lies over it), kept to stand in for
    // the view while a dim backdrop hides it: KeepStill copies the window's framebuffer, DrawStill
    // draws the copy onto it again (false when there is none of that size).
    void KeepStill(int width, int height);
    bool DrawStill(int width, int height);
    void DropStill();

    // The size the last Begin drew at, whether it drew off-screen, and its samples a pixel (0 plain).
    Size size() const { return size_; }
    bool offscreen() const { return offscreen_; }
    int samples() const { return samples_; }

private:
    struct Shape {
        Size size;
        int samples = 0;
        bool operator==(const Shape&) const = default;
    };
    void release();
    bool allocate(Shape shape);
    // The target in this shape, made if need be; false (with one log line a shape) when refused.
    bool ready(Shape shape);
    // Draws `texture` over the whole bound framebuffer of `window`'s size.
    void drawOver(unsigned texture, Size window);
    GlProgram upscale_;
    unsigned vao_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;        // color_ is a texture, depth_ a renderbuffer
    unsigned msFbo_ = 0, msColor_ = 0, msDepth_ = 0;  // the multisampled target, when antialiased
    unsigned still_ = 0;                              // a texture of the window's size, RGB
    Size stillSize_;
    Shape allocated_;
    Shape failed_;  // a shape the driver refused, not tried again
    Size size_, window_;
    int samples_ = 0;
    int windowFbo_ = 0;
    bool offscreen_ = false;
};

}  // namespace rw
