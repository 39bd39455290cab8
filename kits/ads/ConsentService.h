#pragma once
// The network's consent service: updates the consent information, shows the form when the user
// must answer, and says whether ads may be requested. Callbacks run on the network's thread.
#include <atomic>
#include <functional>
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
    explicit ConsentService(AdNetwork& network) : network_(network) {}

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done);
    // Shows the form when the update said it is required; `done` runs when it is closed, or at
    // once (on the network's thread) when no form is needed.
    void LoadAndShowConsentFormIfRequired(ConsentCallback done);
    bool CanRequestAds() const { return canRequestAds_.load(); }  // any thread
    bool underAgeTagged() const { return underAge_.load(); }

private:
    AdNetwork& network_;
    std::atomic<bool> updated_{false};
    std::atomic<bool> canRequestAds_{false};
    std::atomic<bool> underAge_{false};
};

}  // namespace rw::ads
