#pragma once
// The lodge's overlay under a finger: a swipe across it steps to the next mount (leftward, as a
// page turns) or the previous one (rightward). A drag that starts on the arrows swipes too, and
// then does not also press them. Needs a RectTransform and a raycast target on its object.
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace rw {

class TrophyLodge;

class MountSwipe : public Component, public PointerHandler {
    RW_COMPONENT(MountSwipe)

public:
    // Canvas units of sideways travel that make a swipe; a drag more up or down than across is none.
    static constexpr float kMinTravel = 120;

    Handle<TrophyLodge> lodge;

    uint32_t pointerKinds() const override { return kDrag; }
    void OnEndDrag(const PointerEvent& e) override;
};

}  // namespace rw
