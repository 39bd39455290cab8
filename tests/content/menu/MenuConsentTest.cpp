// The player changes the consent answer from the menu's settings: the form comes up over it, and the new answer
// is stored and carried by the ad requests that follow.
#include <chrono>
#include <optional>
#include <thread>

#include "content/splash/SplashScene.h"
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

// A first start asks one privacy question at a time: the splash's panel steps aside when the ad
// consent form comes up, the form links the same privacy page as the splash and the menu's pop-up,
// and its answer also accepts the splash's panel, so the next start asks nothing.
TEST_F(MenuConsent, AFirstStartAsksOnePrivacyQuestionWithTheOnePrivacyPage) {
    std::vector<std::string> opened;
    Application::SetUrlHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    BootOptions o = Options();
    o.adsPath = (dir_ / "fill.json").string();
    o.firstScene = "Splash";
    std::ostringstream err;
    ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
    driver = std::make_unique<HeadlessDriver>();
    const std::string splashPanel = "SplashScreen/SplashCanvas/ConsentPanel";
    const std::string formPanel = "Services/ConsentForm/ConsentPanel";
    auto shown = [this](const std::string& path) { return Status("active " + path) == "ok true"; };
    bool formSeen = false, splashSeen = false;
    for (int f = 0; f < 60 * 20 && !formSeen; ++f) {
        Runtime::Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));  // the consent service's thread
        const bool splash = shown(splashPanel), form = shown(formPanel);
        ASSERT_FALSE(splash && form) << "two privacy questions at frame " << f;
        splashSeen = splashSeen || splash;
        formSeen = form;
    }
    EXPECT_TRUE(splashSeen);
    ASSERT_TRUE(formSeen);
    Click("ConsentPrivacy_BtnClick");
    EXPECT_TRUE(shown(formPanel)) << "the question stays up while the page opens";
    Click("ConsentDecline_BtnClick");
    EXPECT_FALSE(shown(formPanel));
    EXPECT_EQ(Run("pref CosentPanel"), "int 1");
    Seconds(13);  // on to the menu
    Run("click privacyButton");
    Seconds(0.5f);
    Run("click yes");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(opened[0], SplashScene::LoadPrivacyLink(Application::DataPath("services.json")));
    GameBoot::Shutdown();
    ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
    Runtime::Frames(60);
    EXPECT_NE(Status("active " + splashPanel), "ok true");
    EXPECT_NE(Status("active " + formPanel), "ok true");
}

// A first start speaks the system's language from its first question on: the consent form, its text
// and buttons read in German on a German system. A stored choice wins over the system's, and a
// system language the game does not speak leaves it in English.
TEST_F(MenuConsent, AFirstStartAsksInTheSystemsLanguage) {
    struct Case {
        const char* locale;
        std::optional<int> stored;
        const char* title;
        const char* decline;
        const char* language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", std::nullopt, "Deine Privatsphäre", "Nur nicht ausgewählte Werbung", "1 de"},
        {"ru_RU.UTF-8", std::nullopt, "Твоя конфиденциальность", "Только неперсональная реклама", "7 ru"},
        {"de_DE.UTF-8", 0, "Your privacy", "Only ads not chosen for me", "0 en"},
        {"ja_JP.UTF-8", std::nullopt, "Your privacy", "Only ads not chosen for me", "0 en"},
        {"C", std::nullopt, "Your privacy", "Only ads not chosen for me", "0 en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        NewProfile();
        BootOptions o = Options();
        o.adsPath = (dir_ / "fill.json").string();
        o.firstScene = "Splash";
        o.systemLocale = c.locale;
        if (c.stored) {
            Prefs::Open(*o.prefsPath);
            Prefs::SetInt("SelectedLang", *c.stored);
            Prefs::Close();
        }
        std::ostringstream err;
        ASSERT_TRUE(GameBoot::Start(o, err)) << err.str();
        driver = std::make_unique<HeadlessDriver>();
        const std::string card = "Services/ConsentForm/ConsentPanel/ConsentCard/";
        for (int f = 0; f < 60 * 20 && Status("active " + card + "ConsentTitle") != "ok true"; ++f) {
            Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(Run("language"), c.language);
        EXPECT_EQ(Run("text " + card + "ConsentTitle"), c.title);
        EXPECT_EQ(Run("text " + card + "ConsentDecline_BtnClick"), c.decline);
        if (!c.stored && std::string(c.title) != "Your privacy") {
            EXPECT_NE(Run("text " + card + "ConsentText").rfind("Reedwater", 0), std::string::npos);
            EXPECT_EQ(Run("text " + card + "ConsentText").find("May our ad partner"), std::string::npos);
        }
        GameBoot::Shutdown();
    }
}

}  // namespace
}  // namespace rw::test
