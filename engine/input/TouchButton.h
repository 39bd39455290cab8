#pragma once
// An on-screen button that holds a named button of Input while a finger (or the mouse) is down on
// it, with events on press and release for controls that act on both (the bird caller). Put it on
// an element with a raycast-target Graphic. Switching it off releases it.
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"
#include "engine/core/GameObject.h"

namespace rw {

class TouchButton : public Component, public PointerHandler {
    RW_COMPONENT(TouchButton)
public:
    std::string buttonName = "Fire";
    UiEvent<> onDown;
    UiEvent<> onUp;

    // Held by a pointer now: the pressed look the renderer draws.
    bool isPressed() const { return pointer_ != kNone; }

    uint32_t pointerKinds() const override { return kPress | kDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override { release(); }

private:
    static constexpr int kNone = -1000000;
    void release();
    int pointer_ = kNone;
    Input::SourceId source_ = 0;
};

}  // namespace rw
