#include "content/player/CallerKeys.h"

#include "engine/input/Input.h"
#include "engine/input/TouchButton.h"

namespace rw {

void CallerKeys::Update() {
    auto* button = gameObject()->GetComponent<TouchButton>();
    if (!button) return;
    // A finger on the button has already sent its own events.
    const bool keys = Input::GetButton(kControl) && !button->isPressed();
    if (keys && !held_) button->onDown.Invoke();
    if (!keys && held_) button->onUp.Invoke();
    held_ = keys;
}

void CallerKeys::OnDisable() {
    if (!held_) return;
    held_ = false;
    if (auto* button = gameObject()->GetComponent<TouchButton>()) button->onUp.Invoke();
}

}  // namespace rw
