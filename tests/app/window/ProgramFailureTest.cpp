// A program the driver cannot build says which one and what the driver said, for the message box a
// player gets: in a real GL ES context on the offscreen video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/window/GameWindow.h"
#include "engine/core/Log.h"
#include "render/gles/GlProgram.h"
#include "render/gles/Renderer.h"

namespace rw {
namespace {

constexpr const char* kVertex =
    "#version 300 es\nout vec3 tint;\nvoid main() { tint = vec3(1.0); gl_Position = vec4(0.0); }\n";

TEST(ProgramFailure, TheFailureNamesTheProgramAndCarriesTheDriversWords) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverStartUp;  // the GL driver's start-up, kept for the process's life
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameWindow window;
    Log::SetEcho(false);
    ASSERT_TRUE(window.Open({640, 360, false}));
    struct Case {
        const char* name;
        const char* fragment;
        const char* says;
    };
    const Case cases[] = {
        {"broken", "#version 300 es\nprecision mediump float;\nout vec4 c;\nvoid main() { c = nonsense; }\n",
         "shader broken (fragment) does not compile: "},
        {"unmatched",
         "#version 300 es\nprecision mediump float;\nin vec4 tint;\nout vec4 c;\nvoid main() { c = tint; }\n",
         "program unmatched does not link: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlProgram p;
        EXPECT_FALSE(p.Build(c.name, kVertex, c.fragment));
        const std::string& said = GlProgram::lastFailure();
        EXPECT_EQ(said.rfind(c.says, 0), 0u) << said;
        EXPECT_GT(said.size(), std::string(c.says).size()) << "the driver's own words follow";
        EXPECT_EQ(Renderer::failure(), said);
    }
    GlProgram good;
    EXPECT_TRUE(good.Build("good", kVertex,
                           "#version 300 es\nprecision mediump float;\nin vec3 tint;\nout vec4 c;\nvoid main() { c = "
                           "vec4(tint, 1.0); }\n"));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rw
