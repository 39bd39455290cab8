#pragma once
#include <utility>

#include "kits/ads/FullScreenAd.h"

namespace rw::ads {

class RewardedInterstitialAd : public FullScreenAd {
public:
    RewardedInterstitialAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::RewardedInterstitial, std::move(unitId)) {}
    // `onReward` runs on the network's thread, at most once, when the countdown ends.
    void Show(RewardHandler onReward) { ShowWithReward(std::move(onReward)); }
};

}  // namespace rw::ads
