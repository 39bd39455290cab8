#pragma once
// One day tile of the reward calendar: its marks follow the day's state.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace rw {

class DailyRewardUI : public Component {
    RW_COMPONENT(DailyRewardUI)

public:
    Handle<GameObject> claimedSprit, ActiveSprite, Shine;
    Handle<Button> Claimbtn;
    int day = 0;     // 1-based, set by the panel
    int reward = 0;  // not read
    bool isClaimed = false, isAvailable = false, isNextDay = false;
    // The tile's extra behaviour: on while the day is claimable, off once claimed.
    Handle<Component> availableEffect;

    // Available: highlight, shine and a clickable button. Claimed: the claimed mark, nothing else.
    // Neither: unchanged.
    void Refresh();
};

}  // namespace rw
