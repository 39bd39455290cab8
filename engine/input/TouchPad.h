#pragma once
// An on-screen area to drag on: each move of a pointer that went down on it adds the move, in canvas
// units times `sensitivity`, to the named axes for that frame (drag to look). Right and up are
// positive.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace rw {

class TouchPad : public Component, public PointerHandler {
    RW_COMPONENT(TouchPad)
public:
    std::string axisX = "Mouse X";
    std::string axisY = "Mouse Y";
    float sensitivity = 0.1f;  // axis units per canvas unit

    bool isHeld() const { return pointer_ != kNone; }

    uint32_t pointerKinds() const override { return kPress | kDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override { pointer_ = kNone; }

private:
    static constexpr int kNone = -1000000;
    int pointer_ = kNone;
};

}  // namespace rw
