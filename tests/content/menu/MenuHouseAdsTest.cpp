// The house ads where the menu places them: an icon beside play, the banner-like ad on the mode
// screen, both opening their app's store page through the opener; the network's rectangle for as
// long as the loading screen is up.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/CustomBannerScript.h"
#include "tests/content/menu/MenuTest.h"

namespace rw::test {
namespace {

class MenuHouseAds : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        CustomBannerScript::index = 0;  // the run's first banner showing: the list from its start
        Application::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    std::vector<std::string> opened;
};

TEST_F(MenuHouseAds, TheIconBesidePlayAndTheModeScreensBannerOpenTheirAppsStorePage) {
    Start();
    Seconds(1);
    ASSERT_TRUE(Active("IconAd"));
    ASSERT_TRUE(Active("InstallNowBtn"));
    GameObject* icon = GameObject::Find("IconAd");
    ASSERT_TRUE(icon && icon->GetComponent<Image>());
    EXPECT_EQ(icon->GetComponent<Image>()->sprite.rfind("adicon_", 0), 0u);  // drawn by the program
    Click("IconAd");
    Click("InstallNowBtn");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].rfind("market://details?id=com.reedwater.", 0), 0u) << opened[0];
    EXPECT_EQ(opened[1], opened[0]);

    EXPECT_FALSE(Active("CustomBanner"));  // on the mode screen
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick", 1);
    ASSERT_TRUE(Active("CustomBanner"));
    EXPECT_EQ(Run("text nameText"), "Duck Days");  // the first app at the run's first showing
    Click("CustomBanner");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], "market://details?id=com.reedwater.duckdays");
}

TEST_F(MenuHouseAds, TheRectangleStandsOnTheLoadingScreenOnly) {
    Start();
    Seconds(1);
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->isMRectActive);
    EXPECT_FALSE(ads->Rect_Banner);
    Click("MainMenuNext_BtnClick");
    Click("WeaponsNext_BtnClick", 1);
    Click("Mode_BtnClick1");
    Click("modeNextBtn", 1);
    Click("LevelBtn_Click0");
    Click("LevelNext_BtnClick");
    ASSERT_TRUE(Active("LoadingScreen"));
    EXPECT_TRUE(Active("RectangleAdPanel"));
    EXPECT_TRUE(ads->isMRectActive);
    ASSERT_TRUE(ads->Rect_Banner);
    Seconds(9);  // the level is in: the loading screen went with the menu
    EXPECT_EQ(Run("scenes"), "DuckEnv GamePlay");
    EXPECT_FALSE(ads->isMRectActive);
    EXPECT_FALSE(ads->Rect_Banner->isVisible());
}

}  // namespace
}  // namespace rw::test
