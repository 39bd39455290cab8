#pragma once
// A banner view: a strip (or the 300 x 250 rectangle) drawn at a screen position once it has loaded.
// Made by AdNetwork::CreateBanner; shared by the caller and the network's thread.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kits/ads/AdTypes.h"

namespace rw::ads {

class AdNetwork;

// Event listeners of a banner. They run on the network's thread. The set in place when LoadAd is
// called is the one that load's events use; later changes apply to the next load.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;  // the banner opened full-screen content
    std::function<void()> closed;  // that content closed
    std::function<void(const AdValue&)> paid;
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::weak_ptr<AdNetwork> network, std::string unitId, AdSize size, AdPosition position);

    BannerEvents events;  // caller's thread only

    void LoadAd(const AdRequest& request);
    void Show() { visible_.store(true); }
    void Hide() { visible_.store(false); }
    // The view stops drawing and answering; events of a load in flight are dropped.
    void Destroy() { destroyed_.store(true); }

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Any thread.
    bool isLoaded() const { return loaded_.load(); }
    bool isVisible() const { return visible_.load(); }
    bool isDestroyed() const { return destroyed_.load(); }
    // What the renderer draws: loaded, shown and not destroyed.
    bool isOnScreen() const { return isLoaded() && isVisible() && !isDestroyed(); }

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> visible_{true};  // a new banner shows itself when it loads
    std::atomic<bool> destroyed_{false};
};

}  // namespace rw::ads
