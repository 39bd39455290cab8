/*
 * An interstitial ad: fixes the format and shows through the base class, passing no reward
 * handler.
 */
#pragma once
#include <utility>

#include "kits/ads/FullScreenAd.h"

namespace rw::ads {

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::Interstitial, std::move(unitId)) {}
    void Show() { ShowWithReward(nullptr); }
};

}  // namespace rw::ads
