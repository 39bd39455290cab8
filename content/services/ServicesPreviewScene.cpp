/*
 * Loads the app list once at registration and keeps a copy in the scene's builder, so every load
 * of the scene places the same ads without reading the file again. Building lays the pieces on one
 * canvas, sets the step that follows the gate, and then decides whether the gate opens.
 */
#include "content/services/ServicesPreviewScene.h"

#include "content/services/ConnectivityGatePanel.h"
#include "content/services/ConsentPanel.h"
#include "content/services/HouseAdPanel.h"
#include "content/services/ServiceUi.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/services/AdsManagerCustom.h"

namespace rw {
namespace {

constexpr int kGateSeconds = 3;

void Build(const std::vector<HouseAdPanel::App>& apps) {
    GameObject* canvas = ServiceUi::CanvasRoot("PreviewCanvas", nullptr, 0);
    ServiceUi::Backdrop("PreviewBackdrop", canvas, {0.3f, 0.45f, 0.35f, 1});
    ServiceUi::Label("PreviewTitle", canvas, "Reedwater", {0.5f, 1}, {0, -90}, {900, 120}, 90);
    HouseAdPanel::BuildBanner(canvas, apps, {1, 1}, {-340, -340});  // below the network's banner
    HouseAdPanel::BuildIcon(canvas, apps, {1, 0}, {-140, 170});
    HouseAdPanel::BuildIcon(canvas, apps, {1, 0}, {-360, 170});
    HouseAdPanel::BuildRectanglePanel(canvas, {0, 0}, {405, 715});
    // An interstitial on demand, to see the cover go up in front of it.
    ServiceUi::MakeButton("ShowAdmobInterstitial", canvas, "Show an ad", {0.5f, 0.5f}, {300, 0}, {400, 110},
                          {0.2f, 0.3f, 0.5f, 1}, [] {
                              if (AdsManagerCustom* ads = AdsManagerCustom::instance.get())
                                  ads->ShowAdmobInterstitial();
                          });
    ConsentPanel::BuildChangeButton(canvas, {0.5f, 0.5f}, {300, -140});
    // Built last, so the full-screen gate lies over the other pieces of this canvas.
    InternetConnectivity_Check* gate = ConnectivityGatePanel::Build(canvas, kGateSeconds);
    // The hook is static and outlives this scene, so it captures nothing that could be destroyed.
    // The gameplay scene is loaded only if registered; otherwise passing the gate leads nowhere.
    InternetConnectivity_Check::MainMenuNext = [] {
        if (SceneManager::IsRegistered("GamePlay")) SceneManager::LoadScene("GamePlay");
    };
    // The gate stays hidden when the device is online, or when skipInternet is already set.
    if (Application::internetReachability() == NetworkReachability::NotReachable &&
        !InternetConnectivity_Check::skipInternet)
        gate->gameObject()->SetActive(true);
}

}  // namespace

void ServicesPreviewScene::Register() {
    // Loaded before registering, so bad data stops the scene from being registered at all.
    auto apps = HouseAdPanel::Load(Application::DataPath("ads/house_ads.json"));
    SceneManager::Register(kName, [apps](Scene&) { Build(apps); });
}

}  // namespace rw
