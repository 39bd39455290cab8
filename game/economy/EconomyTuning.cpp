/*
 * Finds tuning entries by linear scan; the first match wins, and the pointer returned is valid
 * only while its list is unchanged.
 */
#include "game/economy/EconomyTuning.h"

namespace rw {

const AchievementReward* EconomyTuning::Find(Achievements a) const {
    for (const AchievementReward& r : achievements)
        if (r.achievement == a) return &r;
    return nullptr;
}

const ShopVideoTarget* EconomyTuning::FindShopTarget(int index) const {
    for (const ShopVideoTarget& t : shopVideoTargets)
        if (t.index == index) return &t;
    return nullptr;
}

}  // namespace rw
