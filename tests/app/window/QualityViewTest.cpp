// The quality presets in a real GL ES context: SDL's offscreen video driver with Mesa's software GPU,
// so the test needs no display.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/window/GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "engine/visual/QualitySettings.h"
#include "render/gles/Renderer.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

struct QualityViewFixture : test::EngineTest {
    GameWindow window;
    Renderer renderer;
    void SetUp() override {
        EngineTest::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's software driver keeps what it takes at start-up for the life of the process and is
        // unloaded before the leak check, which then cannot tell whose it was: not the game's.
        __lsan::ScopedDisabler driverStartUp;
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(window.Open({1280, 720, false}));
        ASSERT_TRUE(renderer.Init(""));  // no font: the view is what is looked at
        QualitySettings::Load(std::string(std::getenv("RW_DATA_DIR")) + "/quality.json");
        SceneManager::CreateScene("t");
        GameObject* eye = GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        eye->transform().SetPosition({0, 2, 0});
    }
    void TearDown() override {
        QualitySettings::Apply(QualitySettings::kDefaultLevel);
        EngineTest::TearDown();
    }
    // Resizes the window as a player drags its edge and draws a frame at its new size.
    void ResizeAndDraw(int width, int height) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverCaches;  // the driver's, kept as its start-up's are
#endif
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
        window.Pump();
        renderer.Render(window.pixelWidth(), window.pixelHeight());
    }
};

TEST_F(QualityViewFixture, TheViewIsDrawnAtThePresetsScaleAndFollowsTheWindow) {
    struct Case {
        int level, width, height;
    };
    const Case cases[] = {{QualitySettings::Low, 1280, 720},
                          {QualitySettings::Low, 960, 540},
                          {QualitySettings::Medium, 960, 540},
                          {QualitySettings::High, 960, 540},
                          {QualitySettings::Low, 1280, 720}};
    for (const Case& c : cases) {
        QualitySettings::Apply(c.level);
        ResizeAndDraw(c.width, c.height);
        ASSERT_EQ(window.pixelWidth(), c.width);
        const float scale = QualitySettings::preset(c.level).renderScale;
        const SceneTarget::Size want{static_cast<int>(std::lround(static_cast<float>(c.width) * scale)),
                                     static_cast<int>(std::lround(static_cast<float>(c.height) * scale))};
        EXPECT_EQ(renderer.lastViewSize(), want) << c.level << " at " << c.width << "x" << c.height;
        const int samples = QualitySettings::preset(c.level).antialiasing;
        EXPECT_EQ(renderer.lastViewSamples() > 0, samples > 1) << c.level;
        if (c.level == QualitySettings::Low) {
            EXPECT_LT(want.width, c.width * 3 / 4);
        }
    }
}

TEST_F(QualityViewFixture, TheScaledViewCoversTheWholeWindowAsTheFullOneDoes) {
    // Presets alike but for low's scale and high's antialiasing: the scaled view and the resolved one
    // must each cover the whole window.
    const auto path = std::filesystem::temp_directory_path() / ("rw-quality-view-" + std::to_string(::getpid()));
    {
        std::ofstream out(path);
        out << "{\"presets\": {";
        for (const char* name : {"low", "medium", "high"})
            out << (name[0] == 'l' ? "" : ",") << '"' << name
                << "\": {\"drawDistance\": 1500, \"farMeshDistance\": 60, "
                << "\"shadows\": true, \"shadowDistance\": 250, \"particles\": 1, \"waterDetail\": 2, "
                << "\"surfaceDetail\": 1, \"renderScale\": " << (name[0] == 'l' ? "0.5" : "1")
                << ", \"antialiasing\": " << (name[0] == 'h' ? "4" : "0") << "}";
        out << "}}";
    }
    QualitySettings::Load(path.string());
    std::filesystem::remove(path);
    auto frame = [&](int level) {
        QualitySettings::Apply(level);
        glClearColor(0, 0, 0, 1);  // what a frame leaves undrawn shows black
        glClear(GL_COLOR_BUFFER_BIT);
        ResizeAndDraw(640, 360);
        return renderer.ReadPixels(640, 360);
    };
    const auto high = frame(QualitySettings::High), low = frame(QualitySettings::Low);
    ASSERT_EQ(high.size(), low.size());
    // The sky's gradient is smooth, so scaling it up changes it by a level or two: a corner left
    // black or unscaled would differ by far more.
    for (int y : {0, 179, 359})
        for (int x : {0, 319, 639}) {
            const size_t at = (static_cast<size_t>(y) * 640 + static_cast<size_t>(x)) * 4;
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(low[at + k], high[at + k], 6) << x << "," << y;
            EXPECT_GT(low[at] + low[at + 1] + low[at + 2], 150) << "the sky, not an empty frame";
        }
}

}  // namespace
}  // namespace rw
