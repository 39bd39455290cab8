#pragma once
// An on-screen stick: while a pointer that went down on it is held, the named axes read its offset
// from the element's centre divided by `radius`, kept within the unit circle (right and up are
// positive). Lifting the pointer or switching the stick off returns both axes to 0. The optional knob
// element is moved to show the offset.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace rw {

class RectTransform;

class TouchJoystick : public Component, public PointerHandler {
    RW_COMPONENT(TouchJoystick)
public:
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    float radius = 0;  // canvas units; 0: half the element's width
    Handle<RectTransform> knob;

    // The current offset, each axis -1..1.
    Vector2 value() const { return value_; }
    bool isHeld() const { return pointer_ != kNone; }

    uint32_t pointerKinds() const override { return kPress | kDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override { release(); }
    void RemapReferences(const CloneMap& map) override;

private:
    static constexpr int kNone = -1000000;
    void track(Vector2 canvasPosition);
    void set(Vector2 v);
    void release();
    int pointer_ = kNone;
    Vector2 centre_;
    Vector2 value_;
    Input::SourceId source_ = 0;
};

}  // namespace rw
