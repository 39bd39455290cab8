#pragma once
// The first scene's component: shows the loading panel, offers the consent panel (OK stores
// "CosentPanel" = 1; the privacy button opens `privacyLink` in the browser) and loads "MainMenu"
// 12 game seconds after the splash started, whenever the player accepts. Main thread.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace rw {

class SplashScreen : public Component {
    RW_COMPONENT(SplashScreen)

public:
    static constexpr float kDelaySeconds = 12;  // game seconds from the splash start to the menu

    Handle<GameObject> LoadingPanel;  // shown while the game waits to leave the splash
    std::string privacyLink;          // the privacy-policy page; a setting
    Handle<Image> LoadingBar;         // optional: filled with the share of the wait gone by
    // Optional: the splash's own consent panel. It steps aside for the ad consent form, which asks
    // the same and more: a start shows one privacy question at a time.
    Handle<GameObject> ConsentPanel;
    Handle<AudioSource> MainAudioSource;  // optional: the buttons' click
    AudioClipPtr BtnClickAudio;

    // Waits `waitTime` game seconds, then loads "MainMenu" directly, replacing the splash.
    Routine SplashScreenDelay(float waitTime);
    void ConsentPanelOkBTn();
    void BtnClickSound();
    // Opens `privacyLink` through the platform's opener, which refuses anything but web addresses.
    void PrivacyPolicy();

    // Share of the splash wait gone by after `elapsed` game seconds, 0..1.
    static float WaitShare(float elapsed);

    void Start() override;
    void Update() override;

private:
    float startedAt_ = 0;
};

}  // namespace rw
