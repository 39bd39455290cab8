#include "game/frontend/SplashScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKey.h"
#include "game/progress/StoredKeys.h"
#include "game/services/ConsentForm.h"

namespace rw {

void SplashScreen::Start() {
    startedAt_ = Time::time();
    if (LoadingPanel) LoadingPanel->SetActive(true);
    StartRoutine(SplashScreenDelay(kDelaySeconds));
}

Routine SplashScreen::SplashScreenDelay(float waitTime) {
    co_await WaitForSeconds(waitTime);
    SceneManager::LoadScene(std::string(PrefKey::MainMenuSceneName));
}

void SplashScreen::BtnClickSound() {
    if (MainAudioSource && BtnClickAudio) MainAudioSource->PlayOneShot(BtnClickAudio);
}

void SplashScreen::ConsentPanelOkBTn() {
    BtnClickSound();
    Prefs::SetInt(StoredKeys::CosentPanel, 1);
    if (LoadingPanel) LoadingPanel->SetActive(true);
    // The routine begun at the start keeps running, so this one never delays the menu.
    StartRoutine(SplashScreenDelay(kDelaySeconds));
}

void SplashScreen::PrivacyPolicy() {
    BtnClickSound();
    if (!Application::OpenURL(privacyLink)) Log::Warning("SplashScreen: the privacy page could not be opened");
}

float SplashScreen::WaitShare(float elapsed) { return std::clamp(elapsed / kDelaySeconds, 0.0f, 1.0f); }

void SplashScreen::Update() {
    if (LoadingBar) LoadingBar->SetFillAmount(WaitShare(Time::time() - startedAt_));
    const ConsentForm* form = ConsentForm::Instance.get();
    if (ConsentPanel && ConsentPanel->activeSelf() && form && form->isShowing()) {
        ConsentPanel->SetActive(false);
        if (LoadingPanel) LoadingPanel->SetActive(true);
    }
}

}  // namespace rw
