// The menu with a landscape behind it: a stand-in "MenuLandscape" (a camera named MenuCamera, landing
// spots, a deer and its destination, which the test hands to the controller as a scene would) shows
// how the menu brings one in, runs it behind the main menu only, and keeps one camera at a time.
#include "engine/core/GameObject.h"
#include "engine/visual/Camera.h"
#include "game/field/DeerCustomAi_Script.h"
#include "kits/flock/LandingSpotController.h"
#include "tests/content/menu/MenuTest.h"

namespace rw::test {
namespace {

class MenuLandscape : public MenuTest {
protected:
    void TearDown() override {
        LandingSpotController::onScare = nullptr;
        MenuTest::TearDown();
    }
    static void RegisterStandIn() {
        SceneManager::Register("MenuLandscape", [](Scene&) {
            GameObject* root = GameObject::Create("Landscape");
            GameObject* cam = GameObject::Create("MenuCamera", root);
            cam->SetTag("MainCamera");
            cam->AddComponent<Camera>();
            GameObject::Create("Spots", root)->AddComponent<LandingSpotController>();
            GameObject* deer = GameObject::Create("Deer", root);
            deer->AddComponent<DeerCustomAi_Script>();
            deer->SetActive(false);
            GameObject::Create("Deer_Destination0", root)->transform().SetPosition({12, 0, -30});
        });
    }
};

TEST_F(MenuLandscape, ItRunsBehindTheMainMenuOnlyWithOneCameraAtATime) {
    int scares = 0;
    LandingSpotController::onScare = [&scares](LandingSpotController&) { ++scares; };
    Start([] {
        Prefs::SetInt("LanguageSelected", 1);
        RegisterStandIn();
    });
    Seconds(0.5f);
    ASSERT_TRUE(SceneManager::GetSceneByName("MenuLandscape")) << "the landscape was not added";
    ASSERT_TRUE(menu->MainMenuScene);
    EXPECT_EQ(menu->MainMenuScene->name(), "Landscape");
    // The controller's own landscape fields, filled as a designer would, start its routine afresh.
    menu->_landingSpotController = GameObject::Find("Spots")->GetComponent<LandingSpotController>();
    menu->deerAi.push_back(
        GameObject::Find("Landscape")->transform().Find("Deer")->gameObject()->GetComponent<DeerCustomAi_Script>());
    menu->Deer_Destination.push_back(GameObject::Find("Deer_Destination0"));
    menu->ActiveMainMenuScene(true);
    EXPECT_EQ(Run("scenes"), "MainMenu MenuLandscape");
    EXPECT_FALSE(Active("MenuBackdrop"));
    ASSERT_TRUE(Camera::main());
    EXPECT_EQ(Camera::main()->gameObject()->name(), "MenuCamera");
    // The deer goes to its destination; the birds take off 22 s after the main menu came up.
    auto* deer =
        GameObject::Find("Landscape")->transform().Find("Deer")->gameObject()->GetComponent<DeerCustomAi_Script>();
    EXPECT_TRUE(deer->gameObject()->activeInHierarchy());
    EXPECT_EQ(deer->Init_Destination, (Vector3{12, 0, -30}));
    Seconds(21);
    EXPECT_EQ(scares, 0);
    Seconds(1);
    EXPECT_EQ(scares, 1);

    // The weapon screen turns the landscape off and its own camera on.
    Click("MainMenuNext_BtnClick");
    EXPECT_FALSE(Active("Landscape"));
    EXPECT_EQ(Camera::all().size(), 1u);
    EXPECT_EQ(Camera::main()->gameObject()->name(), "SelectionCamera");
    Seconds(40);
    EXPECT_EQ(scares, 1);  // the routine stopped with it
    Click("Back_BtnClick");
    EXPECT_TRUE(Active("Landscape"));
    EXPECT_EQ(Camera::all().size(), 1u);
    EXPECT_EQ(Camera::main()->gameObject()->name(), "MenuCamera");
    Seconds(22.5f);
    EXPECT_EQ(scares, 2);  // started again from its first step
}

TEST_F(MenuLandscape, AReturnToAnotherScreenKeepsItOff) {
    Start(
        [] {
            Prefs::SetInt("LanguageSelected", 1);
            RegisterStandIn();
        },
        [] { Sel::IsSelection = true; });
    Seconds(0.5f);
    ASSERT_TRUE(SceneManager::GetSceneByName("MenuLandscape"));
    EXPECT_FALSE(Active("Landscape"));
    EXPECT_EQ(Camera::main()->gameObject()->name(), "SelectionCamera");
    Click("Back_BtnClick");
    EXPECT_TRUE(Active("Landscape"));
    EXPECT_EQ(Camera::main()->gameObject()->name(), "MenuCamera");
}

}  // namespace
}  // namespace rw::test
