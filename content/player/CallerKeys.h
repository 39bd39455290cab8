#pragma once
// Lets the keys bound to "Bird Caller" (Q, the pad's left shoulder) press the on-screen caller: its
// press and release events run as a finger's would, so the hint, the help lines and the landing
// follow either way. While the caller is hidden (levels without it) the keys call nothing.
// On the caller's button object, next to its TouchButton.
#include "engine/core/GameObject.h"

namespace rw {

class CallerKeys : public Component {
    RW_COMPONENT(CallerKeys)

public:
    static constexpr const char* kControl = "Bird Caller";

    void Update() override;
    void OnDisable() override;

private:
    bool held_ = false;  // the control held without a finger on the button
};

}  // namespace rw
