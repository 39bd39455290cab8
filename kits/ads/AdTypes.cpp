#include "kits/ads/AdTypes.h"

#include <algorithm>
#include <cassert>

namespace rw::ads {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
        case AdFormat::AppOpen: return "app open";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // about an enumerator left out.
    return "?";
}

const char* RatingName(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::Unspecified: return "unspecified";
        case MaxAdContentRating::G: return "G";
        case MaxAdContentRating::PG: return "PG";
        case MaxAdContentRating::T: return "T";
        case MaxAdContentRating::MA: return "MA";
    }
    return "?";
}

AdSize AdSize::LandscapeAnchoredAdaptive(int screenWidth, int screenHeight) {
    assert(screenWidth >= 1 && "LandscapeAnchoredAdaptive: width must be at least 1 dp");
    // The standard banner sizes, the largest that the screen's width holds: the leaderboard, the
    // full banner, else the phone banner (clipped on a screen narrower than it).
    const int tallest = screenHeight * 15 / 100;
    if (screenWidth >= 728 && tallest >= 90) return {728, 90};
    if (screenWidth >= 468 && tallest >= 60) return {468, 60};
    return {320, 50};
}

}  // namespace rw::ads
