/*
 * Shows the shop's pages one at a time and fills in the balances and weapon price lines. No tab
 * index is stored: showTab switches the panels and currentTab reads the answer back from whichever
 * one is active. Enabling the overlay refreshes both balances and weapon lines, while AddGems
 * refreshes the balances alone.
 */
#include "game/frontend/ShopScript.h"

#include <string>

#include "game/economy/Currencies.h"
#include "game/economy/WeaponUnlocks.h"
#include "game/frontend/MainMenuController.h"

namespace rw {

namespace {

void setText(const Handle<Text>& label, int value) {
    if (label) label->text = Currencies::ShortBalance(value);
}

}  // namespace

void ShopScript::OnEnable() {
    RefreshBalances();
    refreshGuns();
}

std::string ShopScript::PriceLine(const WeaponPrice& p) {
    std::string line;
    // Put together from words the catalogues hold, so the label itself is not translated again.
    auto add = [&line](int amount, const char* unit) {
        if (amount <= 0) return;
        if (!line.empty()) line += "  ";
        line += std::to_string(amount) + " " + Text::Translate(unit);
    };
    // A part of zero or less adds neither text nor separator: 5000 coins, 50 gems and 0 VC give
    // "5000 coins  50 gems".
    add(p.coins, "coins");
    add(p.gems, "gems");
    add(p.vc, "VC");
    return line.empty() ? Text::Translate("Free") : line;
}

void ShopScript::refreshGuns() {
    // Stops at the shorter list, so a label without a price is left as it is. The position doubles
    // as the weapon index.
    for (size_t i = 0; i < gunPriceTexts.size() && i < gunPrices.size(); ++i)
        if (gunPriceTexts[i])
            gunPriceTexts[i]->text = WeaponUnlocks::IsUnlocked(static_cast<int>(i)) ? Text::Translate("Unlocked")
                                                                                    : PriceLine(gunPrices[i]);
}

int ShopScript::currentTab() const {
    for (size_t i = 0; i < Panels.size(); ++i)
        if (Panels[i] && Panels[i]->activeSelf()) return static_cast<int>(i);
    return 0;
}

void ShopScript::selectedBtnclick(int index) {
    if (MainMenuController* m = MainMenuController::Instance.get()) m->BtnClickSound();
    showTab(index);
}

void ShopScript::showTab(int index) {
    for (const Handle<GameObject>& b : SelectedBtns)
        if (b && !b->children().empty()) b->children()[0]->SetActive(false);
    for (const Handle<GameObject>& p : Panels)
        if (p) p->SetActive(false);
    const auto i = static_cast<size_t>(index);
    // Everything is already off here, so a negative index leaves no tab showing; one past the end
    // does the same through the size checks below.
    if (index < 0) return;
    if (i < SelectedBtns.size() && SelectedBtns[i] && !SelectedBtns[i]->children().empty())
        SelectedBtns[i]->children()[0]->SetActive(true);
    if (i < Panels.size() && Panels[i]) Panels[i]->SetActive(true);
}

void ShopScript::AddGems(int amount) {
    Currencies::Add(Currency::Diamonds, amount);
    if (MainMenuController* m = MainMenuController::Instance.get()) m->UpdateCoinsAndText();
    RefreshBalances();
}

void ShopScript::RefreshBalances() {
    setText(CoinsText, Currencies::Balance(Currency::Coins));
    setText(DiamondText, Currencies::Balance(Currency::Diamonds));
    setText(VcPanel_Text, Currencies::Balance(Currency::VC));
}

}  // namespace rw
