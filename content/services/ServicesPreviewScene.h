#pragma once
// "ServicesPreview": the online services' panels on a plain backdrop, where a developer looks at
// them before a scene places them: the house ads (banner, icons, rectangle panel) and the
// connectivity gate, opened at once while the device is offline, and a button that shows an
// interstitial behind its cover ("ShowAdmobInterstitial") and the consent form's "Ad choices"; passing the gate loads the
// gameplay scene, as the menu's next step would.
#include <string>

namespace rw {

class ServicesPreviewScene {
public:
    static constexpr const char* kName = "ServicesPreview";
    // Reads data/ads/house_ads.json (bad data throws rw::DataError) and registers the builder.
    static void Register();
};

}  // namespace rw
