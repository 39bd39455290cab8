/*
 * Keeps one pending answer callback while the consent panel is up. A request made on the service's
 * thread crosses to the main thread as a queued job, where Show stores its callback. Both answer
 * buttons end in Close, which hides the panel, stores the flag and passes the choice on.
 */
#include "game/services/ConsentForm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/StoredKeys.h"
#include "game/services/ConsentManager.h"
#include "game/services/MainThreadQueue.h"

namespace rw {

void ConsentForm::Awake() {
    // The first form to wake keeps the slot while it lives; OnDestroy clears it only when the slot
    // still points to that form.
    if (!Instance) Instance = this;
}

void ConsentForm::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ConsentForm::Show(ads::ConsentService::Answer answer) {
    answer_ = std::move(answer);
    if (ConsentPanel) ConsentPanel->SetActive(true);
}

bool ConsentForm::isShowing() const { return ConsentPanel && ConsentPanel->activeInHierarchy() && answer_ != nullptr; }

void ConsentForm::ConsentAllow_BtnClick() { Close(true); }

void ConsentForm::ConsentDecline_BtnClick() { Close(false); }

void ConsentForm::PrivacyPolicy() {
    if (!Application::OpenURL(privacyLink)) Log::Warning("Consent: the privacy page could not be opened");
}

void ConsentForm::ChangeConsent_BtnClick() {
    if (ConsentManager* m = ConsentManager::Instance.get()) m->ChangeConsent_BtnClick();
    else
        Log::Warning("Consent: no consent step in this run; the answer cannot be changed");
}

void ConsentForm::Close(bool personalised) {
    // The member is emptied before the call, so a second press answers nothing, and a callback
    // that opens the form again keeps its new answer.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    if (ConsentPanel) ConsentPanel->SetActive(false);
    Prefs::SetInt(StoredKeys::CosentPanel, 1);
    if (answer) answer(personalised);
}

ads::ConsentService::FormPresenter ConsentForm::Presenter() {
    return [](ads::ConsentService::Answer answer) {
        MainThreadQueue* q = MainThreadQueue::wkr.load();
        if (!q) return;
        q->AddJob([answer = std::move(answer)]() mutable {
            // Looked up when the job runs, not when it is posted, because the scene's form may
            // have changed in between.
            if (ConsentForm* form = Instance.get()) form->Show(std::move(answer));
            else
                Log::Warning("Consent: no consent form in this scene; ads wait for an answer");
        });
    };
}

}  // namespace rw
