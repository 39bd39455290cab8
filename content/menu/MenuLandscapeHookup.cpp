#include "content/menu/MenuLandscapeHookup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/frontend/MainMenuController.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {
namespace {

GameObject* FindDeep(GameObject* g, const std::string& name) {
    if (g->name() == name) return g;
    for (auto& child : g->children())
        if (GameObject* found = FindDeep(child.get(), name)) return found;
    return nullptr;
}

GameObject* FindIn(Scene& scene, const std::string& name) {
    for (GameObject* root : scene.rootObjects())
        if (GameObject* found = FindDeep(root, name)) return found;
    return nullptr;
}

}  // namespace

void MenuLandscapeHookup::Start() {
    if (!SceneManager::IsRegistered(sceneName) || SceneManager::GetSceneByName(sceneName)) return;
    load_ = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
}

void MenuLandscapeHookup::Update() {
    if (done_ || !load_ || !load_->isDone()) return;
    done_ = true;
    hookUp();
}

void MenuLandscapeHookup::hookUp() {
    Scene* scene = SceneManager::GetSceneByName(sceneName);
    MainMenuController* m = menu.get();
    if (!scene || !m) return;
    for (GameObject* root : scene->rootObjects()) {
        if (!m->_landingSpotController)
            if (auto* spots = root->GetComponentInChildren<LandingSpotController>(true))
                m->_landingSpotController = spots;
        for (DeerCustomAi_Script* deer : root->GetComponentsInChildren<DeerCustomAi_Script>(true))
            m->deerAi.push_back(deer);
        if (!m->MainMenuScene && FindDeep(root, cameraName)) m->MainMenuScene = root;
    }
    // Not every deer needs a named destination; those without keep the one the landscape gave them.
    m->Deer_Destination.clear();
    for (size_t i = 0; i < m->deerAi.size(); ++i)
        m->Deer_Destination.push_back(FindIn(*scene, "Deer_Destination" + std::to_string(i)));
    if (backdrop) backdrop->SetActive(false);
    // The landscape runs behind the main menu only; the other screens keep it off.
    m->ActiveMainMenuScene(m->CurrentState == MainMangerState::MainMenu);
}

}  // namespace rw
