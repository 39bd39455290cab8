/*
 * Frees a scene's objects, roots before templates, and lists its roots, leaving out those already
 * queued for destruction.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace rw {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    roots_.clear();
    templates_.clear();
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->isDestroyQueued()) out.push_back(r.get());
    return out;
}

}  // namespace rw
