#pragma once
// Internal to engine/core: the one set of live state behind GameObject, Component, SceneManager and
// Runtime (component registry, start list, routines, scheduled calls, destruction queue, scenes).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeferActivation.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace rw {

class Component;
class GameObject;
class Scene;

struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    std::shared_ptr<bool> ownerAlive;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
    ~RoutineEntry() {
        if (root) root.destroy();
    }
};

struct ScheduledCall {
    Component* owner = nullptr;  // null: an engine call (delayed destroy)
    std::shared_ptr<bool> ownerAlive;
    std::string name;
    double due = 0;
    float repeat = -1;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
};

class World {
public:
    static World& get();

    // Lifecycle.
    void registerComponent(Component* c);
    void activate(Component* c);    // Awake if needed, then OnEnable if enabled (or queue while deferred)
    void deactivate(Component* c);  // OnDisable if it had OnEnable; stops its routines when asked
    void stopRoutinesOf(Component* c);
    void beginDefer() { ++deferDepth_; }
    void endDefer();
    bool deferring() const { return deferDepth_ > 0; }

    // Destruction.
    void queueDestroy(GameObject* g);
    void queueDestroy(Component* c);
    void destroyQueued();
    void destroyNow(GameObject* g);  // callbacks, then frees; g must be detached by the caller after

    // Routines.
    RoutineId startRoutine(Component* owner, Routine r);
    void stopRoutine(RoutineId id);
    bool routineRunning(RoutineId id) const;
    void resumeDue(bool endOfFrame);

    // Scheduled calls.
    void schedule(ScheduledCall call) { scheduled_.push_back(std::move(call)); }
    void cancelScheduled(Component* owner, const std::string* name);
    bool isScheduled(const Component* owner, const std::string& name) const;
    void runScheduled();

    // Per-frame passes.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void compact();

    // Scenes.
    Scene* buildTarget() const { return buildTarget_; }
    Scene* targetSceneForNewRoot();
    Scene* persistentScene();
    Scene* createScene(const std::string& name);
    void unloadScene(Scene* s);
    void processSceneRequests();
    void advanceAsyncLoads();
    void buildScene(Scene* s, const std::string& name);

    void reset();
    std::vector<std::unique_ptr<GameObject>>& sceneRoots(Scene* s);
    std::vector<std::unique_ptr<GameObject>>& sceneTemplates(Scene* s);

    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    Scene* activeScene = nullptr;
    uint64_t singleLoads = 0;  // single-mode loads done so far
    std::unique_ptr<Scene> persistent;
    std::string pendingSingle;
    bool pendingSingleSet = false;
    std::vector<std::string> pendingUnloads;
    std::vector<std::shared_ptr<AsyncOperation>> asyncOps;

private:
    std::vector<Component*> registry_;
    // Beside each registry entry, which per-frame hooks its component has been seen to leave out
    // (every one for a removed entry).
    std::vector<uint8_t> emptyHooks_;
    static constexpr uint8_t kAllHooksEmpty = 7;
    std::vector<Component*> startList_;
    std::vector<Component*> pendingActivate_;
    int deferDepth_ = 0;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<ScheduledCall> scheduled_;
    Scene* buildTarget_ = nullptr;
    bool registryDirty_ = false;

    void finishComponent(Component* c);
    void eraseFinishedRoutines();
};

}  // namespace rw
