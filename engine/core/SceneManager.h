#pragma once
// Scenes are registered by name with a builder (content/ registers them) and loaded by name.
//  - LoadScene(name): single load at the end of the current frame; every object not marked to survive
//    (GameObject::DontDestroyOnLoad) is destroyed first.
//  - LoadSceneAsync(name, mode): a background load whose progress rises to 0.9 over the following
//    frames while it loads; with allowSceneActivation it is put in at the end of a frame, after which
//    isDone is true and progress 1.
//  - A single load drops every additive load still on its way (it reads as done, and nothing is put
//    in): the scenes that asked for them are gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class Scene;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class World;
    friend class SceneManager;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0;
    int framesLoading_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Makes an empty scene at once and, when there is none, the active one. For tests and tools.
    static Scene* CreateScene(const std::string& name);
    // Unloads an additive scene at the end of the frame.
    static void UnloadScene(const std::string& name);

    static Scene* GetActiveScene();
    // Rises by one each time a single-mode load has replaced the loaded scenes: what the player saw
    // before is gone (input made on it belongs to it).
    static uint64_t singleLoads();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes, the active one first; the scene of surviving objects is not listed.
    static std::vector<Scene*> loadedScenes();
    // The scene that holds the objects kept across loads (GameObject::DontDestroyOnLoad).
    static Scene* persistentScene();
};

}  // namespace rw
