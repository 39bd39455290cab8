#pragma once
// A see-through area of the weapon screen that hands the fingers pressed on it to the selection
// camera's orbit (SelectionCameraRotation). Needs a RectTransform and a raycast target on its object.
#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace rw {

class SelectionCameraRotation;

class SelectionSwipeArea : public Component, public PointerHandler {
    RW_COMPONENT(SelectionSwipeArea)

public:
    Handle<SelectionCameraRotation> orbit;

    uint32_t pointerKinds() const override { return kPress; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

private:
    void publish();
    std::map<int, Vector2> down_;  // pointer id -> last screen position, pixels
};

}  // namespace rw
