#pragma once
// The house ads as a scene places them: the apps advertised (data/ads/house_ads.json), a banner-like
// placement with the app's icon and name ("CustomBanner"), an icon placement with an install button
// ("IconAd", "InstallNowBtn"), and the panel that keeps the network's rectangle on screen. Icons are
// drawn by the program (AdIconArt); a click opens the app's store page through Application::OpenURL.
#include <string>
#include <vector>

#include "game/services/CustomBannerScript.h"
#include "game/services/IconAdScrpt.h"

namespace rw {

class HouseAdPanel {
public:
    struct App {
        std::string sprite;  // "adicon_<app>"
        std::string name;
        std::string link;  // an address Application::OpenURL accepts
    };

    // Throws rw::DataError naming file, line and field: at least one app, every field present, a
    // sprite AdIconArt draws, a link the opener accepts.
    static std::vector<App> Load(const std::string& path);

    static CustomBannerScript* BuildBanner(GameObject* parent, const std::vector<App>& apps, Vector2 anchor,
                                           Vector2 position);
    static IconAdScrpt* BuildIcon(GameObject* parent, const std::vector<App>& apps, Vector2 anchor, Vector2 position);
    // A framed panel with a heading that reserves the network's rectangle while it is shown.
    static GameObject* BuildRectanglePanel(GameObject* parent, Vector2 anchor, Vector2 position);
};

}  // namespace rw
