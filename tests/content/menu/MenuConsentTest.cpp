// The player changes the consent answer from the menu's settings: the form comes up over it, and the new answer
// is stored and carried by the ad requests that follow.
#include <chrono>
#include <thread>

#include "game/services/AdsManagerCustom.h"
#include "tests/content/menu/MenuTest.h"

namespace rw::test {
namespace {

class MenuConsent : public MenuTest {};

TEST_F(MenuConsent, ChangingTheAnswerFromTheMenuAsksAgainAndKeepsTheNewAnswer) {
    Start();  // answered "allow" on an earlier run
    Seconds(1);
    EXPECT_FALSE(Active("ConsentPanel"));
    Click("Setting_BtnClick");
    Run("click ChangeConsent_BtnClick");  // the settings overlay's button
    for (int f = 0; f < 600 && !Active("ConsentPanel"); ++f) {
        Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Active("ConsentPanel"));
    EXPECT_TRUE(Active("SettingPannel"));
    Click("ConsentDecline_BtnClick");
    EXPECT_FALSE(Active("ConsentPanel"));
    EXPECT_EQ(Run("pref ADS_CONSENT"), "int 2");
    ads::AdRequest r = AdsManagerCustom::instance->CreateAdRequest();
    EXPECT_EQ(r.extras[ads::kNonPersonalizedExtra], "1");
}

}  // namespace
}  // namespace rw::test
