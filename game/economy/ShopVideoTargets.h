#pragma once
// The shop's video targets as stored progress: each entry counts earned rewarded videos
// ("WATHVIDEOVC" + index) and pays its VC once, when the count reaches the target. The count decides
// the entry's state; "VC_SHOPBTN_CLAIMED" + index is written when it pays. Main thread (the earned
// video arrives through RewardedGrant).
#include "game/economy/EconomyTuning.h"

namespace rw {

class ShopVideoTargets {
public:
    ShopVideoTargets() = delete;

    // The stored count, 0 .. the target.
    static int Count(const ShopVideoTarget& target);
    // The target is reached: the entry shows claimed and asks for no more videos.
    static bool IsComplete(const ShopVideoTarget& target);
    // One earned video: counts it and, when it completes the target, pays the VC in the same step,
    // so that no restart can fall between the count and the payment. Returns the VC paid (0 while
    // counting, and for a video on a complete entry, which counts nothing).
    static int RecordEarnedVideo(const ShopVideoTarget& target);
};

}  // namespace rw
