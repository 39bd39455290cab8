#pragma once
// Keeps the ad network's 300 x 250 rectangle on screen while its panel is. One flag and one
// rectangle serve every such panel: hiding any of them hides the rectangle.
#include "engine/core/Component.h"

namespace rw {

class NativeBannerAdSCript : public Component {
    RW_COMPONENT(NativeBannerAdSCript)

public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rw
