/*
 * Turns ad formats and content ratings into fixed words, and works out the size of a full-width
 * landscape banner.
 */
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

// Integer division comes first, then the clamp: 400 dp gives 66, 1280 gives 213 and so 90, 120
// gives 20 and so 32.
AdSize AdSize::LandscapeAnchoredAdaptive(int screenWidth) {
    assert(screenWidth >= 1 && "LandscapeAnchoredAdaptive: width must be at least 1 dp");
    // Landscape screens are short: a sixth of the width reads well and stays inside the bounds.
    return {screenWidth, std::clamp(screenWidth / 6, 32, 90)};
}

}  // namespace rw::ads
