#pragma once
// One linked GLSL ES 3.00 program. Needs a current GL context for every call.
#include <string>

namespace rw {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False, with a log line naming `name` and the compiler's message, when it does not build.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    // What the driver said of the last program that did not build ("shader sky0 (fragment) does not
    // compile: ..."); empty while every one has. Main thread.
    static const std::string& lastFailure() { return lastFailure_; }
    void Use() const;
    int Uniform(const char* name) const;  // -1 when absent
    unsigned id() const { return program_; }

private:
    static inline std::string lastFailure_;
    unsigned program_ = 0;
};

}  // namespace rw
