#pragma once
// Where the button of one of the game's own creatives takes the player in the menu: the Deer Hunting
// or Duck Hunting level screen (through the screens a player passes, so the connectivity gate and
// the sniper notice still stand in the way where they would), the shop's guns, the daily reward.
#include "content/art/AdCreativeArt.h"

namespace rw {

class HouseAdRoute {
public:
    // Follows `leads` from the menu screen on show. False where there is no menu (in a level): the
    // creative leads nowhere there, the hunt is not left for an ad.
    static bool Follow(AdCreativeArt::Leads leads);
};

}  // namespace rw
