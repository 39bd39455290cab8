/*
 * Converts between a slider value and the zoomFov of the weapon in hand, using 15 - x in both
 * directions: slider 5 gives 10 degrees, and 10 degrees shows as 5. _slider wins when both sliders
 * are active.
 */
#include "game/field/ZoomInOut.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

void ZoomInOut::ZoomSlider(float zoom) {
    if (Slider* s = _slider.get(); s && s->isActiveAndEnabled()) zoom = s->value();
    else if (Slider* d = SliderDuck.get(); d && d->isActiveAndEnabled())
        zoom = d->value();
    float fov = 15 - zoom;
    // Written as a negated test so that NaN is refused too; isfinite catches the infinite case.
    if (!(fov > 0) || !std::isfinite(fov)) {
        Log::Warning("ZoomSlider: zoom " + std::to_string(zoom) + " leaves no field of view; kept the current one");
        return;
    }
    // The weapon set of the player in the level (the level controller's, once it exists).
    PlayerWeapons* set = PlayerWeapons::Active();
    if (FpsWeapon* w = set ? set->currentWeapon() : nullptr) w->zoomFov = fov;
}

}  // namespace rw

namespace rw {

void ZoomInOut::ShowWeaponZoom() {
    PlayerWeapons* set = PlayerWeapons::Active();
    FpsWeapon* w = set ? set->currentWeapon() : nullptr;
    if (!w) return;
    for (const Handle<Slider>& h : {_slider, SliderDuck})
        if (Slider* s = h.get(); s && s->isActiveAndEnabled()) {
            // Without the notification, showing the value does not count as the player moving the
            // slider.
            s->SetValueWithoutNotify(15 - w->zoomFov);
            return;
        }
}

}  // namespace rw
