#pragma once
// The local network's fill: what it answers per format, read from a JSON file (data/ads/fill.json).
// Internal to the ad kit; the game only names the file.
#include <optional>
#include <string>
#include <vector>

#include "kits/ads/AdTypes.h"

namespace rw::ads {

struct FormatFill {
    bool fill = false;               // an ad comes back (false: the load returns no ad)
    double loadDelaySeconds = 0.0;   // real seconds before the load answers
    std::string error;               // non-empty: the load fails with this message
    std::string showError;           // non-empty: showing fails with this message
    double showSeconds = 5.0;        // real seconds of the countdown on screen
    double closeDelaySeconds = 1.0;  // real seconds the simulated user takes to close after it
    bool closesEarly = false;        // rewarded: the user closes at half the countdown, no reward
    bool rewardAfterClose = false;   // rewarded: the reward is reported just after the close, as
                                     // some networks do
    std::string title = "Reedwater Ads";
    std::optional<AdValue> paid;  // a paid event on impression
};

struct ConsentFill {
    bool required = false;      // the user must answer the consent form
    bool canRequestAds = true;  // after the update (and the form, when required)
    std::string updateError;    // non-empty: updating the consent information fails
    std::string formError;      // non-empty: the form fails
    double delaySeconds = 0.0;
};

struct AdFill {
    bool testMode = true;  // published test units are accepted
    double initDelaySeconds = 0.0;
    std::vector<std::pair<std::string, AdapterState>> adapters;
    FormatFill banner, interstitial, rewarded, rewardedInterstitial, appOpen;
    ConsentFill consent;

    const FormatFill& For(AdFormat format) const;

    // Throws rw::DataError naming file, line and field.
    static AdFill Load(const std::string& path);
    static AdFill Parse(const std::string& text, const std::string& fileName);
};

}  // namespace rw::ads
