/*
 * Keeps the live state of the engine core and moves it through each frame: components, queued
 * destruction, routines, scheduled calls and scenes. A component is registered, then activate()
 * gives it Awake and OnEnable and lists it for runStarts(), and the per-frame passes reach it only
 * once it has started. Destruction has two steps: queueDestroy() marks, destroyQueued() later runs
 * the callbacks and frees. Callbacks may come back into this code at nearly every step, so flags
 * are set before a call, lists are swapped out before a walk, and removed entries are nulled or
 * flagged first and erased later.
 */
#include "engine/core/World.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace rw {

World& World::get() {
    static World w;
    return w;
}

void BeginDeferActivation() { World::get().beginDefer(); }
void EndDeferActivation() { World::get().endDefer(); }

// ---- lifecycle -------------------------------------------------------------------------------

void World::registerComponent(Component* c) {
    // The header knows Component only by forward declaration and writes the mask as a plain 7;
    // this check keeps it equal to the three flags.
    static_assert(kAllHooksEmpty == (Component::kNoUpdate | Component::kNoLateUpdate | Component::kNoFixedUpdate));
    // The index is the slot the next line fills. registry_ and emptyHooks_ must grow together,
    // since one index serves both.
    c->registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(c);
    emptyHooks_.push_back(c->emptyHooks_);
}

void World::activate(Component* c) {
    // While a scene is being built, nothing wakes: the component waits here until the outermost
    // endDefer(), so its Awake can find objects built after it.
    if (deferDepth_ > 0) {
        pendingActivate_.push_back(c);
        return;
    }
    GameObject* g = c->gameObject_;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back to activate() does not run twice.
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake, which may itself have disabled, deactivated or destroyed the component.
    // enabledCalled_ pairs each OnEnable with one OnDisable.
    if (c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy_ && !c->destroyQueued_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    // Listed even when disabled; runStarts() decides whether Start may run. inStartList_ prevents
    // a second entry.
    if (!c->started_ && !c->inStartList_) {
        c->inStartList_ = true;
        startList_.push_back(c);
    }
}

void World::deactivate(Component* c) {
    // A component that never had OnEnable gets no OnDisable. The flag is cleared first, so a
    // nested call does nothing.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void World::endDefer() {
    // Defers nest: with a depth of 2 the first call only brings it to 1, and the second flushes
    // the queue. Each call needs its own beginDefer().
    if (--deferDepth_ > 0) return;
    std::vector<Component*> list;
    list.swap(pendingActivate_);
    // Entries are null where finishComponent() removed the component while it waited. The object
    // may also have been deactivated since it was queued, hence the second look.
    for (Component* c : list)
        if (c && c->gameObject_->activeInHierarchy_ && !c->destroyQueued_) activate(c);
}

// ---- destruction -----------------------------------------------------------------------------

namespace {
// Handles, not plain pointers: an entry whose target has died in the meantime reads as null in
// destroyQueued() and is skipped.
std::vector<Handle<GameObject>> gDestroyObjects;
std::vector<Handle<Component>> gDestroyComponents;
}  // namespace

void World::queueDestroy(GameObject* g) {
    // The flag makes a second request for the same object harmless; only the first one queues it.
    if (!g || g->destroyQueued_) return;
    g->destroyQueued_ = true;
    gDestroyObjects.emplace_back(g);
}

void World::queueDestroy(Component* c) {
    if (!c || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    c->gameObject_->componentsChanged();
    gDestroyComponents.emplace_back(c);
}

// Takes a component out of every list but does not free it; the owner of its memory does that
// afterwards. OnDisable comes before OnDestroy, and a component that never had Awake gets neither.
void World::finishComponent(Component* c) {
    deactivate(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    // Comes after OnDestroy, so routines and calls started there are stopped as well. The null
    // name means every scheduled call of this owner.
    stopRoutinesOf(c);
    cancelScheduled(c, nullptr);
    if (c->registryIndex_ >= 0) {
        // Nulled, not erased: erasing would shift the indices the other components hold and upset
        // a pass under way. The full mask makes the passes skip the slot before they touch the
        // null pointer.
        registry_[c->registryIndex_] = nullptr;
        emptyHooks_[c->registryIndex_] = kAllHooksEmpty;
        c->registryIndex_ = -1;
        registryDirty_ = true;
    }
    if (c->inStartList_) {
        std::replace(startList_.begin(), startList_.end(), c, static_cast<Component*>(nullptr));
        c->inStartList_ = false;
    }
    std::replace(pendingActivate_.begin(), pendingActivate_.end(), c, static_cast<Component*>(nullptr));
    c->markDead();
}

// Runs the callbacks for a whole subtree, the object's own components before its children. Memory
// is left alone: destroyQueued() frees it through detachAndFree(), unloadScene() by dropping its
// vectors. The loops go by index and read the size again each time, because a callback may add
// components or children.
void World::destroyNow(GameObject* g) {
    g->destroyQueued_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) finishComponent(g->components_[i].get());
    for (size_t i = 0; i < g->children_.size(); ++i) destroyNow(g->children_[i].get());
    g->markDead();
}

namespace {
// Removes `g` from whatever owns it and frees it.
void detachAndFree(GameObject* g) {
    auto take = [g](std::vector<std::unique_ptr<GameObject>>& v) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == g) {
                // Moved out before the erase, so the vector is already whole again when the
                // subtree's destructors run.
                std::unique_ptr<GameObject> keep = std::move(*it);
                v.erase(it);
                return true;  // `keep` frees the subtree here
            }
        return false;
    };
    // A child is owned by its parent's list; an object without a parent sits in its scene's roots
    // or, failing that, its templates.
    if (g->parent()) {
        take(const_cast<std::vector<std::unique_ptr<GameObject>>&>(g->parent()->children()));
    } else if (Scene* s = g->scene()) {
        if (!take(World::get().sceneRoots(s))) take(World::get().sceneTemplates(s));
    }
}
}  // namespace

std::vector<std::unique_ptr<GameObject>>& World::sceneRoots(Scene* s) { return s->roots_; }
std::vector<std::unique_ptr<GameObject>>& World::sceneTemplates(Scene* s) { return s->templates_; }

void World::destroyQueued() {
    // Callbacks may queue more destruction, so rounds repeat until both queues are empty.
    while (!gDestroyObjects.empty() || !gDestroyComponents.empty()) {
        std::vector<Handle<Component>> comps;
        comps.swap(gDestroyComponents);
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            GameObject* g = c->gameObject_;
            finishComponent(c);
            auto& v = g->components_;
            // The erase frees the component, which finishComponent() has already taken out of the
            // registry and the lists.
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
            g->componentsChanged();
        }
        std::vector<Handle<GameObject>> objs;
        objs.swap(gDestroyObjects);
        std::vector<GameObject*> tops;  // a queued ancestor takes its queued descendants with it
        for (auto& h : objs) {
            GameObject* g = h.get();
            if (!g) continue;
            bool ancestorQueued = false;
            // With a parent and its child both queued, only the parent goes into tops; the child
            // would otherwise be finished and freed twice.
            for (GameObject* p = g->parent(); p; p = p->parent()) ancestorQueued |= p->destroyQueued_;
            if (!ancestorQueued) tops.push_back(g);
        }
        // Two passes: all OnDestroy callbacks run before the first object is freed, so one top can
        // still reach another from its callback.
        for (GameObject* g : tops) destroyNow(g);
        for (GameObject* g : tops) detachAndFree(g);
    }
}

// ---- routines --------------------------------------------------------------------------------

RoutineId World::startRoutine(Component* owner, Routine r) {
    Routine::Handle h = r.release();
    // 0 stands for no routine; real ids start at 1.
    if (!h) return 0;
    auto e = std::make_unique<RoutineEntry>();
    e->id = nextRoutineId_++;
    e->owner = owner;
    e->ownerAlive = owner->lifeToken();
    // root owns the coroutine and is destroyed with the entry; leaf is the handle that gets
    // resumed. They start out the same.
    e->root = h;
    e->leaf = h;
    h.promise().entry = e.get();
    // Stays valid while routines_ grows, because the vector holds pointers to the entries.
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    // The routine runs at once, up to its first suspension. While running is set, resumeDue() will
    // not resume it again and eraseFinishedRoutines() will not free the frame being executed.
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    return raw->id;
}

void World::stopRoutine(RoutineId id) {
    // Only marks the entry, since a routine may stop itself while it runs; eraseFinishedRoutines()
    // removes it later.
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
}

bool World::routineRunning(RoutineId id) const {
    // An id whose entry has been erased falls through to false, like one that was never given out.
    for (auto& e : routines_)
        if (e->id == id) return !e->finished && !e->stopped;
    return false;
}

void World::stopRoutinesOf(Component* c) {
    for (auto& e : routines_)
        if (e->owner == c) e->stopped = true;
}

namespace {
constexpr double kWaitSlack = 1e-6;  // seconds
}  // namespace

// Called with false, it resumes every kind of wait but EndOfFrame; with true, only that one.
void World::resumeDue(bool endOfFrame) {
    // Counted up front: a routine started during this walk has already run its first stretch and
    // waits for the next call.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->finished || e->stopped || e->running) continue;
        if (!*e->ownerAlive) {
            e->stopped = true;
            continue;
        }
        bool due = false;
        switch (e->wait.kind) {
            case WaitKind::None: due = !endOfFrame; break;
            // The slack keeps a sum of 1/60 s frames from landing a hair short of a 0.05 s wait.
            case WaitKind::GameSeconds: due = !endOfFrame && Time::timeAsDouble() + kWaitSlack >= e->wait.until; break;
            case WaitKind::RealSeconds:
                due = !endOfFrame && Time::unscaledTimeAsDouble() + kWaitSlack >= e->wait.until;
                break;
            // Strictly later: a wait that holds frame 10 is due from frame 11.
            case WaitKind::NextFrame: due = !endOfFrame && Time::frameCount() > e->wait.frame; break;
            case WaitKind::Until: due = !endOfFrame && e->wait.condition && e->wait.condition(); break;
            case WaitKind::EndOfFrame: due = endOfFrame; break;
        }
        // stopped is read again because the Until condition is outside code and may have stopped
        // this routine.
        if (!due || e->stopped) continue;
        // Cleared before the resume, so a wait set while the routine runs is not wiped out.
        e->wait = WaitSpec{};
        e->running = true;
        e->leaf.resume();
        e->running = false;
    }
    eraseFinishedRoutines();
}

void World::eraseFinishedRoutines() {
    // A stopped entry that is still running stays: destroying a coroutine that is not suspended is
    // undefined behaviour.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& e) { return !e->running && (e->finished || e->stopped); }),
                    routines_.end());
}

// ---- scheduled calls -------------------------------------------------------------------------

void World::cancelScheduled(Component* owner, const std::string* name) {
    // A null name matches all calls of the owner. Entries are only flagged, because runScheduled()
    // may be in the middle of its walk.
    for (auto& s : scheduled_)
        if (s.owner == owner && (!name || s.name == *name)) s.cancelled = true;
}

bool World::isScheduled(const Component* owner, const std::string& name) const {
    for (auto& s : scheduled_)
        if (s.owner == owner && s.name == name && !s.cancelled) return true;
    return false;
}

void World::runScheduled() {
    double now = Time::timeAsDouble() + kWaitSlack;
    // Calls added during the walk wait for the next one, even if they are already due.
    size_t n = scheduled_.size();
    for (size_t i = 0; i < n; ++i) {
        ScheduledCall& s = scheduled_[i];
        if (s.cancelled) continue;
        // Engine calls may carry no life token and then skip this test.
        if (s.ownerAlive && !*s.ownerAlive) {
            s.cancelled = true;
            continue;
        }
        if (now < s.due) continue;
        // Copied, because a call that schedules another may reallocate scheduled_ and destroy the
        // function while it runs.
        std::function<void()> fn = s.fn;
        // Counts from the due time, not from now, so repeats do not drift. Each pass runs a call
        // at most once: due at 1.0 with a repeat of 0.5, at time 2.1 it runs and moves to 1.5, and
        // catches up over the next passes. A repeat of 0 runs once.
        if (s.repeat > 0) s.due += s.repeat;
        else
            s.cancelled = true;
        fn();  // may add calls: `s` is not used past this point
    }
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [](auto& s) { return s.cancelled; }),
                     scheduled_.end());
}

// ---- per-frame passes ------------------------------------------------------------------------

void World::runStarts() {
    std::vector<Component*> list;
    // Components activated by a Start land on the fresh list and get theirs at the next call.
    list.swap(startList_);
    for (Component* c : list) {
        if (!c) continue;
        c->inStartList_ = false;
        if (c->started_) continue;
        if (c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->destroyQueued_) {
            c->started_ = true;
            c->Start();
        }
        // not active now: activate() puts it back on the list when it becomes active
    }
}

// Most components leave most hooks out: the flags beside the registry skip them without touching
// the component.
#define RW_FOR_EACH_LIVE(call, empty)                                                                           \
    for (size_t i = 0; i < registry_.size(); ++i) {                                                             \
        if (emptyHooks_[i] & Component::empty) continue;                                                        \
        Component* c = registry_[i];                                                                            \
        if (c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) {                                 \
            c->call();                                                                                          \
            if (i < registry_.size() && registry_[i] == c) emptyHooks_[i] |= c->emptyHooks_ & Component::empty; \
        }                                                                                                       \
    }

// Every hook is called at least once. If the component's own flag then says the hook is empty, the
// bit beside the registry is set and later passes skip it. The slot is compared first, because the
// call may have destroyed the component.
void World::runFixedUpdate() { RW_FOR_EACH_LIVE(FixedUpdate, kNoFixedUpdate) }
void World::runUpdate() { RW_FOR_EACH_LIVE(Update, kNoUpdate) }
void World::runLateUpdate() { RW_FOR_EACH_LIVE(LateUpdate, kNoLateUpdate) }
#undef RW_FOR_EACH_LIVE

// Closes the gaps left by finishComponent(): A, null, C becomes A, C, and C's index goes from 2 to
// 1. Call it between passes, since the shift would make a running one miss a component.
void World::compact() {
    if (!registryDirty_) return;
    registry_.erase(std::remove(registry_.begin(), registry_.end(), nullptr), registry_.end());
    emptyHooks_.resize(registry_.size());
    for (size_t i = 0; i < registry_.size(); ++i) {
        registry_[i]->registryIndex_ = static_cast<int>(i);
        emptyHooks_[i] = registry_[i]->emptyHooks_;
    }
    registryDirty_ = false;
}

// ---- scenes ----------------------------------------------------------------------------------

Scene* World::createScene(const std::string& name) {
    scenes.push_back(std::make_unique<Scene>(name));
    Scene* s = scenes.back().get();
    // The first scene becomes the active one; later ones leave it as it is.
    if (!activeScene) activeScene = s;
    return s;
}

Scene* World::targetSceneForNewRoot() {
    if (buildTarget_) return buildTarget_;
    if (activeScene) return activeScene;
    return createScene("Untitled");
}

Scene* World::persistentScene() {
    // Held apart from scenes, so a single-mode load, which empties that list, leaves it alone.
    if (!persistent) persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return persistent.get();
}

void World::buildScene(Scene* s, const std::string& name) {
    auto it = builders.find(name);
    // A name without a builder leaves the scene empty.
    if (it == builders.end()) return;
    Scene* prev = buildTarget_;
    buildTarget_ = s;
    beginDefer();
    try {
        it->second(*s);
    } catch (const std::exception& ex) {
        Log::Error("scene \"" + name + "\" failed to build: " + ex.what());
    }
    // Put back before endDefer(), so roots created by the Awake calls it releases go to the
    // earlier target or the active scene.
    buildTarget_ = prev;
    endDefer();
}

void World::unloadScene(Scene* s) {
    // OnDestroy may create objects; repeat until the scene is empty.
    for (int guard = 0; guard < 16 && (!s->roots_.empty() || !s->templates_.empty()); ++guard) {
        // Swapped out, so objects a callback adds to the scene go into new lists for the next
        // round. This round's objects are freed together at its end.
        std::vector<std::unique_ptr<GameObject>> roots, templates;
        roots.swap(s->roots_);
        templates.swap(s->templates_);
        for (auto& g : roots) destroyNow(g.get());
        for (auto& g : templates) destroyNow(g.get());
    }
    s->loaded_ = false;
    // The persistent scene is emptied but stays in place.
    if (s == persistent.get()) return;
    auto it = std::find_if(scenes.begin(), scenes.end(), [s](auto& p) { return p.get() == s; });
    std::unique_ptr<Scene> keep;
    if (it != scenes.end()) {
        // Keeps the scene alive until the function returns, after its list entry and activeScene
        // have been dealt with.
        keep = std::move(*it);
        scenes.erase(it);
    }
    if (activeScene == s) activeScene = scenes.empty() ? nullptr : scenes.front().get();
}

void World::advanceAsyncLoads() {
    for (auto& op : asyncOps) {
        if (op->done_) continue;
        ++op->framesLoading_;
        // Progress goes 0.3, 0.6, 0.9 and stops there; processSceneRequests() loads from 0.9 on
        // and sets 1 when the scene is built.
        op->progress_ = std::min(0.9f, 0.3f * static_cast<float>(op->framesLoading_));
    }
}

// Carries out what was asked for since the last call: unloads first, then asynchronous loads that
// are ready, then the pending single load, which replaces whatever the others left.
void World::processSceneRequests() {
    for (const std::string& name : pendingUnloads) {
        for (auto& s : scenes)
            if (s->name() == name) {
                unloadScene(s.get());
                // unloadScene() has changed the list being walked, so the loop must end here. One
                // request unloads one scene, even if several share the name.
                break;
            }
    }
    pendingUnloads.clear();

    std::vector<std::shared_ptr<AsyncOperation>> ops;
    auto loadNow = [this, &ops](const std::string& name, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single) {
            while (!scenes.empty()) unloadScene(scenes.front().get());
            activeScene = nullptr;
            ++singleLoads;
            // The scenes that asked for the additive loads still on their way are gone: a load that
            // finished now would add a stale scene to the new one.
            for (auto* list : {&ops, &asyncOps})
                for (auto& op : *list)
                    if (op->mode_ == LoadSceneMode::Additive) op->done_ = true;
        }
        Scene* s = createScene(name);
        if (mode == LoadSceneMode::Single) activeScene = s;
        buildScene(s, name);
        compact();
#if defined(__GLIBC__)
        // The scene left behind freed megabytes that glibc keeps resident in its arenas; without
        // this a menu > level > Home loop grows by kilobytes a cycle that no one holds.
        if (mode == LoadSceneMode::Single) malloc_trim(0);
#endif
    };

    // Loads requested while a scene is being built go to the emptied asyncOps and wait for the
    // next call.
    ops.swap(asyncOps);
    for (auto& op : ops) {
        // With allowSceneActivation off, the operation stays at 0.9 and is put back every time.
        if (!op->done_ && op->progress_ >= 0.9f && op->allowSceneActivation) {
            loadNow(op->scene_, op->mode_);
            op->done_ = true;
            op->progress_ = 1.0f;
        }
        if (!op->done_) asyncOps.push_back(op);
    }
    if (pendingSingleSet) {
        // Flag and name are taken before the load, so a single load requested during the build is
        // kept for the next call.
        pendingSingleSet = false;
        std::string name = std::move(pendingSingle);
        loadNow(name, LoadSceneMode::Single);
    }
}

// Scenes go first, while the lists their callbacks use still stand; the rest is then cleared.
// Builders stay registered, and routine ids go on counting, so an old id cannot match a new
// routine.
void World::reset() {
    while (!scenes.empty()) unloadScene(scenes.front().get());
    if (persistent) unloadScene(persistent.get());
    persistent.reset();
    activeScene = nullptr;
    gDestroyObjects.clear();
    gDestroyComponents.clear();
    pendingSingleSet = false;
    pendingSingle.clear();
    pendingUnloads.clear();
    asyncOps.clear();
    routines_.clear();
    scheduled_.clear();
    startList_.clear();
    pendingActivate_.clear();
    registry_.clear();
    emptyHooks_.clear();
    registryDirty_ = false;
    deferDepth_ = 0;
    buildTarget_ = nullptr;
}

}  // namespace rw
