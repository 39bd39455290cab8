// Where the window shows, in a real SDL window on the offscreen video driver: the place it was left
// is taken back, and a place no display shows any more is centred.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/window/GameWindow.h"
#include "engine/core/Log.h"

namespace rw {
namespace {

struct PlacementCase {
    const char* name;
    GameWindow::Placement stored;
    bool centred;  // expected: the stored place was given up for the display's middle
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverStartUp;  // the GL driver's start-up, kept for the process's life
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Log::SetEcho(false);
        ASSERT_TRUE(window.Open({1280, 720, false}));
        Log::SetEcho(true);
    }
    GameWindow window;
};

TEST_P(WindowPlacementTest, ShowsWhereItWasLeftWhenADisplayStillShowsIt) {
    const PlacementCase& c = GetParam();
    window.Show(c.stored, GameWindow::Windowed);
    const GameWindow::Placement& now = window.placement();
    EXPECT_EQ(now.width, c.stored.width);
    EXPECT_EQ(now.height, c.stored.height);
    EXPECT_FALSE(now.centred) << "a shown window has a place of its own";
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    if (c.centred) {
        EXPECT_EQ(now.x, bounds.x + (bounds.w - c.stored.width) / 2);
        EXPECT_EQ(now.y, bounds.y + (bounds.h - c.stored.height) / 2);
    } else {
        EXPECT_EQ(now.x, c.stored.x);
        EXPECT_EQ(now.y, c.stored.y);
    }
    EXPECT_EQ(window.mode(), GameWindow::Windowed);
}

INSTANTIATE_TEST_SUITE_P(Places, WindowPlacementTest,
                         ::testing::Values(PlacementCase{"Kept", {40, 30, false, 900, 500, 0}, false},
                                           PlacementCase{"OffEveryDisplay", {20000, 15000, false, 900, 500, 0}, true},
                                           PlacementCase{"NeverPlaced", {0, 0, true, 1000, 600, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rw
