/*
 * An app open ad: fixes the format and shows through the base class without a reward handler.
 */
#pragma once
#include <utility>

#include "kits/ads/FullScreenAd.h"

namespace rw::ads {

class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd(std::weak_ptr<AdNetwork> network, std::string unitId)
        : FullScreenAd(std::move(network), AdFormat::AppOpen, std::move(unitId)) {}
    void Show() { ShowWithReward(nullptr); }
};

}  // namespace rw::ads
