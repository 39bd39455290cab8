#include "content/menu/MenuLandscapeHookup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frontend/MainMenuController.h"

namespace rw {
namespace {

GameObject* FindDeep(GameObject* g, const std::string& name) {
    if (g->name() == name) return g;
    for (auto& child : g->children())
        if (GameObject* found = FindDeep(child.get(), name)) return found;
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
    // The landscape's birds and deer are its own to run while its root is on; the controller only
    // shows and hides the root, so they never get two masters.
    for (GameObject* root : scene->rootObjects())
        if (!m->MainMenuScene && FindDeep(root, cameraName)) m->MainMenuScene = root;
    if (backdrop) backdrop->SetActive(false);
    // The landscape runs behind the main menu only; the other screens keep it off.
    m->ActiveMainMenuScene(m->CurrentState == MainMangerState::MainMenu);
}

}  // namespace rw
