/*
 * Drives the house-ad components through activation and button clicks, then checks which picture
 * they chose and which link they opened. The fixture's URL handler collects opened links in
 * `opened`, so a click can be judged by what it adds there. Banner tests depend on the shared
 * counter CustomBannerScript::index, which SetUp puts back to zero. The rectangle tests work on
 * `manager` instead, whose single Rect_Banner and isMRectActive flag serve all panels at once.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/services/CustomBannerScript.h"
#include "game/services/IconAdScrpt.h"
#include "game/services/NativeBannerAdSCript.h"
#include "tests/game/services/AdsTestSupport.h"

namespace rw::test {

class HouseAds : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The counter belongs to the class and outlives a test, so without this reset the expected
        // pictures would depend on which tests ran earlier.
        CustomBannerScript::index = 0;
        Application::SetUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the fixture goes away; a link
        // opened later would otherwise write to a dead object.
        Application::SetUrlHandler(nullptr);
        AdsTest::TearDown();
    }
    CustomBannerScript* Banner(const std::string& name) {
        // Activation waits until `defer` goes out of scope at the return, so the banner makes its
        // first choice with sprites, names and links already filled in.
        DeferActivation defer;
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Button>();
        auto* b = go->AddComponent<CustomBannerScript>();
        b->IconImage = GameObject::Create("IconImage", go)->AddComponent<Image>();
        b->nameText = GameObject::Create("nameText", go)->AddComponent<Text>();
        b->IconAdSprites = {"duck", "deer", "boat"};
        b->Names = {"Duck Days", "Deer Dawn", "Boat Bay"};
        b->links = {"https://example.com/duck", "https://example.com/deer", "market://details?id=boat"};
        return b;
    }
    std::vector<std::string> opened;
};

TEST_F(HouseAds, ThreePicturesAndFourActivationsShowZeroOneTwoZero) {
    CustomBannerScript* a = Banner("A");
    CustomBannerScript* b = Banner("B");
    // Both banners draw from one counter: A takes 0 and B takes 1 when created, A's reactivation
    // takes 2, and B's wraps round the three pictures to 0.
    std::vector<int> shown = {a->randomNo, b->randomNo};
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    shown.push_back(a->randomNo);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    shown.push_back(b->randomNo);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(b->IconImage->sprite, "duck");
    EXPECT_EQ(b->nameText->text, "Duck Days");
}

TEST_F(HouseAds, FiveShowsThenAClickOpensTheLinkOnce) {
    CustomBannerScript* a = Banner("A");
    // Creation shows picture 0 and the five toggles show 1, 2, 0, 1, 2. The single opened link
    // below also proves that repeated activation does not stack up click listeners.
    for (int i = 0; i < 5; ++i) {
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
    }
    a->gameObject()->GetComponent<Button>()->Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], a->links[a->randomNo]);
}

TEST_F(HouseAds, IconAndInstallButtonOpenTheSameChosenLink) {
    GameObject* install = GameObject::Create("Install");
    auto* installBtn = install->AddComponent<Button>();
    IconAdScrpt* icon;
    {
        // The block ends the deferral before the toggles below, once the lists and the install
        // button are set.
        DeferActivation defer;
        GameObject* go = GameObject::Create("Icon");
        go->AddComponent<Button>();
        go->AddComponent<Image>();
        icon = go->AddComponent<IconAdScrpt>();
        icon->IconAdSprites = {"duck", "deer", "boat"};
        icon->links = {"https://a", "https://b", "https://c"};
        icon->InstallNowBtn = installBtn;
    }
    for (int i = 0; i < 3; ++i) {
        icon->gameObject()->SetActive(false);
        icon->gameObject()->SetActive(true);
    }
    // The choice is held to its range, not to a fixed value; the later checks compare picture and
    // links with whatever was chosen.
    ASSERT_GE(icon->randomNo, 0);
    ASSERT_LT(icon->randomNo, 3);
    EXPECT_EQ(icon->gameObject()->GetComponent<Image>()->sprite, icon->IconAdSprites[icon->randomNo]);
    icon->gameObject()->GetComponent<Button>()->Click();
    installBtn->Click();
    // One entry comes from the icon's own button and one from the install button.
    EXPECT_EQ(opened, (std::vector<std::string>(2, icon->links[icon->randomNo])));
}

TEST_F(HouseAds, TwoRectanglePanelsShareOneFlagAndOneRectangle) {
    GameObject* p1 = GameObject::Create("Rect1");
    p1->AddComponent<NativeBannerAdSCript>();
    EXPECT_TRUE(manager->isMRectActive);
    ASSERT_TRUE(manager->Rect_Banner);
    auto rect = manager->Rect_Banner;
    GameObject* p2 = GameObject::Create("Rect2");
    p2->AddComponent<NativeBannerAdSCript>();
    EXPECT_EQ(manager->Rect_Banner, rect);  // held: shown again, not requested again
    ASSERT_TRUE(FramesUntil([&] { return rect->isLoaded(); }));
    EXPECT_TRUE(rect->isOnScreen());
    // Closing one panel clears the shared flag and hides the shared rectangle, even though the
    // second panel stays active.
    p1->SetActive(false);
    EXPECT_FALSE(manager->isMRectActive);
    EXPECT_FALSE(rect->isOnScreen());
    EXPECT_TRUE(p2->activeSelf());
}

// The rectangle's frame stands only round a rectangle that shows: none before it has loaded.
TEST_F(HouseAds, TheRectanglesFrameShowsOnlyWithTheRectangle) {
    GameObject* panel = GameObject::Create("RectPanel");
    GameObject* frame = GameObject::Create("Frame", panel);
    panel->AddComponent<NativeBannerAdSCript>()->Frame = frame;
    ASSERT_TRUE(manager->Rect_Banner);
    ASSERT_TRUE(FramesUntil([&] { return manager->Rect_Banner->isOnScreen(); }));
    // The panel follows the rectangle's state from frame to frame, so each change in this test is
    // given one frame before the check.
    Runtime::Frame();
    EXPECT_TRUE(frame->activeSelf());
    manager->HideRectBanner();
    Runtime::Frame();
    EXPECT_FALSE(frame->activeSelf());
    manager->ShowRectBanner();
    Runtime::Frame();
    EXPECT_TRUE(frame->activeSelf());
    // No rectangle at all (it was never requested, or the network filled none): no frame.
    manager->Rect_Banner->Destroy();
    manager->Rect_Banner.reset();
    Runtime::Frame();
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(HouseAds, RefusedLinkOpensNothing) {
    CustomBannerScript* a = Banner("A");
    // The first choice is picture 0, so this is the link the click uses. It is replaced after
    // activation, which means the banner has to read it at the click.
    a->links[0] = "file:///etc/passwd";
    a->gameObject()->GetComponent<Button>()->Click();
    EXPECT_TRUE(opened.empty());
}

}  // namespace rw::test
