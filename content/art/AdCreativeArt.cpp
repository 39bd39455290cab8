/*
 * Holds the fixed table of house ads, built on first use, and hands out entries by index.
 */
#include "content/art/AdCreativeArt.h"

namespace rw {

const std::vector<AdCreativeArt::Creative>& AdCreativeArt::All() {
    static const std::vector<Creative> all = {
        {"adicon_deer", "A Deer Hunting evening", "Play", Leads::DeerLevels},
        {"adicon_weapon", "Weapon of the week", "Shop", Leads::WeaponShop},
        {"adicon_camp", "Your daily reward", "Collect", Leads::DailyReward},
        {"adicon_duck", "Ducks over the lake", "Play", Leads::DuckLevels},
    };
    return all;
}

const AdCreativeArt::Creative& AdCreativeArt::At(int index) {
    // The second modulo brings a negative index into range: -1 gives (-1 + 4) % 4 = 3, the duck.
    const int n = static_cast<int>(All().size());
    return All()[static_cast<size_t>(((index % n) + n) % n)];
}

}  // namespace rw
