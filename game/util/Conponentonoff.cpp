/*
 * Compares the camera's enabled flag with `goingin`, the state last acted on, and calls `apply`
 * only when they differ, so objects switched by other code in between keep their state.
 */
#include "game/util/Conponentonoff.h"

namespace rw {

void Conponentonoff::Start() { camera_ = gameObject()->GetComponent<Camera>(); }

void Conponentonoff::Update() {
    Camera* cam = camera_.get();
    if (!cam) return;
    if (cam->enabled() && !goingin) {
        goingin = true;
        apply();
    } else if (!cam->enabled() && goingin) {
        goingin = false;
        apply();
    }
}

void Conponentonoff::apply() {
    for (auto& o : ObjectToOn)
        if (o) o->SetActive(goingin);
    // Runs after the first list, so an object in both lists ends switched off while the camera is
    // on.
    for (auto& o : ObjectToOff)
        if (o) o->SetActive(!goingin);
}

void Conponentonoff::RemapReferences(const CloneMap& map) {
    for (auto& o : ObjectToOn) o = map.Remap(o);
    for (auto& o : ObjectToOff) o = map.Remap(o);
}

}  // namespace rw
