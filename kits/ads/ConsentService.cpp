#include "kits/ads/ConsentService.h"

#include "kits/ads/AdNetwork.h"

namespace rw::ads {

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) {
    underAge_.store(parameters.tagForUnderAgeOfConsent);
    const ConsentFill& c = network_.fill().consent;
    network_.Post(
        [this, done = std::move(done), &c] {
            if (!c.updateError.empty()) {
                if (done) done(FormError{c.updateError});
                return;
            }
            updated_.store(true);
            if (!c.required) canRequestAds_.store(c.canRequestAds);
            if (done) done(std::nullopt);
        },
        c.delaySeconds);
}

void ConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    const ConsentFill& c = network_.fill().consent;
    network_.Post(
        [this, done = std::move(done), &c] {
            if (c.required && updated_.load()) {
                if (!c.formError.empty()) {
                    if (done) done(FormError{c.formError});
                    return;
                }
                canRequestAds_.store(c.canRequestAds);  // the local user answers as the fill says
            }
            if (done) done(std::nullopt);
        },
        c.delaySeconds);
}

}  // namespace rw::ads
