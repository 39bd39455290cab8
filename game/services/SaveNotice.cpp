/*
 * Polls the settings store each frame and puts up at most one notice at a time. Once show has a
 * notice object to activate, it sets showing_, which holds back further notices until hideLater
 * clears it. Two flags let the start-up outcome and a failure to save each be told once.
 */
#include "game/services/SaveNotice.h"

#include <cstdio>
#include <ctime>

#include "engine/prefs/Prefs.h"
#include "kits/localization/Localization.h"

namespace rw {

std::string SaveNotice::Moment(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    // "08:35" takes six bytes with its terminator.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 127 give "January" and 2027.
    return std::to_string(local.tm_mday) + " " + kMonths[local.tm_mon % 12] + " " +
           std::to_string(local.tm_year + 1900) + ", " + clock;
}

std::string SaveNotice::RestoredMessage(std::chrono::system_clock::time_point taken) {
    return loc::Localization::Fill(loc::Localization::Translate(kRestoredMessage),
                                   {loc::Localization::Translate(Moment(taken))});
}

void SaveNotice::Update() {
    if (showing_ && restoredAt_ && Text::TranslationGeneration() != generation_) {
        // A language chosen while the restored notice shows: its date is written again in it.
        generation_ = Text::TranslationGeneration();
        if (Text* label = NoticeLabel.get()) label->text = RestoredMessage(*restoredAt_);
    }
    // A store that stops saving while another notice shows is not missed: told_ stays false, and a
    // later frame gets to it.
    if (showing_ || !Prefs::IsInstalled()) return;
    const PrefsStore& store = Prefs::Store();
    if (!toldRestore_) {
        // Set before the source is examined, so an ordinary start is also checked only once.
        toldRestore_ = true;
        if (store.source() == PrefsSource::RestoredFromBackup && store.restoredBackupTime()) {
            restoredAt_ = store.restoredBackupTime();
            generation_ = Text::TranslationGeneration();
            show(RestoredMessage(*restoredAt_), false);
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

void SaveNotice::show(const std::string& message, bool localize) {
    if (Text* label = NoticeLabel.get()) {
        label->text = message;
        label->localize = localize;
    }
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
    // Without this reset, a language change during a later notice would overwrite its words with
    // the restore message.
    restoredAt_.reset();
}

}  // namespace rw
