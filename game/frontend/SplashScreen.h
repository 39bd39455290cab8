#pragma once
// The first scene's component: shows the loading panel, offers the consent panel (OK stores
// "CosentPanel" = 1; the privacy button opens `privacyLink` in the browser) and loads "MainMenu"
// 12 game seconds after the splash started, whenever the player accepts. Meanwhile it prepares
// what the menu needs, one step a frame, on its loading bar; once that is done a click, a key or a
// pad button goes straight on, and a player who does nothing still waits the 12 seconds. Main thread.
#include <functional>
#include <string>
#include <vector>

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
    // What the menu needs made before it can show at once (its sounds and music), one step a frame.
    std::vector<std::function<void()>> MenuNeeds;
    Handle<GameObject> GoOnPrompt;  // optional: shown once the menu is ready

    // Every step of MenuNeeds has run.
    bool menuReady() const { return needsDone_ >= MenuNeeds.size(); }
    // The player asks to go on (a click on the splash, a key, a pad button): loads "MainMenu" at
    // once when the menu is ready and no privacy question is open; nothing otherwise.
    void GoOn();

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
    bool asking() const;

    float startedAt_ = 0;
    size_t needsDone_ = 0;
    bool leaving_ = false;
};

}  // namespace rw
