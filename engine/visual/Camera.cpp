/*
 * Keeps the enabled cameras in the order they were enabled and picks the main one from that list
 * on each call, by tag first, then by depth.
 */
#include "engine/visual/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace rw {

namespace {
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

void Camera::OnEnable() { cameras().push_back(this); }
void Camera::OnDisable() { std::erase(cameras(), this); }
const std::vector<Camera*>& Camera::all() { return cameras(); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : cameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Strictly greater, so of equal depths the first enabled wins.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

}  // namespace rw
