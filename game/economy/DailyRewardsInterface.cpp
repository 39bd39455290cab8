/*
 * Shows the state of the run's calendar on the menu panel and pays its prizes. Start has the
 * calendar check itself, subscribes to its events and draws the tiles; Update runs the countdown
 * and asks for a new check when it ends. A press goes through OnClaimClick to the calendar's
 * ClaimPrize, which calls back into OnClaimPrize for the payment, and UpdateUI then redraws from
 * the calendar's fields.
 */
#include "game/economy/DailyRewardsInterface.h"

#include "engine/core/Transform.h"
#include "game/economy/Currencies.h"
#include "game/economy/DailyRewardUI.h"
#include "game/economy/DailyRewards.h"

namespace rw {

namespace {

void show(const Handle<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

GameObject* parentOf(const Handle<Text>& label) {
    if (!label) return nullptr;
    Transform* p = label->gameObject()->transform().parent();
    return p ? p->gameObject() : nullptr;
}

}  // namespace

// Coins win when both amounts are set; with neither the text reads 0 Gems.
std::string DailyRewardsInterface::RewardMessage(const DailyPrize& prize) {
    return prize.coins > 0 ? "You are Rewarded by " + std::to_string(prize.coins) + " coins"
                           : "You are Rewarded by " + std::to_string(prize.diamonds) + " Gems";
}

void DailyRewardsInterface::Start() {
    DailyRewards* d = DailyRewards::instance();
    if (!d) return;
    d->CheckRewards();
    // Captures a handle rather than `this`, because the calendar outlives the panel and must not
    // call into a destroyed one.
    claimListener_ = d->onClaimPrize.AddListener([h = Handle<DailyRewardsInterface>(this)](int day) {
        if (h) h->OnClaimPrize(day);
    });
    alreadyListener_ = d->onPrizeAlreadyClaimed.AddListener([h = Handle<DailyRewardsInterface>(this)](int day) {
        if (h) h->OnPrizeAlreadyClaimed(day);
    });
    UpdateUI();
}

void DailyRewardsInterface::OnDestroy() {
    if (DailyRewards* d = DailyRewards::instance()) {
        d->onClaimPrize.RemoveListener(claimListener_);
        d->onPrizeAlreadyClaimed.RemoveListener(alreadyListener_);
    }
}

void DailyRewardsInterface::Update() {
    DailyRewards* d = DailyRewards::instance();
    // Without the label nothing below runs, so the check at the end of the wait does not happen
    // here either.
    if (!d || !txtTimeDue) return;
    GameObject* holder = parentOf(txtTimeDue);
    if (d->TimeUntilNextReward().count() > 0) {
        dueSeen_ = false;
        if (holder) holder->SetActive(true);
        txtTimeDue->text = d->TimeDueText();
        return;
    }
    if (holder) holder->SetActive(false);
    txtTimeDue->text = "00:00:00";
    // Once when the wait runs out, not every frame: each check also reports the day reached.
    if (dueSeen_ && dueSeenChanges_ == d->availableReward) return;
    // The wait reaching 0 leaves availableReward at 0 until this check, so without it the claim
    // button would stay dim.
    d->CheckRewards();
    dueSeen_ = true;
    dueSeenChanges_ = d->availableReward;
    UpdateUI();
}

void DailyRewardsInterface::UpdateUI() {
    DailyRewards* d = DailyRewards::instance();
    if (!d) return;
    // Lit only when a press would pay: with nothing to claim it dims and refuses.
    if (ClaimButton) ClaimButton->interactable = d->availableReward > 0;
    for (size_t i = 0; i < dailyRewardTiles.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        DailyRewardUI* tile = dailyRewardTiles[i] ? dailyRewardTiles[i]->GetComponent<DailyRewardUI>() : nullptr;
        if (tile) {
            tile->day = day;
            tile->isAvailable = day == d->availableReward;
            tile->isClaimed = day <= d->lastReward;
        }
        if (day == d->availableReward) {
            // UpdateUI can run many times while a day is open; the flag keeps a single delayed
            // reopening waiting at a time.
            if (!panelLaterPending_) StartRoutine(showPanelLater(PanelAgainSeconds));
            show(dailyRewardsPanel, true);
        }
        // The index equal to lastReward is the next day's tile: after day 2 it is index 2, which
        // is day 3. While OnclaimBool is set the message about the paid prize stays.
        if (static_cast<int>(i) == d->lastReward && !OnclaimBool && CoinsText && i < d->rewards.size())
            CoinsText->text = d->rewards[i];
        if (tile) tile->Refresh();
    }
}

void DailyRewardsInterface::showDailyRewardsPanel() { show(dailyRewardsPanel, true); }

void DailyRewardsInterface::OnClaimClick() {
    DailyRewards* d = DailyRewards::instance();
    if (!d || d->availableReward == 0) return;
    // Pays through OnClaimPrize and ends with a check that brings availableReward to 0, so
    // UpdateUI dims the button and a second press returns above.
    d->ClaimPrize(d->availableReward);
    StartRoutine(afterClaim(AfterClaimSeconds));
    UpdateUI();
}

// Runs inside ClaimPrize's transaction, so the payment is kept together with the record of the
// claim. A day past the end of `prizes` pays nothing, while the celebration below still plays.
void DailyRewardsInterface::OnClaimPrize(int day) {
    if (day >= 1 && static_cast<size_t>(day) <= prizes.size()) {
        const DailyPrize& prize = prizes[static_cast<size_t>(day) - 1];
        if (!payPrize || !payPrize(prize)) {
            if (prize.coins > 0) Currencies::Add(Currency::Coins, prize.coins);
            if (prize.diamonds > 0) Currencies::Add(Currency::Diamonds, prize.diamonds);
        }
        if (CoinsText) CoinsText->text = RewardMessage(prize);
    }
    if (day >= 1 && static_cast<size_t>(day) <= dailyRewardTiles.size() && dailyRewardTiles[day - 1])
        if (auto* tile = dailyRewardTiles[day - 1]->GetComponent<DailyRewardUI>()) tile->Refresh();
    show(CogratsText, true);
    if (Particles) Particles->Play();
    if (RewardIMage && RewardSprites.size() > 1) RewardIMage->sprite = RewardSprites[1];
}

Routine DailyRewardsInterface::afterClaim(float seconds) {
    OnclaimBool = true;
    co_await WaitForSeconds(seconds);
    OnclaimBool = false;
    show(CogratsText, false);
    if (RewardIMage && !RewardSprites.empty()) RewardIMage->sprite = RewardSprites[0];
    if (Particles) Particles->Stop();
    // Comes after OnclaimBool is cleared, so that the next day's description can replace the prize
    // message.
    UpdateUI();
}

Routine DailyRewardsInterface::showPanelLater(float seconds) {
    panelLaterPending_ = true;
    co_await WaitForSeconds(seconds);
    panelLaterPending_ = false;
    showDailyRewardsPanel();
}

void DailyRewardsInterface::OnCloseRewardsClick() { show(panelReward, false); }

void DailyRewardsInterface::OnResetClick() {
    DailyRewards* d = DailyRewards::instance();
    if (!d) return;
    d->Reset();
    d->lastRewardTime = DateTime::MinValue();
    // With the stored moment gone, this check offers day 1 at once.
    d->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
    DailyRewards* d = DailyRewards::instance();
    if (!d) return;
    // Only `timer` moves, so the shift lasts until the device clock is read again.
    d->timer = d->timer + HoursTicks(24);
    d->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    DailyRewards* d = DailyRewards::instance();
    if (!d) return;
    d->timer = d->timer + HoursTicks(1);
    d->CheckRewards();
    UpdateUI();
}

}  // namespace rw
