#pragma once
// The network's consent service: updates the consent information, shows the form when the user
// must answer, and says whether ads may be requested and whether they may be personalised.
// Callbacks run on the network's thread.
//
// The form: a phone's network brings its own; here the app installs a presenter (SetFormPresenter)
// that shows the form and calls back with the user's answer. The answer is kept in the settings
// store ("ADS_CONSENT": 1 personalised, 2 not), so a later run asks nothing. Without a presenter the
// fill answers for the user.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kits/ads/AdTypes.h"

namespace rw::ads {

class AdNetwork;

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    std::string message;
};
using ConsentCallback = std::function<void(const std::optional<FormError>&)>;

class ConsentService {
public:
    // Main thread: the user's answer, true for personalised ads. Call it once.
    using Answer = std::function<void(bool personalised)>;
    // Network's thread: show the form (hand it to the main thread), then call the answer.
    using FormPresenter = std::function<void(Answer answer)>;
    static constexpr const char* kStoredKey = "ADS_CONSENT";

    explicit ConsentService(AdNetwork& network) : network_(network) {}

    // Main thread (it reads the stored answer).
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done);
    // Shows the form when the update said it is required and no answer is stored; `done` runs when
    // it is closed, or at once (on the network's thread) when no form is needed.
    void LoadAndShowConsentFormIfRequired(ConsentCallback done);
    // Shows the form again whatever is stored (the player changes the answer); `done` as above.
    void ShowPrivacyOptionsForm(ConsentCallback done);
    // Main thread, once, before the first update (the network's thread reads it afterwards).
    void SetFormPresenter(FormPresenter presenter);
    bool hasFormPresenter() const { return presenter_ != nullptr; }

    bool CanRequestAds() const { return canRequestAds_.load(); }   // any thread
    bool personalizedAds() const { return personalized_.load(); }  // any thread
    bool underAgeTagged() const { return underAge_.load(); }
    bool formShowing() const { return formShowing_.load(); }  // any thread

private:
    void Present(ConsentCallback done);

    AdNetwork& network_;
    std::atomic<bool> updated_{false};
    std::atomic<bool> canRequestAds_{false};
    std::atomic<bool> personalized_{false};
    std::atomic<bool> underAge_{false};
    std::atomic<bool> answerStored_{false};
    std::atomic<bool> formShowing_{false};
    FormPresenter presenter_;  // set on the main thread before the first update
    // Answers hold it weakly: a form answered after the network is gone does nothing.
    std::shared_ptr<ConsentService*> alive_ = std::make_shared<ConsentService*>(this);
};

}  // namespace rw::ads
