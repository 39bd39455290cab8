#pragma once
// The shop overlay's tabs: one highlighted tab button (its child 0 is the highlight) and its page.
// Main thread.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFocus.h"
#include "game/economy/EconomyTuning.h"

namespace rw {

class ShopScript : public Component, public UiTabs {
    RW_COMPONENT(ShopScript)

public:
    // The tabs in the order the scene lays them out.
    enum class Tab : int { VC = 0, Guns = 1 };

    std::vector<Handle<GameObject>> SelectedBtns;  // child 0 of each is its highlight
    std::vector<Handle<GameObject>> Panels;        // same order as SelectedBtns
    // The balances on the shop's own card; the header's labels sit under the overlay.
    Handle<Text> CoinsText, DiamondText, VcPanel_Text;
    // The guns tab: each weapon's price line, "Unlocked" once it is the player's.
    std::vector<WeaponPrice> gunPrices;  // by weapon index
    std::vector<Handle<Text>> gunPriceTexts;

    // "5000 coins  50 gems  5 VC"; "Free" for a price of nothing. (The weapon screen offers the videos.)
    static std::string PriceLine(const WeaponPrice& price);

    void OnEnable() override;

    void selectedBtnclick(int index);
    // The shoulder buttons' way through the tabs: the tab whose page shows.
    int tabCount() const override { return static_cast<int>(SelectedBtns.size()); }
    int currentTab() const override;
    void SelectTab(int tab) override { selectedBtnclick(tab); }
    // No code calls it; a scene control may.
    void AddGems(int amount);
    void RefreshBalances();

    // Shows one tab without the click sound (the weapon screen opens the shop on Guns).
    void ShowTab(Tab tab) { showTab(static_cast<int>(tab)); }

private:
    void showTab(int index);
    void refreshGuns();
};

}  // namespace rw
