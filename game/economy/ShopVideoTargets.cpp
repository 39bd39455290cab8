/*
 * Counts earned videos per shop entry in the stored preferences and pays the entry's VC through
 * Currencies when the count reaches its target.
 */
#include "game/economy/ShopVideoTargets.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "game/economy/Currencies.h"
#include "game/progress/PrefKey.h"

namespace rw {

namespace {

std::string countKey(const ShopVideoTarget& t) { return PrefKey::WithIndex(PrefKey::Watch_Video_Vc, t.index); }

}  // namespace

int ShopVideoTargets::Count(const ShopVideoTarget& target) {
    // A stored 5 against a target of 3 reads as 3, so the entry is complete.
    return std::clamp(Prefs::GetInt(countKey(target), 0), 0, target.videos);
}

bool ShopVideoTargets::IsComplete(const ShopVideoTarget& target) { return Count(target) >= target.videos; }

int ShopVideoTargets::RecordEarnedVideo(const ShopVideoTarget& target) {
    PrefsTransaction counted;  // the count, the claim and the payment together
    const int count = Count(target);
    if (count >= target.videos) return 0;
    Prefs::SetInt(countKey(target), count + 1);
    if (count + 1 < target.videos) return 0;
    const std::string claimed = PrefKey::WithIndex(PrefKey::Vc_ShopBtn_Claimed, target.index);
    // Guards against a second payment: if a paid target is raised from 3 to 5, two more videos
    // complete it again but pay nothing.
    if (Prefs::GetInt(claimed, 0) == 1) return 0;
    Prefs::SetInt(claimed, 1);
    Currencies::Add(Currency::VC, target.vc);
    return target.vc;
}

}  // namespace rw
