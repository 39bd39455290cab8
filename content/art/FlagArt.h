#pragma once
// Flags of the menu's languages, drawn from bands of colour: an interface image whose sprite is
// "flag_" + a language code shows that flag (the renderer asks here). Unknown codes have no flag.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class FlagArt {
public:
    struct Band {
        Color color;
        float weight;  // share of the flag across the bands, relative to the others
    };
    struct Flag {
        bool vertical = false;  // bands side by side (left to right) instead of stacked (top down)
        std::vector<Band> bands;
        std::optional<Color> cross;  // a centred cross over the bands, a fifth of the height thick
    };

    static constexpr std::string_view kSpritePrefix = "flag_";
    static std::string Sprite(std::string_view languageCode) {
        return std::string(kSpritePrefix) + std::string(languageCode);
    }
    // The flag of a sprite name ("flag_de"), or none.
    static std::optional<Flag> OfSprite(std::string_view sprite);
    static std::optional<Flag> Of(std::string_view languageCode);
};

}  // namespace rw
