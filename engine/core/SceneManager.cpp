/*
 * Turns scene requests into entries in the shared World state and answers queries from it. Loads
 * and unloads are only recorded here: a single load as one pending name, a background load as a
 * shared operation, an unload as a queued name. CreateScene instead asks World for the scene
 * directly.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace rw {

void SceneManager::Register(const std::string& name, Builder builder) {
    World::get().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return World::get().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        return;
    }
    World& w = World::get();
    if (mode == LoadSceneMode::Single) {
        // There is one slot, so a second single load requested while this one is pending replaces
        // its name.
        w.pendingSingle = name;
        w.pendingSingleSet = true;
    } else {
        // The caller gets no operation back and so could not allow activation later; it has to be
        // allowed here.
        auto op = LoadSceneAsync(name, mode);
        op->allowSceneActivation = true;
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    if (!IsRegistered(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        // An unknown name yields a finished operation, not null, and it is never queued. Code
        // waiting on isDone goes on, though progress still reads 0.
        op->done_ = true;
        return op;
    }
    // The list shares ownership, so the operation outlives a caller that drops its pointer.
    World::get().asyncOps.push_back(op);
    return op;
}

Scene* SceneManager::CreateScene(const std::string& name) { return World::get().createScene(name); }

uint64_t SceneManager::singleLoads() { return World::get().singleLoads; }

void SceneManager::UnloadScene(const std::string& name) { World::get().pendingUnloads.push_back(name); }

Scene* SceneManager::GetActiveScene() { return World::get().activeScene; }

// Accepts only a scene found in the loaded list; for anything else, null included, the active
// scene stays as it was.
bool SceneManager::SetActiveScene(Scene* scene) {
    World& w = World::get();
    for (auto& s : w.scenes)
        if (s.get() == scene) {
            w.activeScene = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::get().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::persistentScene() { return World::get().persistentScene(); }

std::vector<Scene*> SceneManager::loadedScenes() {
    World& w = World::get();
    std::vector<Scene*> out;
    if (w.activeScene) out.push_back(w.activeScene);
    // The active scene is already in front, so it is skipped here: scenes A, B, C with B active
    // give B, A, C.
    for (auto& s : w.scenes)
        if (s.get() != w.activeScene) out.push_back(s.get());
    return out;
}

}  // namespace rw
