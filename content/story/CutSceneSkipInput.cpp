/*
 * Turns a press of the skip control into a click on its own object's Button.
 */
#include "content/story/CutSceneSkipInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace rw {

void CutSceneSkipInput::Update() {
    if (!Input::GetButtonDown(kControl)) return;
    if (auto* button = gameObject()->GetComponent<Button>()) button->Click();
}

}  // namespace rw
