#pragma once
// The pictures of the house ads, made of rounded rectangles: one app icon per sprite name
// "adicon_<app>" (duck, deer, boat, fish, camp, and the shop's weapon). The renderer draws the parts over the element's
// rectangle; x and y run from the top-left corner, in parts of the element's size.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class AdIconArt {
public:
    struct Part {
        float x, y, w, h;  // parts of the element, from its top-left
        Color color;
        float round;  // corner radius in parts of the element's width; 0.5 of the part's size is round
    };

    static bool IsIcon(const std::string& sprite) { return sprite.rfind("adicon_", 0) == 0; }
    // The icon's background and parts, back to front. An unknown app gets a plain tile with a star.
    static Color Background(const std::string& sprite);
    static std::vector<Part> Parts(const std::string& sprite);
};

}  // namespace rw
