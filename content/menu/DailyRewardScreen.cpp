// The reward calendar overlay: seven day tiles, the next reward's text, the countdown, the claim and
// close buttons, and the run's calendar object that the overlay's controller reads.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"
#include "game/economy/DailyRewardsInterface.h"
#include "game/util/Pulse.h"

namespace rw {
namespace {

using W = MenuWidgets;
using Sel = MainMenuController;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCard{1400, 740};
constexpr Vector2 kTile{180, 210};

GameObject* Tile(GameObject* card, DailyRewardsInterface* calendar, int day, const DailyPrize& prize) {
    const std::string n = std::to_string(day);
    const float x = (static_cast<float>(day) - 4) * 192;
    GameObject* g =
        W::Picture("DailyRewardUI" + n, card, {0.5f, 1}, {x, -250}, kTile, {0.12f, 0.22f, 0.16f, 1})->gameObject();
    auto* tile = g->AddComponent<DailyRewardUI>();
    tile->day = day;
    tile->reward = prize.coins > 0 ? prize.coins : prize.diamonds;
    Image* shine = W::Picture("Shine", g, kCentre, {0, 10}, {90, 90}, {1, 0.85f, 0.3f, 0.9f}, "star");
    shine->gameObject()->SetActive(false);
    auto* pulse = shine->gameObject()->AddComponent<Pulse>();
    pulse->SetEnabled(false);
    tile->Shine = shine->gameObject();
    tile->availableEffect = Handle<Component>(pulse);
    W::Label("Day", g, "Day " + n, {0.5f, 1}, {0, -30}, {170, 50}, 34);
    Text* what = W::Label("Reward", g, prize.description, {0.5f, 0}, {0, 42}, {170, 70}, 26);
    what->color = W::kAccent;
    GameObject* active =
        W::Picture("ActiveSprite", g, kCentre, {0, 0}, kTile, {0.95f, 0.72f, 0.2f, 0.22f})->gameObject();
    active->SetActive(false);
    tile->ActiveSprite = active;
    GameObject* claimed =
        W::Picture("claimedSprit", g, kCentre, {0, 0}, kTile, {0.02f, 0.05f, 0.03f, 0.7f})->gameObject();
    W::Label("Label", claimed, "CLAIMED", kCentre, {0, 0}, {170, 60}, 26)->color = {0.6f, 0.9f, 0.6f, 1};
    claimed->SetActive(false);
    tile->claimedSprit = claimed;
    // The whole tile is the claim button while its day is the claimable one.
    Handle<DailyRewardsInterface> h(calendar);
    Button* claim = W::MakeButton("Claimbtn" + n, g, "", kCentre, {0, 0}, kTile, [h] {
        if (DailyRewardsInterface* c = h.get()) c->OnClaimClick();
    });
    claim->gameObject()->GetComponent<Image>()->color = {0, 0, 0, 0};
    claim->interactable = false;
    tile->Claimbtn = claim;
    return g;
}

}  // namespace

void BuildDailyReward(const MenuBuild& b, GameObject* canvas) {
    // The calendar lives for the run: a menu loaded again finds it and this copy removes itself.
    auto* daily = GameObject::Create("DailyRewards")->AddComponent<DailyRewards>();
    for (const DailyPrize& p : b.data.economy.dailyRewards) daily->rewards.push_back(p.description);
    // Through the menu's reward operations: the sound, the balance and every label showing it.
    DailyRewardsInterface::payPrize = [](const DailyPrize& prize) {
        MainMenuController* m = MainMenuController::Instance.get();
        if (!m) return false;
        if (prize.coins > 0) m->rewarCoins(prize.coins);
        if (prize.diamonds > 0) m->rewarDiamonds(prize.diamonds);
        return true;
    };

    GameObject* panel = nullptr;
    GameObject* card = W::Modal("DailyReward", canvas, "DAILY REWARD", kCard, &panel);
    card->SetName("dailyRewardsPanel");
    b.menu->DailyReward = panel;
    auto* calendar = panel->AddComponent<DailyRewardsInterface>();
    calendar->dailyRewardsPanel = card;
    calendar->prizes = b.data.economy.dailyRewards;
    for (int day = 1; day <= static_cast<int>(b.data.economy.dailyRewards.size()); ++day)
        calendar->dailyRewardTiles.push_back(Tile(card, calendar, day, b.data.economy.dailyRewards[day - 1]));

    Image* picture = W::Picture("RewardIMage", card, kCentre, {-520, -70}, {140, 140}, {1, 1, 1, 1}, "gift");
    calendar->RewardIMage = picture;
    calendar->RewardSprites = {"gift", "star"};
    Text* congrats = W::Label("CogratsText", card, "CONGRATULATIONS!", kCentre, {60, 0}, {900, 70}, 50);
    congrats->color = W::kAccent;
    congrats->gameObject()->SetActive(false);
    calendar->CogratsText = congrats->gameObject();
    calendar->CoinsText = W::Label("dailyCoinsText", card, "", kCentre, {60, -65}, {900, 70}, 46);
    GameObject* due = W::Picture("TimeDue", card, kCentre, {60, -145}, {900, 64}, {0, 0, 0, 0.4f})->gameObject();
    calendar->txtTimeDue = W::Label("txtTimeDue", due, "", kCentre, {0, 0}, {880, 64}, 36);
    calendar->txtTimeDue->wrap = false;
    due->SetActive(false);

    Handle<DailyRewardsInterface> h(calendar);
    calendar->ClaimButton = W::MakeButton(
        "OnClaimClick", card, "Claim", {0.5f, 0}, {-200, 80}, {300, 100},
        [h] {
            if (DailyRewardsInterface* c = h.get()) c->OnClaimClick();
        },
        44);
    calendar->ClaimButton->isDefault = true;
    // The controller leaves the header as it is when the calendar closes; the scene puts exit back on
    // the main menu, where back does nothing.
    Handle<MainMenuController> menu = b.handle;
    W::MakeButton(
        "daily_rewardBackbtn", card, "Close", {0.5f, 0}, {200, 80}, {300, 100},
        [menu] {
            if (MainMenuController* m = menu.get()) {
                m->daily_rewardBackbtn();
                m->exitBtnShow(m->CurrentState == MainMangerState::MainMenu);
            }
        },
        44);
}

}  // namespace rw
