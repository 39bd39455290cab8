#pragma once
// A picture or a plain colour on an element. Filled images show only `fillAmount` (0..1) of
// themselves, cut by `fillMethod` from `fillOrigin`: the bars and countdown rings of the interface.
#include <string>

#include "engine/ui/Graphic.h"

namespace rw {

class Image : public Graphic {
    RW_COMPONENT(Image)
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    std::string sprite;  // sprite name the renderer resolves; empty: plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;  // Radial360

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

private:
    float fillAmount_ = 1;
};

}  // namespace rw
