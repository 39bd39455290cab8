/*
 * Redirects the 3D view into an off-screen target when it is to be smaller than the window or
 * multisampled, and draws the result back over the window. Begin records the bound framebuffer as
 * the window's and picks the target; End resolves, scales up and binds the window again, so the
 * two go in pairs. One target is kept and remade when another shape is needed, and a refused one
 * lowers the quality instead of stopping the frame. The still uses the same full-window draw.
 */
#include "render/gles/SceneTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rw {

namespace {
// One triangle over the whole window, sampling the view with a linear filter. A draw of our own
// rather than glBlitFramebuffer: the software GPU's scaled blit costs several times as much.
const char* const kUpscaleVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
})";
const char* const kUpscaleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uView;
in vec2 vUv; out vec4 outColor;
void main() { outColor = texture(uView, vUv); })";

// An RGB texture of `s`, clamped at its edges (the window's framebuffer may have no alpha to copy).
GLuint MakeColourTexture(SceneTarget::Size s, GLint filter) {
    // glTexStorage2D fixes the size for good, so a new size needs a new texture. With one level
    // allocated, `filter` has to be one that uses no mipmaps.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGB8, s.width, s.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// A renderbuffer of `s` in `format`, attached to the bound framebuffer; `samples` 0 is plain.
GLuint AttachRenderbuffer(SceneTarget::Size s, int samples, GLenum format, GLenum attachment) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, s.width, s.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}
}  // namespace

SceneTarget::~SceneTarget() {
    release();
    DropStill();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init() {
    if (!upscale_.Build("upscale", kUpscaleVertex, kUpscaleFragment)) return false;
    // This array stays without attributes: the vertex shader works out its corners from
    // gl_VertexID.
    glGenVertexArrays(1, &vao_);
    return true;
}

SceneTarget::Size SceneTarget::SizeFor(int width, int height, float scale) {
    const float s = std::clamp(scale, 0.25f, 1.0f);
    if (s >= 1) return {std::max(1, width), std::max(1, height)};
    // 1921 x 1081 at 0.5 gives 960.5 and 540.5, which lround takes to 961 x 541. A scale of 0.1 is
    // first raised to 0.25.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * s)))};
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (msColor_) glDeleteRenderbuffers(1, &msColor_);
    if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
    // allocated_ is reset along with the names, so ready cannot take a deleted target for a usable
    // one.
    fbo_ = color_ = depth_ = msFbo_ = msColor_ = msDepth_ = 0;
    allocated_ = {};
}

bool SceneTarget::allocate(Shape shape) {
    release();
    const Size s = shape.size;
    glGenFramebuffers(1, &fbo_);
    color_ = MakeColourTexture(s, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // With samples, the depth test happens in the multisampled target and this framebuffer only
    // receives resolved colour, so it needs no depth buffer.
    if (shape.samples == 0) depth_ = AttachRenderbuffer(s, 0, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && shape.samples > 0) {
        // Drawn here, then resolved into the texture above: a window's framebuffer may lack the
        // alpha channel a resolve into it would need.
        glGenFramebuffers(1, &msFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        msColor_ = AttachRenderbuffer(s, shape.samples, GL_RGB8, GL_COLOR_ATTACHMENT0);
        msDepth_ = AttachRenderbuffer(s, shape.samples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Making the target moved the binding. windowFbo_ must already hold the window's framebuffer,
    // which is why Begin reads it before calling ready.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFbo_));
    if (!complete) {
        release();
        return false;
    }
    allocated_ = shape;
    return true;
}

bool SceneTarget::ready(Shape shape) {
    if (allocated_ == shape && fbo_) return true;
    // A shape equal to the last refused one is turned down without another attempt or log line.
    if (failed_ == shape) return false;
    if (allocate(shape)) return true;
    Log::Warning(shape.samples > 0 ? "renderer: the antialiased target cannot be made; drawing without antialiasing"
                                   : "renderer: the reduced-resolution target cannot be made; drawing at full size");
    failed_ = shape;
    return false;
}

SceneTarget::Size SceneTarget::Begin(int width, int height, float scale, int samples) {
    window_ = {width, height};
    size_ = SizeFor(width, height, scale);
    // The window's framebuffer is not always 0 (a phone's view may have its own).
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFbo_);
    if (samples > 1) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, static_cast<int>(most));
    }
    samples_ = samples > 1 ? samples : 0;
    // What the driver refuses is given up in steps: the samples first, then the reduced size.
    if (samples_ > 0 && (!upscale_.id() || !ready({size_, samples_}))) samples_ = 0;
    offscreen_ = samples_ > 0 || (!(size_ == window_) && upscale_.id() && ready({size_, 0}));
    if (!offscreen_) size_ = window_;
    glBindFramebuffer(GL_FRAMEBUFFER, !offscreen_ ? static_cast<GLuint>(windowFbo_) : samples_ > 0 ? msFbo_ : fbo_);
    glViewport(0, 0, size_.width, size_.height);
    return size_;
}

void SceneTarget::End() {
    if (!offscreen_) return;
    if (samples_ > 0) {
        // GL ES 3.0 resolves samples only between equal rectangles of matching colour format, so
        // this step keeps the size and drawOver does the scaling.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFbo_));
    drawOver(color_, window_);
}

void SceneTarget::drawOver(unsigned texture, Size window) {
    // Depth testing, blending or culling left on by the scene could hide or mix the triangle.
    // Afterwards depth testing is on, while blending and culling stay off for whoever draws next.
    glViewport(0, 0, window.width, window.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upscale_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(upscale_.Uniform("uView"), 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

void SceneTarget::KeepStill(int width, int height) {
    if (!still_ || !(stillSize_ == Size{width, height})) {
        DropStill();
        still_ = MakeColourTexture({width, height}, GL_NEAREST);
        stillSize_ = {width, height};
    }
    // Copies from the framebuffer that Begin or DrawStill last recorded, so one of them has to run
    // first. The read binding stays on it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(windowFbo_));
    glBindTexture(GL_TEXTURE_2D, still_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

bool SceneTarget::DrawStill(int width, int height) {
    if (!still_ || !upscale_.id() || !(stillSize_ == Size{width, height})) return false;
    // Records the bound framebuffer as Begin does, so KeepStill also has it after a frame that
    // only drew the still.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFbo_);
    drawOver(still_, {width, height});
    return true;
}

void SceneTarget::DropStill() {
    if (still_) glDeleteTextures(1, &still_);
    still_ = 0;
    stillSize_ = {};
}

}  // namespace rw
