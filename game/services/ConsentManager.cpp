/*
 * Runs the consent exchange as a chain of callbacks. Start requests the consent information,
 * OnConsentInfoUpdated asks for the form if one is required, and AfterForm starts the ads if the
 * service then allows requests. OnMain wraps these callbacks so that their steps run from the
 * main-thread queue. An error at either stage is logged and ends the chain without init_Ads.
 * ChangeConsent_BtnClick joins the chain at the form and ends in the same AfterForm.
 */
#include "game/services/ConsentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/ConsentForm.h"
#include "game/services/MainThreadQueue.h"

namespace rw {

void ConsentManager::Awake() {
    if (!Instance) Instance = this;
}

void ConsentManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// The consent service calls back on the network's thread; the step runs on the main thread, if
// this manager still exists then.
ads::ConsentCallback ConsentManager::OnMain(Step step) {
    // The handle is resolved when the job runs, so an answer that arrives after the manager is
    // gone is skipped instead of using a dangling pointer.
    Handle<ConsentManager> self(this);
    return [self, step](const std::optional<ads::FormError>& error) {
        MainThreadQueue* q = MainThreadQueue::wkr.load();
        if (!q) return;
        q->AddJob([self, step, error] {
            if (ConsentManager* m = self.get()) step(*m, error);
        });
    };
}

void ConsentManager::Start() {
    // A network handed over through UseNetwork before Start wins over the shared one.
    if (!network_) network_ = ads::AdNetwork::Shared();
    if (!network_) return;
    ads::ConsentService& consent = network_->consent();
    // ConsentForm sets its Instance in Awake, so the form must be awake by now to be found. A
    // presenter already installed is kept.
    if (ConsentForm::Instance && !consent.hasFormPresenter()) consent.SetFormPresenter(ConsentForm::Presenter());
    ads::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    consent.RequestConsentInfoUpdate(parameters, OnMain([](ConsentManager& m, const std::optional<ads::FormError>& e) {
                                         m.OnConsentInfoUpdated(e);
                                     }));
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<ads::FormError>& error) {
    if (error) {
        Log::Error("Consent: " + error->message);
        return;
    }
    network_->consent().LoadAndShowConsentFormIfRequired(
        OnMain([](ConsentManager& m, const std::optional<ads::FormError>& e) { m.AfterForm(e); }));
}

void ConsentManager::AfterForm(const std::optional<ads::FormError>& error) {
    if (error) {
        Log::Error("Consent: " + error->message);
        return;
    }
    if (network_->consent().CanRequestAds())
        if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) ads->init_Ads();
}

void ConsentManager::ChangeConsent_BtnClick() {
    // Null until Start has run, and after it when there was no shared network.
    if (!network_) return;
    network_->consent().ShowPrivacyOptionsForm(
        OnMain([](ConsentManager& m, const std::optional<ads::FormError>& e) { m.AfterForm(e); }));
}

}  // namespace rw
