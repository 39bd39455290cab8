/*
 * Works out whether ads may be requested and personalised, from a stored answer, the fill or the
 * user's choice in a form. A successful RequestConsentInfoUpdate must come before
 * LoadAndShowConsentFormIfRequired, which otherwise shows no form. Both post their work to the
 * network's thread, and atomics carry the state between threads.
 */
#include "kits/ads/ConsentService.h"

#include "engine/prefs/Prefs.h"
#include "kits/ads/AdNetwork.h"

namespace rw::ads {
namespace {
constexpr int kPersonalised = 1, kNonPersonalised = 2;
}

void ConsentService::SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) {
    underAge_.store(parameters.tagForUnderAgeOfConsent);
    // Without a settings store this is 0, which matches neither constant and so counts as no
    // answer.
    int stored = Prefs::IsInstalled() ? Prefs::GetInt(kStoredKey, 0) : 0;
    // A stored answer takes effect here, before the posted task runs, and holds even if the update
    // then fails.
    if (stored == kPersonalised || stored == kNonPersonalised) {
        answerStored_.store(true);
        canRequestAds_.store(true);
        personalized_.store(stored == kPersonalised);
    }
    // The tasks may keep this reference: the fill is a const member of the network, which joins
    // its worker before the fill goes away.
    const ConsentFill& c = network_.fill().consent;
    network_.Post(
        [this, done = std::move(done), &c] {
            if (!c.updateError.empty()) {
                if (done) done(FormError{c.updateError});
                return;
            }
            updated_.store(true);
            if (!c.required) {
                canRequestAds_.store(c.canRequestAds);
                // A stored answer outranks the fill here, so a user who declined personalised ads
                // is not switched back.
                if (!answerStored_.load()) personalized_.store(c.canRequestAds);
            }
            if (done) done(std::nullopt);
        },
        c.delaySeconds);
}

void ConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    const ConsentFill& c = network_.fill().consent;
    network_.Post(
        [this, done = std::move(done), &c]() mutable {
            if (c.required && updated_.load() && !answerStored_.load()) {
                if (!c.formError.empty()) {
                    if (done) done(FormError{c.formError});
                    return;
                }
                if (presenter_) {
                    // Present now owns the callback; the return keeps the moved-from `done` from
                    // being used below.
                    Present(std::move(done));
                    return;
                }
                canRequestAds_.store(c.canRequestAds);  // no form to show: the fill answers
                personalized_.store(c.canRequestAds);
            }
            if (done) done(std::nullopt);
        },
        c.delaySeconds);
}

void ConsentService::ShowPrivacyOptionsForm(ConsentCallback done) {
    network_.Post(
        [this, done = std::move(done)]() mutable {
            if (!presenter_) {
                if (done) done(FormError{"No consent form on this device."});
                return;
            }
            Present(std::move(done));
        },
        0);
}

// Network's thread. The answer comes on the main thread; `done` goes back to the network's thread.
void ConsentService::Present(ConsentCallback done) {
    // Set before the presenter runs, because an answer given inside that call would otherwise be
    // dropped by the exchange below.
    formShowing_.store(true);
    std::weak_ptr<ConsentService*> weak = alive_;
    presenter_([weak, done = std::move(done)](bool personalised) {
        auto self = weak.lock();
        if (!self) return;
        ConsentService& s = **self;
        // The exchange clears the flag and reads it in one step, so a second answer to the same
        // form changes nothing.
        if (!s.formShowing_.exchange(false)) return;  // answered already
        if (Prefs::IsInstalled()) Prefs::SetInt(kStoredKey, personalised ? kPersonalised : kNonPersonalised);
        s.answerStored_.store(true);
        s.personalized_.store(personalised);
        s.canRequestAds_.store(true);  // declining still allows non-personalised ads
        s.network_.Post(
            [done] {
                if (done) done(std::nullopt);
            },
            0);
    });
}

}  // namespace rw::ads
