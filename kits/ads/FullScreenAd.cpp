#include "kits/ads/FullScreenAd.h"

#include "kits/ads/AdNetwork.h"

namespace rw::ads {

FullScreenAd::FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string unitId)
    : network_(std::move(network)), format_(format), unitId_(std::move(unitId)) {}

void FullScreenAd::ShowWithReward(RewardHandler onReward) {
    auto network = network_.lock();
    if (!network) return;  // the network is gone: nothing will ever answer
    network->StartShow(shared_from_this(), events, std::move(onReward));
}

}  // namespace rw::ads
