#pragma once
// The creatives of the game's own ad network, in the game's look: house ads for its modes and
// offers, each a picture (an "adicon_" sprite, see AdIconArt), a line and a button's caption.
// Texts are the English sources; whoever draws them translates them.
#include <string>
#include <vector>

namespace rw {

class AdCreativeArt {
public:
    // Where a creative's button takes the player: what it shows.
    enum class Leads { DeerLevels, WeaponShop, DailyReward, DuckLevels };
    struct Creative {
        std::string sprite;
        std::string line;
        std::string button;
        Leads leads = Leads::DuckLevels;
    };
    // Every creative, in the order banners go through them.
    static const std::vector<Creative>& All();
    // Creative `index`, wrapping round the list (any index, negative too).
    static const Creative& At(int index);
};

}  // namespace rw
