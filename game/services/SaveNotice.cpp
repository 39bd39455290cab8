/*
 * Polls the settings store until it reports that it is not saving, then shows the notice and hides
 * it after kShowSeconds.
 */
#include "game/services/SaveNotice.h"

#include "engine/prefs/Prefs.h"

namespace rw {

void SaveNotice::Update() {
    if (told_ || !Prefs::IsInstalled() || Prefs::Store().saving()) return;
    // Set even when there is no label, which ends the polling.
    told_ = true;
    if (GameObject* text = NoticeText.get()) {
        text->SetActive(true);
        StartRoutine(hideLater());
    }
}

Routine SaveNotice::hideLater() {
    co_await WaitForSecondsRealtime(kShowSeconds);
    if (GameObject* text = NoticeText.get()) text->SetActive(false);
}

}  // namespace rw
