/*
 * Ties the shared rectangle ad to the panel's activation: enabling shows it and sets
 * isMRectActive, disabling reverses both, and Update matches the frame to what is on screen.
 */
#include "game/services/NativeBannerAdSCript.h"

#include "game/services/AdsManagerCustom.h"

namespace rw {

void NativeBannerAdSCript::OnEnable() {
    if (!AdsManagerCustom::instance) return;
    AdsManagerCustom::instance->ShowRectBanner();
    AdsManagerCustom::instance->isMRectActive = true;
}

void NativeBannerAdSCript::Update() {
    const AdsManagerCustom* m = AdsManagerCustom::instance.get();
    const bool shown = m && m->Rect_Banner && m->Rect_Banner->isOnScreen();
    // Switched only on a difference; without a manager the frame goes hidden.
    if (Frame && Frame->activeSelf() != shown) Frame->SetActive(shown);
}

void NativeBannerAdSCript::OnDisable() {
    if (!AdsManagerCustom::instance) return;
    AdsManagerCustom::instance->HideRectBanner();
    AdsManagerCustom::instance->isMRectActive = false;
}

}  // namespace rw
