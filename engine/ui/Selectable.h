#pragma once
// Base of the controls a player works (buttons, sliders, text entry): the interactable flag and the
// pressed state the renderer draws. A control that is not interactable still stops pointers that hit
// it, so nothing beneath it is clicked through it.
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace rw {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    // The screen's default control (Play, a dialog's primary): the keyboard's and pad's focus lands on
    // it first when it can be reached.
    bool isDefault = false;

    // Interactable, active and enabled, and no CanvasGroup above it says otherwise.
    bool IsInteractable() const;
    // A pointer went down on it while it was interactable, is still down and is over it.
    bool isPressed() const { return pressed_ && over_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;

protected:
    bool over(const PointerEvent& e) const;

private:
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace rw
