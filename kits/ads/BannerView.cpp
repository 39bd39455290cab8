/*
 * Holds a banner's settings and passes its loads to the network while that exists.
 */
#include "kits/ads/BannerView.h"

#include "kits/ads/AdNetwork.h"

namespace rw::ads {

BannerView::BannerView(std::weak_ptr<AdNetwork> network, std::string unitId, AdSize size, AdPosition position)
    : network_(std::move(network)), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) {
    // shared_from_this needs a shared_ptr to own the view already.
    if (auto network = network_.lock()) network->LoadBanner(shared_from_this(), request);
}

}  // namespace rw::ads
