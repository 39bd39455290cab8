#pragma once
// Plain values that pass between the game and the ad network: sizes, positions, requests, errors,
// paid values, rewards, adapter states, content ratings, and the full-screen layer the renderer
// draws. Sizes are in density-independent pixels.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rw::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* FormatName(AdFormat format);  // "banner", "interstitial", ...

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 0;   // dp, > 0
    int height = 0;  // dp, > 0
    constexpr bool operator==(const AdSize&) const = default;
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    // The banner for a landscape screen `screenWidth` x `screenHeight` dp (>= 1): the largest
    // standard size, 728 x 90 or 468 x 60, that fits its width and takes at most 15% of its
    // height, else the phone banner, 320 x 50.
    static AdSize LandscapeAnchoredAdaptive(int screenWidth, int screenHeight = 720);
};

// Highest content rating an ad may carry; G is the strictest.
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
const char* RatingName(MaxAdContentRating rating);

struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

// One ad request. Every load takes a fresh one.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};
// The extra that asks for non-personalised ads ("1"): the user declined personalised ones.
inline constexpr const char* kNonPersonalizedExtra = "npa";

struct AdError {
    std::string message;
};

// A paid event: `valueMicros` in millionths of one unit of `currencyCode` (ISO 4217).
struct AdValue {
    std::string currencyCode;
    int64_t valueMicros = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AdapterState { NotReady = 0, Ready = 1 };
struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;  // adapter name -> status

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// What the renderer draws over everything while a full-screen ad is on screen. A copy, taken
// under the network's lock; `secondsLeft` is real time.
struct FullScreenLayer {
    bool visible = false;
    AdFormat format = AdFormat::Interstitial;
    std::string title;
    std::string unitId;
    double secondsLeft = 0;    // countdown shown in a corner, >= 0
    double showSeconds = 0;    // the countdown's whole length, >= 0
    bool closeButton = false;  // the close button is up (the countdown has ended)
    // A rewarded format plays a video of the game's own scene; the others show a card.
    bool playsVideo() const {
        return visible && (format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial);
    }
};

// The published test units the network accepts in test mode.
namespace testunits {
inline constexpr const char* kBanner = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kInterstitial = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* kAppOpen = "ca-app-pub-3940256099942544/3419835294";
}  // namespace testunits

}  // namespace rw::ads
