#pragma once
// A text label on an element: UTF-8 string, font size in canvas units, colour and alignment within
// the element's rectangle. Labels let pointers through unless raycastTarget is set.
#include <string>

#include "engine/ui/Graphic.h"

namespace rw {

class Text : public Graphic {
    RW_COMPONENT(Text)
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // font name the renderer resolves; empty: the default font
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
};

}  // namespace rw
