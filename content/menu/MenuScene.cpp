#include "content/menu/MenuScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/art/SoundArt.h"
#include "content/art/WeaponArt.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuLandscapeHookup.h"
#include "content/menu/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/frontend/Loading.h"
#include "content/menu/LoadingCard.h"
#include "content/menu/MenuVideoScene.h"
#include "game/frontend/PlayerProfile_Name.h"
#include "game/frontend/SelectLanguageHandler.h"
#include "game/frontend/SelectionCameraRotation.h"
#include "game/frontend/SelectionSwipeArea.h"
#include "game/frontend/WeaponSelection.h"

namespace rw {
namespace {

using W = MenuWidgets;

// Far beside the landscape, past its camera's far plane: the stand sees only sky.
constexpr Vector3 kShowcaseAt{4000, 60, 4000};
constexpr float kShownLength = 1.2f;  // metres: the longest a weapon is shown
constexpr float kShownHeight = 0.5f;  // and the tallest, so a pistol does not fill the screen

AudioSource* Source(const std::string& name, GameObject* parent) {
    auto* s = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
}

void Sounds(MainMenuController* menu, GameObject* g) {
    AudioSource* music = Source("BGMusic", g);
    music->clip = SoundArt::Get("MusicLake");
    music->loop = true;
    music->playOnAwake = true;
    menu->BGMusicSource = music;
    menu->MainAudioSource = Source("MainAudio", g);
    menu->BtnClickAudio = SoundArt::Get("Click");
    menu->RewardedAudio = SoundArt::Get("Reward");
}

void LoadingScreen(MainMenuController* menu) {
    GameObject* loading = W::Canvas("LoadingScreen", nullptr, 100);
    loading->AddComponent<Image>()->color = {0.05f, 0.08f, 0.06f, 1};
    loading->SetActive(false);
    LoadingCard::Build(loading, *loading->AddComponent<Loading>());
    menu->LoadingScreen = loading;
}

// The weapon models on a stand with the camera that orbits them; on only with the weapon screen.
void Showcase(rw::WeaponSelection* screen) {
    GameObject* root = GameObject::Create("WeaponShowcase");
    root->transform().SetPosition(kShowcaseAt);
    GameObject* stand = GameObject::Create("WeaponStand", root);
    GameObject* gunRoot = GameObject::Create("GunRoot", stand);
    for (int i = 0; i < WeaponArt::kCount; ++i) {
        GameObject* model = GameObject::Create("Weapon" + std::to_string(i), gunRoot);
        auto* r = model->AddComponent<MeshRenderer>();
        r->mesh = WeaponArt::Weapon(i);
        r->material.name = "weapon";
        // Side on, the muzzle to the right, every weapon as long as the stand and centred on its pivot.
        const Mesh& mesh = *r->mesh;
        const float length = std::max(0.1f, mesh.boundsMax.z - mesh.boundsMin.z);
        const float height = std::max(0.05f, mesh.boundsMax.y - mesh.boundsMin.y);
        const float scale = std::min(kShownLength / length, kShownHeight / height);
        const Quaternion turn = Quaternion::Euler({0, 90, 0});
        model->transform().SetLocalRotation(turn);
        model->transform().SetLocalScale({scale, scale, scale});
        model->transform().SetLocalPosition(turn * ((mesh.boundsMin + mesh.boundsMax) * (-0.5f * scale)));
        model->SetActive(false);
        screen->WeaponsObject.push_back(model);
    }
    GameObject* cam = GameObject::Create("SelectionCamera", stand);
    // Beside the weapon: it shows between the stats on the left and the arrow on the right at every
    // aspect, and the orbit about it keeps it there.
    cam->transform().SetLocalPosition({-0.55f, 0.45f, -3.2f});
    // A little above the weapon: it shows between the stats and the list, under the heading.
    cam->transform().SetLocalEulerAngles({5, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 40;
    auto* orbit = cam->AddComponent<SelectionCameraRotation>();
    orbit->GunRootPos = gunRoot;
    if (auto* swipe = screen->gameObject()->GetComponent<SelectionSwipeArea>()) swipe->orbit = orbit;
    stand->SetActive(false);
    screen->WeaponStand = stand;
}

// The landscape routine reaches the field's deer through the controller's hooks.
void InstallDeerHooks() {
    MainMenuController::deerHooks.setDestination = [](Component& c, Vector3 to) {
        if (auto* deer = dynamic_cast<DeerCustomAi_Script*>(&c)) deer->Init_Destination = to;
    };
    MainMenuController::deerHooks.scare = [](Component& c) {
        if (auto* deer = dynamic_cast<DeerCustomAi_Script*>(&c)) deer->Scare();
    };
}

// Every button of the menu clicks when pressed; its handler may ask for the click too, and one press
// stays one click. A level button is left to its handler, which keeps a locked level silent.
void EveryButtonClicks(GameObject* g, const Handle<MainMenuController>& menu) {
    if (auto* b = g->GetComponent<Button>(); b && g->name().rfind("LevelBtn_Click", 0) != 0)
        b->onClick.AddListener([menu] {
            if (MainMenuController* m = menu.get()) m->BtnClickSound();
        });
    for (auto& child : g->children()) EveryButtonClicks(child.get(), menu);
}

void Build(const MenuData& data, Scene& scene) {
    InstallDeerHooks();
    GameObject* root = GameObject::Create("MainMenuController");
    auto* menu = root->AddComponent<MainMenuController>();
    Sounds(menu, root);
    MenuBuild b{data, menu, Handle<MainMenuController>(menu), root->AddComponent<PlayerProfile_Name>(),
                root->AddComponent<SelectLanguageHandler>()};

    GameObject* overlay = W::Canvas("OverlayCanvas", nullptr, 20);
    BuildMenuOverlays(b, overlay);
    BuildCurrencyPanels(b, overlay);
    // Over the menu's screens and under the overlays: a question or a notice that pops up while the
    // journal or the lodge is open comes over it.
    GameObject* records = W::Canvas("RecordsCanvas", nullptr, 10);
    BuildJournal(b, records);
    BuildLodge(b, records);
    GameObject* canvas = W::Canvas("MenuCanvas", nullptr, 0);
    b.lodge->MenuCanvas = canvas;
    BuildMenuScreens(b, canvas);
    BuildMenuHeader(b, canvas);
    LoadingScreen(menu);
    BuildMenuHouseAds(b);
    if (auto* ws = menu->WeaponSelection->GetComponent<rw::WeaponSelection>()) Showcase(ws);
    BuildWeaponPanels(b, overlay);

    root->AddComponent<MenuVideoScene>()->menu = b.handle;
    auto* hookup = root->AddComponent<MenuLandscapeHookup>();
    hookup->sceneName = MenuScene::kLandscape;
    hookup->menu = b.handle;
    if (Transform* backdrop = menu->MainMenuPanel->transform().Find("MenuBackdrop"))
        hookup->backdrop = backdrop->gameObject();
    for (GameObject* top : scene.rootObjects()) EveryButtonClicks(top, b.handle);
}

}  // namespace

void MenuScene::Register() { Register(MenuData::Load()); }

void MenuScene::Register(MenuData data) {
    LoadingCard::destinations = {};
    for (const MenuData::Mode& m : data.modes) LoadingCard::destinations.modeNames.push_back(m.name);
    LoadingCard::destinations.levels = data.loadingLevels;
    LoadingCard::destinations.tips = data.tips;
    auto shared = std::make_shared<const MenuData>(std::move(data));
    SceneManager::Register(kName, [shared](Scene& scene) { Build(*shared, scene); });
}

}  // namespace rw
