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
void main() { outColor = vec4(texture(uView, vUv).rgb, 1.0); })";
}  // namespace

SceneTarget::~SceneTarget() {
    release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init() {
    if (!upscale_.Build("upscale", kUpscaleVertex, kUpscaleFragment)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

SceneTarget::Size SceneTarget::SizeFor(int width, int height, float scale) {
    const float s = std::clamp(scale, 0.25f, 1.0f);
    if (s >= 1) return {std::max(1, width), std::max(1, height)};
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * s)))};
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    allocated_ = {};
}

SceneTarget::Size SceneTarget::Begin(int width, int height, float scale) {
    window_ = {width, height};
    size_ = SizeFor(width, height, scale);
    // The window's framebuffer is not always 0 (a phone's view may have its own).
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFbo_);
    offscreen_ = !(size_ == window_);
    if (offscreen_ && !(allocated_ == size_) && !(failed_ == size_)) {
        release();
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.width, size_.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size_.width, size_.height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("renderer: the reduced-resolution target cannot be made; drawing at full size");
            release();
            failed_ = size_;
        } else {
            allocated_ = size_;
        }
    }
    if (offscreen_ && (!fbo_ || !upscale_.id())) {
        offscreen_ = false;
        size_ = window_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? fbo_ : static_cast<GLuint>(windowFbo_));
    glViewport(0, 0, size_.width, size_.height);
    return size_;
}

void SceneTarget::End() {
    if (!offscreen_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(windowFbo_));
    glViewport(0, 0, window_.width, window_.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upscale_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(upscale_.Uniform("uView"), 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace rw
