// Where the menu shows the house ads: an icon ad beside the play button, the banner-like ad in the
// mode screen's free lower left corner, and the network's rectangle while the loading screen is up
// (the one screen with room for it).
#include "content/menu/MenuBuild.h"
#include "content/services/HouseAdPanel.h"

namespace rw {

void BuildMenuHouseAds(const MenuBuild& b) {
    if (b.data.houseAds.empty()) return;
    MainMenuController& m = *b.menu;
    if (m.MainMenuPanel) HouseAdPanel::BuildIcon(m.MainMenuPanel.get(), b.data.houseAds, {1, 0.5f}, {-150, -40});
    if (m.ModeSelection) HouseAdPanel::BuildBanner(m.ModeSelection.get(), b.data.houseAds, {0, 0}, {340, 95});
    if (m.LoadingScreen) HouseAdPanel::BuildRectanglePanel(m.LoadingScreen.get(), {0, 0}, {405, 715});
}

}  // namespace rw
