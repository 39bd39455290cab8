/*
 * Builds, copies, finds, moves and switches the tree of scene objects. Ownership sits in
 * unique_ptr lists: a scene's roots, a scene's templates or a parent's children, and moving an
 * object means moving its pointer between lists. An object is linked to its parent and scene first
 * and refreshed second, because refreshActive works out the active state from those links and
 * passes changes to World and down to the children. Destruction is only queued here; World carries
 * it out.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rw {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children go first, then this object's components, while its name, transform and parent pointer
// still exist. Left to the members' reverse order, the components would go before the children.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        // These links come before refreshActive, which reads scene_ and template_. A child of a
        // template becomes part of the template and so stays inactive.
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->template_ = parent->template_;
        parent->children_.push_back(std::move(obj));
        raw->refreshActive(parent->activeInHierarchy_);
    } else {
        Scene* s = World::get().targetSceneForNewRoot();
        raw->scene_ = s;
        World::get().sceneRoots(s).push_back(std::move(obj));
        raw->refreshActive(true);
    }
    return raw;
}

// refreshActive is not called, so activeInHierarchy_ keeps its initial false. The object goes into
// the scene's template list, which the searches below do not walk.
GameObject* GameObject::CreateTemplate(std::string name) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    Scene* s = World::get().targetSceneForNewRoot();
    raw->scene_ = s;
    raw->template_ = true;
    World::get().sceneTemplates(s).push_back(std::move(obj));
    return raw;
}

GameObject* GameObject::CreateFrom(const GameObject& source, Vector3 position, Quaternion rotation,
                                   GameObject* parent) {
    // Declared first and so released last: Awake and OnEnable wait until the whole copy is linked,
    // placed and remapped.
    DeferActivation defer;
    CloneMap map;
    std::vector<Component*> made;
    // Copies one object and, through itself, its children; it is a std::function because a lambda
    // cannot call itself by name. The template flag is not copied, which is what lets a template's
    // copy become active. Each source is recorded in the map beside its copy for RemapReferences.
    std::function<std::unique_ptr<GameObject>(const GameObject&)> clone = [&](const GameObject& src) {
        auto g = std::unique_ptr<GameObject>(new GameObject(src.name_));
        map.objects_[&src] = g.get();
        g->tag_ = src.tag_;
        g->layer_ = src.layer_;
        g->activeSelf_ = src.activeSelf_;
        g->transform_.SetLocalPosition(src.transform_.localPosition());
        g->transform_.SetLocalRotation(src.transform_.localRotation());
        g->transform_.SetLocalScale(src.transform_.localScale());
        for (auto& c : src.components_) {
            if (c->destroyQueued_) continue;
            auto copy = c->Clone();
            map.components_[c.get()] = copy.get();
            made.push_back(copy.get());
            copy->gameObject_ = g.get();
            g->components_.push_back(std::move(copy));
        }
        for (auto& ch : src.children_) {
            auto child = clone(*ch);
            child->parent_ = g.get();
            // The local pose was set while the child had no parent, so the transform is told that
            // what it hangs from has changed.
            child->transform_.changed();
            g->children_.push_back(std::move(child));
        }
        return g;
    };
    std::unique_ptr<GameObject> root = clone(source);
    GameObject* raw = root.get();
    Scene* scene = parent ? parent->scene_ : World::get().targetSceneForNewRoot();
    raw->setSceneRecursive(scene);
    if (parent) {
        raw->parent_ = parent;
        raw->transform_.changed();
        parent->children_.push_back(std::move(root));
    } else {
        World::get().sceneRoots(scene).push_back(std::move(root));
    }
    // This needs the parent link in place, since the pose is given in world space. It replaces the
    // position and rotation copied from the source root; the copied scale stays.
    raw->transform_.SetPositionAndRotation(position, rotation);
    for (Component* c : made) World::get().registerComponent(c);
    // Remapping waits until the tree is complete, so a component can find the copy of one that
    // comes later in the tree.
    for (Component* c : made) c->RemapReferences(map);
    raw->refreshActive(parent ? parent->activeInHierarchy_ : true);
    return raw;
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay <= 0) {
        World::get().queueDestroy(object);
        return;
    }
    // The delayed call holds a Handle, not a pointer: if the object has gone by the time the call
    // is due, get() gives null and nothing is queued.
    Handle<GameObject> h(object);
    ScheduledCall call;
    call.due = Time::timeAsDouble() + delay;
    call.fn = [h] {
        if (GameObject* g = h.get()) World::get().queueDestroy(g);
    };
    World::get().schedule(std::move(call));
}

void GameObject::Destroy(Component* component) { World::get().queueDestroy(component); }

namespace {
// Looks at an object before its children and at those before its next sibling: for A with child B,
// then D, the order is A, B, D. An inactive or destroy-queued object hides its whole subtree.
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->isDestroyQueued()) continue;
        if (g->name() == name) return g.get();
        if (GameObject* f = findIn(g->children(), name)) return f;
    }
    return nullptr;
}
// Loaded scenes come before the persistent one, so for equal names Find prefers an object in a
// loaded scene.
template <class F>
void forEachLoadedRoot(F&& f) {
    World& w = World::get();
    for (auto& s : w.scenes) f(w.sceneRoots(s.get()));
    if (w.persistent) f(w.sceneRoots(w.persistent.get()));
}
void collectTag(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                std::vector<GameObject*>& out) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->isDestroyQueued()) continue;
        if (g->tag() == tag) out.push_back(g.get());
        collectTag(g->children(), tag, out);
    }
}
}  // namespace

// A plain name is searched for at any depth. With "Room/Door/Knob", "Room" must be a root and
// "Door/Knob" is looked up from its transform.
GameObject* GameObject::Find(std::string_view name) {
    size_t slash = name.find('/');
    std::string_view first = slash == std::string_view::npos ? name : name.substr(0, slash);
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        forEachLoadedRoot([&](auto& roots) {
            if (!found) found = findIn(roots, first);
        });
        return found;
    }
    // A path: its first name is a root object.
    forEachLoadedRoot([&](auto& roots) {
        for (auto& g : roots) {
            // When a root matches but the rest of the path leads nowhere, found stays null and the
            // next root of the same name is tried.
            if (found || g->name() != first || !g->activeInHierarchy()) continue;
            Transform* t = g->transform().Find(name.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        }
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    forEachLoadedRoot([&](auto& roots) { collectTag(roots, tag, out); });
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole tree survives
    World& w = World::get();
    Scene* from = object->scene_;
    Scene* to = w.persistentScene();
    if (from == to || !from) return;
    auto& roots = w.sceneRoots(from);
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == object) {
            // The pointer is moved out before its empty slot is erased, so the object survives the
            // erase. The loop must then stop, because erase invalidates the iterator.
            w.sceneRoots(to).push_back(std::move(*it));
            roots.erase(it);
            break;
        }
    object->setSceneRecursive(to);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Works out the active state afresh and stops when it is unchanged, as the children depend on
// nothing else above them. So a child with activeSelf_ false stays off, with its subtree
// untouched, when its parent is switched on.
void GameObject::refreshActive(bool parentActive) {
    bool now = !template_ && activeSelf_ && parentActive && scene_ != nullptr;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& w = World::get();
    if (now) {
        // Indexes rather than iterators, because a component added during activation can
        // reallocate the vector.
        for (size_t i = 0; i < components_.size(); ++i)
            if (!components_[i]->destroyQueued_) w.activate(components_[i].get());
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            w.deactivate(components_[i].get());
            w.stopRoutinesOf(components_[i].get());
        }
    }
    // Reads the member rather than `now`, so the children follow the current state even if a hook
    // has switched this object meanwhile.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

// The component is owned, linked and visible to GetComponent before World hears of it, so its
// hooks can use its object. On a template it stops there: only copies are registered, by
// CreateFrom.
void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    componentsChanged();
    if (template_) return;
    World::get().registerComponent(raw);
    if (activeInHierarchy_) World::get().activate(raw);
}

void GameObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        assert(p != this && "an object cannot become its own descendant");
    // The world pose must be read before the parent link changes, or it would be worked out from
    // the new parent.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    World& w = World::get();
    std::unique_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : w.sceneRoots(scene_);
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    // An object not in the list searched, such as a template's root, which is kept in the template
    // list, is left as it was.
    if (!self) return;
    parent_ = newParent;
    transform_.changed();
    if (newParent) {
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        w.sceneRoots(scene_).push_back(std::move(self));
    }
    // Take a child at local x 1 moving from a parent at x 10 to one at x 0, neither turned nor
    // scaled. With the flag it stays at world x 11; without it the local 1 is kept and it lands at
    // world x 1.
    if (worldPositionStays) transform_.SetPositionAndRotation(pos, rot);
    refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Null means the source lies outside the copied tree; Remap then keeps the original handle.
GameObject* CloneMap::find(const GameObject* source) const {
    auto it = objects_.find(source);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::find(const Component* source) const {
    auto it = components_.find(source);
    return it == components_.end() ? nullptr : it->second;
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace rw
