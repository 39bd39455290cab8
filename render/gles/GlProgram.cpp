/*
 * Compiles a vertex and a fragment shader, links them and owns the resulting GL program. Build
 * replaces the held program only after a successful link, so a failed rebuild leaves the earlier
 * one usable. Failure text goes to the log and to one string shared by all instances.
 */
#include "render/gles/GlProgram.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/Log.h"

namespace rw {

namespace {
GLuint Compile(const std::string& name, GLenum kind, const char* src, std::string& failure) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so data() is a valid empty string when the driver has no
        // message.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        failure = "shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                  " does not compile: " + log.data();
        Log::Error("render: " + failure);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& name, const char* vs, const char* fs) {
    // Both are compiled before either is checked, so the log reports both failures, while
    // lastFailure_ keeps the fragment shader's.
    GLuint v = Compile(name, GL_VERTEX_SHADER, vs, lastFailure_),
           f = Compile(name, GL_FRAGMENT_SHADER, fs, lastFailure_);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        lastFailure_ = "program " + name + " does not link: " + log;
        Log::Error("render: " + lastFailure_);
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    // Uniform locations belong to one program, so those looked up earlier must be fetched again
    // after a rebuild.
    program_ = p;
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace rw
