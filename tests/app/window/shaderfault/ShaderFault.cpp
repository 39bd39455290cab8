// For the window test only, preloaded into the real game: the GL ES library's word on every shader
// is that it does not compile, so a start shows what a player sees when a driver cannot build the
// game's shaders. Everything else goes to the real library.
#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr char kSaid[] = "0:1(1): error: this driver builds no shaders today";
}

extern "C" {

GL_APICALL void GL_APIENTRY glGetShaderiv(GLuint shader, GLenum pname, GLint* params) {
    using Fn = void (*)(GLuint, GLenum, GLint*);
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "glGetShaderiv"));
    if (pname == GL_COMPILE_STATUS) *params = GL_FALSE;
    else if (pname == GL_INFO_LOG_LENGTH)
        *params = static_cast<GLint>(sizeof kSaid);
    else if (real)
        real(shader, pname, params);
}

GL_APICALL void GL_APIENTRY glGetShaderInfoLog(GLuint, GLsizei bufSize, GLsizei* length, GLchar* infoLog) {
    if (bufSize <= 0 || !infoLog) return;
    const size_t n = std::min(sizeof kSaid - 1, static_cast<size_t>(bufSize - 1));
    std::memcpy(infoLog, kSaid, n);
    infoLog[n] = '\0';
    if (length) *length = static_cast<GLsizei>(n);
}
}
