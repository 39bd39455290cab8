#pragma once
#include <utility>

#include "kits/ads/FullScreenAd.h"

namespace rw::ads {

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::Rewarded, std::move(unitId)) {}
    // `onReward` runs on the network's thread, at most once, when the countdown ends.
    void Show(RewardHandler onReward) { ShowWithReward(std::move(onReward)); }
};

}  // namespace rw::ads
