/*
 * Builds the house ads, the consent form, the ad cover and the connectivity gate on a bare canvas
 * and works them through their buttons. The fixture replaces the platform's URL opener with one
 * that records each address, so a click can be checked without leaving the test. House ads are
 * loaded from the shipped data first, then from small broken files whose errors must point at the
 * faulty place. The consent form is followed from hidden to shown to answered, including what it
 * stores.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/services/AdCoverPanel.h"
#include "content/services/ConnectivityGatePanel.h"
#include "content/services/ConsentPanel.h"
#include "content/services/HouseAdPanel.h"
#include "engine/core/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace rw {
namespace {

class ServicePanels : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::OpenInMemory();  // the consent form stores that it was answered
        SceneManager::CreateScene("Test");
        Log::SetEcho(false);
        // The banner's position in the ad list is static and would carry over from an earlier
        // test; from 0 the banner shows apps[0], as the first test expects.
        CustomBannerScript::index = 0;
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. Returning true reports the address as opened.
        Application::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Application::SetUrlHandler(nullptr);
        Prefs::Close();
        EngineTest::TearDown();
        Log::SetEcho(true);
    }
    // The name may be a path below root, such as "ConsentCard/ConsentAllow_BtnClick". The result
    // is null when the child is missing or has no Button, so check it before clicking.
    static Button* ButtonNamed(GameObject* root, const std::string& name) {
        Transform* t = root->transform().Find(name);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
    GameObject* canvas = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ServicePanels, TheShippedHouseAdsLoadAndTheirPlacementsOpenTheChosenStorePage) {
    auto apps = HouseAdPanel::Load(Application::DataPath("ads/house_ads.json"));
    ASSERT_GE(apps.size(), 2u);
    CustomBannerScript* banner = HouseAdPanel::BuildBanner(canvas, apps, {1, 1}, {0, 0});
    EXPECT_EQ(banner->IconImage->sprite, apps[0].sprite);
    EXPECT_EQ(banner->nameText->text, apps[0].name);
    ASSERT_TRUE(banner->gameObject()->GetComponent<Button>()->Click());
    IconAdScrpt* icon = HouseAdPanel::BuildIcon(canvas, apps, {1, 0}, {0, 0});
    // The icon picks its own ad, so the expected sprite and link are looked up through randomNo,
    // whichever entry that turns out to be.
    EXPECT_EQ(icon->gameObject()->GetComponent<Image>()->sprite, apps[icon->randomNo].sprite);
    ASSERT_TRUE(icon->InstallNowBtn->Click());
    EXPECT_EQ(opened, (std::vector<std::string>{apps[0].link, apps[icon->randomNo].link}));
}

TEST_F(ServicePanels, BadHouseAdDataNamesTheFileLineAndField) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    auto path = std::filesystem::temp_directory_path() / ("rw-house-ads-" + std::to_string(::getpid()) + ".json");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"apps\": []\n}", ":2: field apps"},
        {"{\"apps\": [\n  {\"sprite\": \"duck\", \"name\": \"A\", \"link\": \"https://a\"}]}",
         ":2: field apps[0].sprite"},
        {"{\"apps\": [\n  {\"sprite\": \"adicon_duck\", \"name\": \"A\", \"link\": \"file:///etc\"}]}",
         ":2: field apps[0].link"},
        {"{\"apps\": [\n  {\"sprite\": \"adicon_duck\", \"link\": \"https://a\"}]}", ":2: field apps[0]"},
    };
    for (auto [text, where] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(path) << text;
        try {
            HouseAdPanel::Load(path.string());
            ADD_FAILURE() << "accepted " << text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string() + where), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

TEST_F(ServicePanels, ThePanelsComeHiddenWithTheirControlsNamedAfterTheirOperations) {
    ConsentForm* form = ConsentPanel::Build(canvas, "https://example.com/privacy");
    GameObject* cover = AdCoverPanel::Build(canvas);
    InternetConnectivity_Check* gate = ConnectivityGatePanel::Build(canvas, 4);
    Runtime::Frame();
    EXPECT_FALSE(form->ConsentPanel->activeSelf());
    EXPECT_EQ(cover->name(), "AdloadingPanel");
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(gate->gameObject()->name(), "InternetConnectivity_Panel");
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_EQ(gate->TimerForRecheck, 4);
    EXPECT_TRUE(ButtonNamed(form->ConsentPanel.get(), "ConsentCard/ConsentAllow_BtnClick"));
    EXPECT_TRUE(ButtonNamed(form->ConsentPanel.get(), "ConsentCard/ConsentDecline_BtnClick"));
    EXPECT_EQ(gate->Connection_btn->gameObject()->name(), "continueBtnClick");
    EXPECT_EQ(gate->SkipBTn->gameObject()->name(), "SkipBtnClick");
    EXPECT_EQ(gate->ButtonText->gameObject()->name(), "ButtonText");
    // The form's buttons answer the consent service once, then hide the form; the answer also
    // accepts the splash's consent panel.
    Prefs::OpenInMemory();
    std::vector<bool> answers;
    form->Show([&](bool personalised) { answers.push_back(personalised); });
    EXPECT_TRUE(form->isShowing());
    ButtonNamed(form->ConsentPanel.get(), "ConsentCard/ConsentDecline_BtnClick")->Click();
    EXPECT_FALSE(form->isShowing());
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Declining stores 1 as well, so this key must not be read as the player's agreement; the
    // choice itself goes to the callback, here as false.
    EXPECT_EQ(Prefs::GetInt("CosentPanel", 0), 1);
    EXPECT_TRUE(ButtonNamed(form->ConsentPanel.get(), "ConsentCard/ConsentPrivacy_BtnClick"));
    Prefs::Close();
}

}  // namespace
}  // namespace rw
