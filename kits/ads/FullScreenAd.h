#pragma once
// A loaded full-screen ad (interstitial, rewarded, rewarded interstitial, app open). It can be shown
// once. Made by the network's load calls; shared by the caller and the network's thread.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kits/ads/AdTypes.h"

namespace rw::ads {

class AdNetwork;

// Event listeners of a full-screen ad. They run on the network's thread. The set in place when
// Show is called is the one that show's events use.
struct FullScreenEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

using RewardHandler = std::function<void(const Reward&)>;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string unitId);
    virtual ~FullScreenAd() = default;

    FullScreenEvents events;  // caller's thread only

    // True while loaded, not yet shown and not destroyed. Any thread.
    bool CanShowAd() const { return !shown_.load() && !destroyed_.load(); }
    void Destroy() { destroyed_.store(true); }

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

protected:
    // `onReward` runs on the network's thread when the user earns the reward (rewarded formats).
    void ShowWithReward(RewardHandler onReward);

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    AdFormat format_;
    std::string unitId_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace rw::ads
