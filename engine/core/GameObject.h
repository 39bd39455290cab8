#pragma once
// A scene object: name, tag, layer, active flag, a Transform, children and components. GameObjects
// are owned by their scene (roots) or their parent (children); hold them through Handle<GameObject>.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace rw {

class Scene;

class GameObject : public Object {
public:
    // A new active object. Without a parent it is a root of the scene being built, or else of the
    // active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A template: never active, never updated; owned by the scene being built (or the active scene)
    // and gone with it. Copies are made with CreateFrom.
    static GameObject* CreateTemplate(std::string name);
    // Deep copy of `source` and its children with their components, placed at a world position and
    // rotation, under `parent` (or a root of the active scene). The copy is active as its source is
    // marked (a template copy is active); its components are awoken before this returns.
    static GameObject* CreateFrom(const GameObject& source, Vector3 position, Quaternion rotation,
                                  GameObject* parent = nullptr);
    // Destruction happens at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(GameObject* object, float delay = 0);
    static void Destroy(Component* component);
    // First active object with this name in any loaded scene, or null.
    static GameObject* Find(std::string_view name);
    // Every active object with this tag in any loaded scene.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        assert(layer >= 0 && layer < 32 && "layers are 0-31");
        layer_ = layer;
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isTemplate() const { return template_; }
    bool isDestroyQueued() const { return destroyQueued_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Re-parents (null: becomes a root of its scene). Keeps the world pose when asked.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    Scene* scene() const { return scene_; }
    // '/'-separated path of names from the root, for logs and the driver.
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(lookup<T>().first);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        appendComponents(out);
        return out;
    }
    // Searches this object, then its children depth-first. Inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    explicit GameObject(std::string name);

    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !template_) return;
        if (const Lookup& l = lookup<T>(); l.several) appendComponents(out);
        else if (l.first)
            out.push_back(static_cast<T*>(l.first));
        for (auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    // What a search for one type found here, remembered until the components change: a
    // dynamic_cast over every component is dear at every frame.
    struct Lookup {
        const std::type_info* type;
        void* first;  // the first T*, as void* so that any T (a cross-cast too) comes back exact
        bool several;
    };
    template <class T>
    const Lookup& lookup() const {
        const std::type_info* key = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == key) return l;
        Lookup l{key, nullptr, false};
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) {
                if (l.first) {
                    l.several = true;
                    break;
                }
                l.first = t;
            }
        return lookups_.emplace_back(l);
    }
    template <class T>
    void appendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
    }
    // Called whenever components_ or a component's destroy flag changes.
    void componentsChanged() { lookups_.clear(); }
    void setSceneRecursive(Scene* s);
    void setTemplateRecursive(bool t);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroyQueued_ = false;
    Transform transform_{this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
};

// Maps objects and components of a template to their copies while CreateFrom runs.
class CloneMap {
public:
    GameObject* find(const GameObject* source) const;
    Component* find(const Component* source) const;
    // A handle to something inside the copied tree comes back pointing at the copy; any other
    // handle comes back unchanged.
    template <class T>
    Handle<T> Remap(const Handle<T>& h) const {
        T* p = h.get();
        if (!p) return h;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* c = find(static_cast<const Component*>(p))) return Handle<T>(static_cast<T*>(c));
        } else {
            if (auto* g = find(static_cast<const GameObject*>(p))) return Handle<T>(static_cast<T*>(g));
        }
        return h;
    }

private:
    friend class GameObject;
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// Activates or deactivates the object a handle names; a handle that reads null (never set, or its
// object destroyed) is left alone, so optional scene references need no check at each call.
void SetActive(const Handle<GameObject>& object, bool active);

}  // namespace rw
