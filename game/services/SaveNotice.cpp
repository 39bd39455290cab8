#include "game/services/SaveNotice.h"

#include <ctime>

#include "engine/prefs/Prefs.h"

namespace rw {

std::string SaveNotice::RestoredMessage(std::chrono::system_clock::time_point taken) {
    const std::time_t t = std::chrono::system_clock::to_time_t(taken);
    std::tm local{};
    localtime_r(&t, &local);
    char when[64];
    std::strftime(when, sizeof when, "%B %Y, %H:%M", &local);
    return "Saved progress was damaged. It was restored from the backup of " + std::to_string(local.tm_mday) + " " +
           when + ".";
}

void SaveNotice::Update() {
    if (showing_ || !Prefs::IsInstalled()) return;
    const PrefsStore& store = Prefs::Store();
    if (!toldRestore_) {
        toldRestore_ = true;
        if (store.source() == PrefsSource::RestoredFromBackup && store.restoredBackupTime()) {
            show(RestoredMessage(*store.restoredBackupTime()));
            return;
        }
        if (store.source() == PrefsSource::FreshAfterDamage) {
            show(kFreshMessage);
            return;
        }
    }
    if (told_ || store.saving()) return;
    told_ = true;
    show(kMessage);
}

void SaveNotice::show(const std::string& message) {
    if (Text* label = NoticeLabel.get()) label->text = message;
    if (GameObject* text = NoticeText.get()) {
        showing_ = true;
        text->SetActive(true);
        StartRoutine(hideLater());
    }
}

Routine SaveNotice::hideLater() {
    co_await WaitForSecondsRealtime(kShowSeconds);
    if (GameObject* text = NoticeText.get()) text->SetActive(false);
    showing_ = false;
}

}  // namespace rw
