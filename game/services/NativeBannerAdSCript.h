#pragma once
// Keeps the ad network's 300 x 250 rectangle on screen while its panel is. One flag and one
// rectangle serve every such panel: hiding any of them hides the rectangle. Its optional frame (a
// heading around the rectangle) shows only while a rectangle is on screen, so no empty box stands
// where no ad came.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class NativeBannerAdSCript : public Component {
    RW_COMPONENT(NativeBannerAdSCript)

public:
    Handle<GameObject> Frame;  // optional

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace rw
