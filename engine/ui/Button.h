#pragma once
// A button: runs its onClick listeners when a pointer is pressed and lifted over it while it is
// interactable, active and enabled.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rw {

class Button : public Selectable {
    RW_COMPONENT(Button)
public:
    UiEvent<> onClick;

    // The click a pointer would make, for scripts and the driver. False (and nothing runs) when the
    // button is not interactable.
    bool Click();

    uint32_t pointerKinds() const override { return kPress | kClick; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace rw
