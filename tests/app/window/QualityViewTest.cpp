// The quality presets in a real GL ES context: SDL's offscreen video driver with Mesa's software GPU,
// so the test needs no display.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/window/GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/visual/Visual.h"
#include "engine/visual/QualitySettings.h"
#include "render/gles/Renderer.h"

namespace rw {
namespace {

struct QualityViewFixture : ::testing::Test {
    GameWindow window;
    Renderer renderer;
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(window.Open({1280, 720, false, false}));
        Log::SetEcho(false);
        ASSERT_TRUE(renderer.Init(""));  // no font: the view is what is looked at
        Log::SetEcho(true);
        QualitySettings::Load(std::string(std::getenv("RW_DATA_DIR")) + "/quality.json");
        SceneManager::CreateScene("t");
        GameObject* eye = GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        eye->transform().SetPosition({0, 2, 0});
    }
    void TearDown() override {
        QualitySettings::Apply(QualitySettings::kDefaultLevel);
        Runtime::Reset();
    }
    // Resizes the window as a player drags its edge and draws a frame at its new size.
    void ResizeAndDraw(int width, int height) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
        window.Pump();
        renderer.Render(window.pixelWidth(), window.pixelHeight());
    }
};

TEST_F(QualityViewFixture, TheViewIsDrawnAtThePresetsScaleAndFollowsTheWindow) {
    struct Case {
        int level, width, height;
        SceneTarget::Size view;
    };
    const Case cases[] = {{QualitySettings::Low, 1280, 720, {768, 432}},
                          {QualitySettings::Low, 960, 540, {576, 324}},
                          {QualitySettings::Medium, 960, 540, {768, 432}},
                          {QualitySettings::High, 960, 540, {960, 540}},
                          {QualitySettings::Low, 1280, 720, {768, 432}}};
    for (const Case& c : cases) {
        QualitySettings::Apply(c.level);
        ResizeAndDraw(c.width, c.height);
        ASSERT_EQ(window.pixelWidth(), c.width);
        EXPECT_EQ(renderer.lastViewSize(), c.view) << c.level << " at " << c.width << "x" << c.height;
    }
}

TEST_F(QualityViewFixture, TheScaledViewCoversTheWholeWindowAsTheFullOneDoes) {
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
