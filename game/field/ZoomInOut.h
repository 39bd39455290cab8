#pragma once
// The HUD's zoom sliders: a slider value v sets the weapon in hand to zoom to 15 - v degrees.
#include "engine/ui/Slider.h"

namespace rw {

class ZoomInOut : public Component {
    RW_COMPONENT(ZoomInOut)

public:
    Handle<Slider> _slider;     // deer mode
    Handle<Slider> SliderDuck;  // duck mode

    // The value of the first active and enabled slider, else `zoom`, gives the zoom field of view.
    // A value of 15 or more would leave no field of view: it is refused with a log line.
    void ZoomSlider(float zoom);
    // The active slider shows the zoom of the weapon in hand (a scope just went up), changing nothing.
    void ShowWeaponZoom();

    void RemapReferences(const CloneMap& map) override {
        _slider = map.Remap(_slider);
        SliderDuck = map.Remap(SliderDuck);
    }
};

}  // namespace rw
