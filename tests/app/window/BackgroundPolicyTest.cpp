// A level while the window has no focus: the settings decide whether it pauses and whether the sound
// fades out; coming back brings the sound back and leaves the pause to the player.
#include "tests/content/gameplay/GamePlayTest.h"

#include "app/window/BackgroundPolicy.h"
#include "engine/audio/AudioMixer.h"
#include "game/progress/GameSettings.h"

namespace rw::test {
namespace {

// Drives a started level through loss and return of focus by calling
// BackgroundPolicy::FocusChanged directly, then reads the outcome from the time scale, the pause
// panel and the mixer's master gain. The parameterised test runs once for each pairing of the two
// settings. The plain tests after it use the base fixture and cover ads and an open result panel.
struct BackgroundCase {
    const char* name;
    int pause, quiet;  // the two settings
};

class BackgroundPolicyTest : public GamePlayTest, public ::testing::WithParamInterface<BackgroundCase> {
protected:
    void TearDown() override {
        // The mixer is reached through Current() rather than owned by the fixture, so a gain left
        // at 0 by a failed case could silence later tests.
        AudioMixer::Current().SetMasterGain(1);
        GamePlayTest::TearDown();
    }
};

TEST_P(BackgroundPolicyTest, TheSettingsDecideWhatLosingFocusDoes) {
    const BackgroundCase& c = GetParam();
    Start(1, 0, 1, [&c] {
        GameSettings::SetInt(GameSettings::PauseInBackground, c.pause);
        GameSettings::SetInt(GameSettings::QuietInBackground, c.quiet);
    });
    Run("click ObjectiveOk");
    Runtime::Frames(2);
    ASSERT_EQ(hud->ControlsGate(), UI_MangerGamePlay::Gate::Open);

    BackgroundPolicy::FocusChanged(false);
    Runtime::Frames(2);
    // Comparing booleans checks both directions: with pause 0, time must keep running and the
    // panel stay hidden.
    EXPECT_EQ(Time::timeScale() == 0, c.pause == 1);
    EXPECT_EQ(Active(hud->PausePanel), c.pause == 1);
    EXPECT_EQ(AudioMixer::Current().masterGain(), c.quiet ? 0.0f : 1.0f);

    BackgroundPolicy::FocusChanged(true);
    Runtime::Frames(2);
    EXPECT_EQ(AudioMixer::Current().masterGain(), 1.0f);
    EXPECT_EQ(Active(hud->PausePanel), c.pause == 1) << "the player resumes, not the focus";
}

INSTANTIATE_TEST_SUITE_P(Settings, BackgroundPolicyTest,
                         ::testing::Values(BackgroundCase{"PausesByDefault", 1, 0},
                                           BackgroundCase{"QuietWithoutPause", 0, 1}, BackgroundCase{"Both", 1, 1},
                                           BackgroundCase{"Neither", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayTest, LeavingTheWindowPausesWithoutTheAdThePauseButtonShows) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    Seconds(14);  // the first ads are in
    BackgroundPolicy::FocusChanged(false);
    // No frame runs in between, so the pause has to take hold within FocusChanged itself.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(WatchAd()) << "leaving the window is no time for an ad";
    BackgroundPolicy::FocusChanged(true);
    // Regaining focus leaves the level paused, so it is resumed first to make the next Pause a
    // fresh one.
    hud->Resume();
    hud->Pause();
    EXPECT_TRUE(WatchAd());
}

TEST_F(GamePlayTest, LosingFocusOverAResultPanelChangesNothing) {
    Start(1, 0, 1);
    Run("click ObjectiveOk");
    hud->Pause();
    hud->Resume();
    // Shown directly, without failing the level, so time still runs at 1 and an unwanted pause
    // would show.
    SetActive(hud->FailedPanel, true);
    BackgroundPolicy::FocusChanged(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active(hud->PausePanel));
}

}  // namespace
}  // namespace rw::test
