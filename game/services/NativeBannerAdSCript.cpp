/*
 * Ties the ad rectangle to this component's activation: enabling shows it and sets isMRectActive,
 * disabling reverses both, and without an ad manager nothing happens.
 */
#include "game/services/NativeBannerAdSCript.h"

#include "game/services/AdsManagerCustom.h"

namespace rw {

void NativeBannerAdSCript::OnEnable() {
    if (!AdsManagerCustom::instance) return;
    AdsManagerCustom::instance->ShowRectBanner();
    AdsManagerCustom::instance->isMRectActive = true;
}

void NativeBannerAdSCript::OnDisable() {
    if (!AdsManagerCustom::instance) return;
    AdsManagerCustom::instance->HideRectBanner();
    AdsManagerCustom::instance->isMRectActive = false;
}

}  // namespace rw
