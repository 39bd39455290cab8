#pragma once
// Stand-in for an interface image (and a text label) of the house ad panels until engine/ui has
// them: what the panel shows, by picture name and text, for the renderer to draw.
#include <string>

#include "engine/core/Component.h"

namespace rw {

class AdPicture : public Component {
    RW_COMPONENT(AdPicture)

public:
    std::string sprite;  // picture name, "" for none
    std::string text;    // label text, "" for none
};

}  // namespace rw
