/*
 * Keeps the splash up while the menu is prepared, then loads the menu scene by one of two routes.
 * Start launches a timed routine that loads it after the fixed wait. Update runs the preparation
 * steps and hands presses to GoOn, which leaves earlier once the steps are done and no privacy
 * question is open. Both routes set leaving_, which GoOn checks.
 */
#include "game/frontend/SplashScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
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
    // Set before the load, so a press that comes while the scene changes is turned away by GoOn.
    leaving_ = true;
    SceneManager::LoadScene(std::string(PrefKey::MainMenuSceneName));
}

bool SplashScreen::asking() const {
    const ConsentForm* form = ConsentForm::Instance.get();
    // Either question blocks an early exit; a missing panel or form counts as closed.
    return (ConsentPanel && ConsentPanel->activeSelf()) || (form && form->isShowing());
}

void SplashScreen::GoOn() {
    if (leaving_ || !menuReady() || asking()) return;
    leaving_ = true;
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

// 3 seconds of the 12 give 0.25; the clamp keeps a late frame from going past a full bar.
float SplashScreen::WaitShare(float elapsed) { return std::clamp(elapsed / kDelaySeconds, 0.0f, 1.0f); }

void SplashScreen::Update() {
    // An empty function still counts as a step, otherwise menuReady would never become true. With
    // four steps the bar goes 0.25, 0.5, 0.75, 1.
    if (needsDone_ < MenuNeeds.size()) {
        if (MenuNeeds[needsDone_]) MenuNeeds[needsDone_]();
        ++needsDone_;
    }
    // The bar follows the work; with nothing to prepare, the wait.
    if (LoadingBar)
        LoadingBar->SetFillAmount(MenuNeeds.empty() ? WaitShare(Time::time() - startedAt_)
                                                    : static_cast<float>(needsDone_) / MenuNeeds.size());
    if (GoOnPrompt) GoOnPrompt->SetActive(menuReady() && !asking());
    // Presses before the menu is ready, or while a privacy question is open, are spent here.
    const bool pressed = !Input::TakeDevicePress().empty();
    if (pressed) GoOn();
    const ConsentForm* form = ConsentForm::Instance.get();
    // The splash's own panel closes without storing an answer, since the player has not pressed OK
    // on it.
    if (ConsentPanel && ConsentPanel->activeSelf() && form && form->isShowing()) {
        ConsentPanel->SetActive(false);
        if (LoadingPanel) LoadingPanel->SetActive(true);
    }
}

}  // namespace rw
