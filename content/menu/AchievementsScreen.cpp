// The achievements overlay: the balances, the list of entries in two columns (title, bar, count,
// reward, claim button or claimed mark) and the reward message of a claim.
#include <string>

#include "content/menu/MenuBuild.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Ui.h"
#include "game/frontend/AchievementBtn_Script.h"
#include "game/frontend/AchievementScript.h"

namespace rw {
namespace {

using W = MenuWidgets;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCard{1400, 740};
// Rows are narrower than half the card so that two fit side by side.
constexpr Vector2 kRow{660, 78};

// Builds one row while it is switched off, fills in the script's fields and widgets, and activates
// it as the last step. Anything the script needs on waking has to be set before that final call.
void Entry(GameObject* list, const AchievementReward& a, const std::string& titleText, int i) {
    const std::string name(AchievementName(a.achievement));
    // Even indices go left and odd ones right, and the integer division gives both of a pair the
    // same row. Index 3 lands at x 340, y 190 - 84 = 106. The 84 step leaves a gap of 6 between
    // rows 78 high, and the 340 offset leaves 20 between columns 660 wide.
    const float x = i % 2 == 0 ? -340.0f : 340.0f;
    const float y = 190 - 84.0f * static_cast<float>(i / 2);
    GameObject* g = W::Picture(name, list, kCentre, {x, y}, kRow, {0.12f, 0.22f, 0.16f, 1})->gameObject();
    g->SetActive(false);  // the entry reads its fields when it first becomes active
    auto* e = g->AddComponent<AchievementBtn_Script>();
    e->achievementType = a.achievement;
    e->totalTarget = a.target;
    e->RewardedAmount = a.amount;
    e->isCoins = a.isCoins;
    Text* title = W::Label("Title", g, titleText, {0, 0.5f}, {205, 16}, {390, 40}, 24);
    title->alignment = Text::Alignment::MiddleLeft;
    e->slider = W::ProgressBar("slider" + name, g, {0, 0.5f}, {150, -20}, {280, 18});
    e->CounterText = W::Label("CounterText" + name, g, "", {0, 0.5f}, {340, -20}, {100, 34}, 26);
    e->RewardText = W::Label("RewardText" + name, g, "", {1, 0.5f}, {-215, 12}, {110, 40}, 32);
    e->RewardText->color = W::kAccent;
    W::Label("Currency", g, a.isCoins ? "coins" : "gems", {1, 0.5f}, {-215, -20}, {120, 30}, 20);
    // The button's callback keeps a handle instead of the raw pointer, and looks it up at each
    // click, so a click after the script is gone does nothing.
    Handle<AchievementBtn_Script> h(e);
    Button* claim = W::MakeButton(
        "ClaimBtnClick" + name, g, "Claim", {1, 0.5f}, {-80, 0}, {140, 62},
        [h] {
            if (AchievementBtn_Script* s = h.get()) s->ClaimBtnClick();
        },
        26);
    claim->interactable = false;  // until the counter reaches the target
    // Gold, so that a claimable entry stands out from the dimmed ones.
    claim->gameObject()->GetComponent<Image>()->color = W::kAccent;
    // The label changes to the dark card colour to stay readable on gold. It is found by name, so
    // this relies on MakeButton calling its text child "Label".
    claim->gameObject()->transform().Find("Label")->gameObject()->GetComponent<Text>()->color = W::kCard;
    e->ClaimBtn = claim;
    // Sits at the same place as the claim button and is slightly wider, 150 against 140, so it
    // takes over that spot once shown. It starts hidden.
    GameObject* claimed =
        W::Picture("claimedImage" + name, g, {1, 0.5f}, {-80, 0}, {150, 62}, {0.3f, 0.55f, 0.3f, 1})->gameObject();
    W::Label("Label", claimed, "CLAIMED", kCentre, {0, 0}, {140, 62}, 22);
    claimed->SetActive(false);
    e->claimedImage = claimed;
    g->SetActive(true);
}

}  // namespace

// Builds the whole overlay and wires it to two owners: the menu controller gets the panel, while
// the AchievementScript on that panel gets the balance texts and the reward message.
void BuildAchievements(const MenuBuild& b, GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* card = W::Modal("AchievementPanel", canvas, "TROPHIES", kCard, &panel);
    b.menu->AchievementPanel = panel;
    auto* script = panel->AddComponent<AchievementScript>();
    // One pass per balance: -1 puts the coins 560 left of the centre, 1 puts the gems 560 right of
    // it. The same flag picks the names, the caption and the script field, so the three cannot get
    // out of step.
    for (int side : {-1, 1}) {
        const bool coins = side < 0;
        W::Label(coins ? "AchievementCoinsCaption" : "AchievementGemsCaption", card, coins ? "Coins" : "Gems",
                 {0.5f, 1}, {side * 560.0f, -60}, {200, 50}, 30)
            ->color = W::kAccent;
        Text* value = W::Label(coins ? "AchievementCoinsText" : "AchievementDiamondText", card, "0", {0.5f, 1},
                               {side * 560.0f, -105}, {200, 50}, 36);
        (coins ? script->CoinsText : script->DiamondText) = value;
    }
    GameObject* list = W::Element("AchievementList", card, kCentre, {0, -10}, {kCard.x - 40, 440});
    // Rewards and titles are parallel lists matched by index, so there must be a title for each
    // reward.
    for (size_t i = 0; i < b.data.economy.achievements.size(); ++i)
        Entry(list, b.data.economy.achievements[i], b.data.economy.achievementTitles[i], static_cast<int>(i));

    GameObject* reward = W::Card("RewardPanel", card, {0, 0}, {800, 300}, {0.1f, 0.3f, 0.18f, 1});
    W::PopInOut(reward);
    script->rewardText = W::Label("rewardText", reward, "", kCentre, {0, 50}, {760, 100}, 56);
    script->rewardText->color = W::kAccent;
    // As with the claim buttons, the OK callback holds a handle and checks it before hiding the
    // message.
    Handle<GameObject> rewardHandle(reward);
    W::MakeButton(
        "AchievementRewardOk", reward, "OK", {0.5f, 0}, {0, 70}, {240, 90},
        [rewardHandle] {
            if (rewardHandle) rewardHandle->SetActive(false);
        },
        40);
    // The message starts hidden, and its OK button only hides it again. The script gets the panel
    // and its text for showing a reward.
    reward->SetActive(false);
    script->RewardPanel = reward;

    W::MakeButton("AchievementBack_BtnClick", card, "Close", {0.5f, 0}, {0, 80}, {300, 100},
                  b.On(&MainMenuController::AchievementBack_BtnClick), 44);
}

}  // namespace rw
