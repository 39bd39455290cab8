/*
 * Sets the master gain on every focus change, so regaining focus restores full sound even if the
 * setting changed meanwhile; pausing happens only on loss.
 */
#include "app/window/BackgroundPolicy.h"

#include "engine/audio/AudioMixer.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameSettings.h"

namespace rw {

void BackgroundPolicy::FocusChanged(bool hasFocus) {
    AudioMixer::Current().SetMasterGain(!hasFocus && GameSettings::Flag(GameSettings::QuietInBackground) ? 0.0f : 1.0f);
    if (hasFocus || !GameSettings::Flag(GameSettings::PauseInBackground)) return;
    if (UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get()) hud->PauseInBackground();
}

}  // namespace rw
