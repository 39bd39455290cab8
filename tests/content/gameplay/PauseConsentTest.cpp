// The player changes the consent answer from the pause panel's settings: the form comes up although game time
// stands still, and the answer is kept while the level stays paused behind it.
#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "game/services/AdsManagerCustom.h"
#include "tests/content/gameplay/GamePlayTest.h"

namespace rw::test {
namespace {

class PauseConsent : public GamePlayTest {};

TEST_F(PauseConsent, ChangingTheAnswerOverThePausePanelAsksAgainAndKeepsTheLevelPaused) {
    Start(1, 0, 1);  // answered "allow" on an earlier run
    Run("click PauseBtn");
    ASSERT_EQ(Run("active PausePanel"), "true");
    ASSERT_EQ(Time::timeScale(), 0);
    Run("click Setting_BtnClick");
    ASSERT_EQ(Run("active SettingPannel"), "true");
    Run("click ChangeConsent_BtnClick");  // the settings overlay's button
    for (int f = 0; f < 600 && Run("active ConsentPanel") != "true"; ++f) {
        Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Run("active ConsentPanel"), "true");
    Run("click ConsentDecline_BtnClick");
    Runtime::Frames(2);
    EXPECT_EQ(Run("active ConsentPanel"), "false");
    EXPECT_EQ(Run("active SettingPannel"), "true");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Run("pref ADS_CONSENT"), "int 2");
    ads::AdRequest r = AdsManagerCustom::instance->CreateAdRequest();
    EXPECT_EQ(r.extras[ads::kNonPersonalizedExtra], "1");
    Run("click SettingBack_BtnClick");
    Run("click Resume");
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace rw::test
