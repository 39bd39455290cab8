// The shop overlay: the balances, the tabs (VC videos, guns), the video-target entries of the VC tab
// with their shared reward message, and the guns tab's price list.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/frontend/ShopScript.h"
#include "game/frontend/Vc_BtnScript.h"

namespace rw {
namespace {

using W = MenuWidgets;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCard{1400, 740};
constexpr float kPageTop = -300;  // the pages start below the tabs, from the card's top
// The pages end 600 below the card's top, which leaves 140 of its 740; the Close button, centred
// 80 above the bottom and 100 high, reaches up to 130 of that.
constexpr float kPageHeight = 300;

// The balance row under the title: a caption and a value for each currency.
Text* Balance(GameObject* card, const std::string& name, const std::string& caption, float x) {
    // x is where the caption's box ends and the value's begins: both are 180 wide, set 90 to
    // either side, so with BuildShop's step of 420 neighbouring balances stay 60 apart.
    W::Label(name + "Caption", card, caption, {0.5f, 1}, {x - 90, -165}, {180, 60}, 30)->color = W::kAccent;
    Text* value = W::Label(name, card, "0", {0.5f, 1}, {x + 90, -165}, {180, 60}, 40);
    value->alignment = Text::Alignment::MiddleLeft;
    return value;
}

// The index ties a tab together: it names the button, goes to selectedBtnclick, and is the
// button's place in SelectedBtns and its page's place in Panels.
Handle<GameObject> TabButton(GameObject* card, ShopScript* shop, int index, const std::string& caption, float x) {
    // The click holds a handle, not the raw pointer, so it does nothing once the shop is gone.
    Handle<ShopScript> h(shop);
    Button* b = W::MakeButton(
        "selectedBtnclick" + std::to_string(index), card, "", {0.5f, 1}, {x, -250}, {380, 80},
        [h, index] {
            if (ShopScript* s = h.get()) s->selectedBtnclick(index);
        },
        40);
    // Child 0: the highlight, a gold bar under the caption.
    W::Picture("Highlight", b->gameObject(), {0.5f, 0}, {0, 6}, {340, 10}, W::kAccent)->gameObject()->SetActive(false);
    // Made after the highlight, which has to stay child 0: BuildShop reaches it as children()[0].
    W::Label("Label", b->gameObject(), caption, kCentre, {0, 4}, {360, 80}, 40);
    return b->gameObject();
}

// Both pages take the same place, centred at -300 - 150 = -450 from the card's top, and start
// hidden so that only one shows.
GameObject* Page(GameObject* card, int index) {
    GameObject* page = W::Element("Panels" + std::to_string(index), card, {0.5f, 1}, {0, kPageTop - kPageHeight / 2},
                                  {kCard.x - 60, kPageHeight});
    page->SetActive(false);
    return page;
}

void VideoEntry(GameObject* page, const ShopVideoTarget& t, float x, GameObject* rewardPanel, Text* rewardText) {
    const std::string n = std::to_string(t.index);
    GameObject* g = W::Card("Vc_BtnScript" + n, page, {x, 0}, {400, 290}, {0.12f, 0.22f, 0.16f, 1});
    g->SetActive(false);  // the entry reads its fields when it first becomes active
    auto* e = g->AddComponent<Vc_BtnScript>();
    e->Current_Index = t.index;
    e->TotalVideoTarget = t.videos;
    e->AmountToReward = t.vc;
    W::Label("Goal", g, t.videos == 1 ? "Watch 1 video" : "Watch " + std::to_string(t.videos) + " videos", {0.5f, 1},
             {0, -45}, {380, 60}, 38);
    W::Label("Reward", g, "Get " + std::to_string(t.vc) + " VC", {0.5f, 1}, {0, -105}, {380, 60}, 44)->color =
        W::kAccent;
    e->VideoTargetText = W::Label("VideoTargetText" + n, g, "0/" + std::to_string(t.videos), {0.5f, 1}, {0, -160},
                                  {380, 50}, 36);
    // The filler, the Watch button and the claimed mark share one spot at the entry's foot; the
    // filler and the mark start hidden, which leaves Watch in view.
    GameObject* filler = W::Element("Filler" + n, g, {0.5f, 0}, {0, 60}, {340, 70});
    e->Filler_Slider = W::ProgressBar("Filler_Slider" + n, filler, kCentre, {0, 0}, {320, 34});
    filler->SetActive(false);
    e->Filler = filler;
    Handle<Vc_BtnScript> h(e);
    e->WatchVideoBtn = W::MakeButton(
                           "WatchVideo" + n, g, "Watch", {0.5f, 0}, {0, 60}, {260, 80},
                           [h] {
                               if (Vc_BtnScript* s = h.get()) s->WatchVideo();
                           },
                           40)
                           ->gameObject();
    GameObject* claimed =
        W::Picture("ClaimedImage" + n, g, {0.5f, 0}, {0, 60}, {300, 80}, {0.3f, 0.55f, 0.3f, 1})->gameObject();
    W::Label("Label", claimed, "CLAIMED", kCentre, {0, 0}, {280, 80}, 40);
    claimed->SetActive(false);
    e->ClaimedImage = claimed;
    e->RewardPanel = rewardPanel;
    e->RewardText = rewardText;
    // Has to stay last, once the fields above are set. The page is still hidden at this point;
    // BuildShop shows it after the entries are made.
    g->SetActive(true);
}

void GunsPage(GameObject* page, ShopScript* shop, const MenuBuild& b) {
    const int n = static_cast<int>(b.data.weaponNames.size());
    for (int i = 0; i < n; ++i) {
        const float x = i % 2 == 0 ? -335.0f : 335.0f;
        // Weapons fill the two columns row by row: i = 5 is odd, so it goes right, in row 5 / 2 =
        // 2, at 150 - 30 - 120 = 0. With rows 60 apart the page holds five of them, ten weapons.
        const float y = kPageHeight / 2 - 30 - 60.0f * static_cast<float>(i / 2);
        GameObject* row = W::Picture("Gun" + std::to_string(i), page, kCentre, {x, y}, {650, 58},
                                     {0.12f, 0.22f, 0.16f, 1})
                              ->gameObject();
        // The name over its prices, each the row's width: long names and prices of every language
        // keep their size.
        Text* name = W::Label("Name", row, b.data.weaponNames[i], {0, 0.5f}, {325, 13}, {620, 32}, 26);
        name->alignment = Text::Alignment::MiddleLeft;
        name->wrap = false;
        Text* price = W::Label("gunPriceTexts" + std::to_string(i), row, "", {0, 0.5f}, {325, -15}, {620, 28}, 22);
        price->alignment = Text::Alignment::MiddleLeft;
        price->localize = false;  // put together from translated words
        price->wrap = false;
        price->color = W::kAccent;
        shop->gunPriceTexts.push_back(price);
    }
    // The rows and their texts follow weaponNames, while the prices come from economy.weapons, so
    // a weapon needs the same index in both.
    shop->gunPrices = b.data.economy.weapons;
}

}  // namespace

void BuildShop(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("ShopPenel", canvas, "SHOP", kCard, &panel);
    b.menu->ShopPenel = panel;
    // Added before the tabs and the guns page, which need the script for their clicks and price
    // texts.
    auto* shop = panel->AddComponent<ShopScript>();
    shop->CoinsText = Balance(card, "ShopCoinsText", "Coins", -420);
    shop->DiamondText = Balance(card, "ShopDiamondText", "Gems", 0);
    shop->VcPanel_Text = Balance(card, "ShopVcText", "VC", 420);

    shop->SelectedBtns = {TabButton(card, shop, 0, "VC VIDEOS", -210), TabButton(card, shop, 1, "GUNS", 210)};
    GameObject* vc = Page(card, 0);
    GameObject* guns = Page(card, 1);
    shop->Panels = {vc, guns};

    // One message for every entry; made after the pages, so it draws over them.
    GameObject* reward = W::Card("RewardPanel", card, {0, -40}, {800, 300}, {0.1f, 0.3f, 0.18f, 1});
    Text* rewardText = W::Label("RewardText", reward, "", kCentre, {0, 50}, {760, 100}, 56);
    rewardText->color = W::kAccent;
    Handle<GameObject> rewardHandle(reward);
    // OK only hides the message, so the one panel can serve the next reward.
    W::MakeButton(
        "RewardPanelOk", reward, "OK", {0.5f, 0}, {0, 70}, {240, 90},
        [rewardHandle] {
            if (rewardHandle) rewardHandle->SetActive(false);
        },
        40);
    reward->SetActive(false);

    const auto& targets = b.data.economy.shopVideoTargets;
    const float step = 440;
    // Centres the row: three targets start at -440 * 2 / 2 = -440 and stand at -440, 0 and 440,
    // taking 1280 of the page's 1340. With no targets the unsigned size() - 1 wraps, but the loop
    // does not run and the value goes unused.
    const float first = -step * static_cast<float>(targets.size() - 1) / 2;
    for (size_t i = 0; i < targets.size(); ++i)
        VideoEntry(vc, targets[i], first + step * static_cast<float>(i), reward, rewardText);
    GunsPage(guns, shop, b);
    // The opening state is set by hand: the page and the highlight of tab 0 go on together, and
    // those of tab 1 stay off as they were built.
    vc->SetActive(true);
    shop->SelectedBtns[0]->children()[0]->SetActive(true);

    W::MakeButton("Back_BtnClick", card, "Close", {0.5f, 0}, {0, 80}, {300, 100},
                  b.On(&MainMenuController::Back_BtnClick), 44);
}

}  // namespace rw
