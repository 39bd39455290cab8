#pragma once
// The reward calendar panel: the day tiles, the next reward's text, the countdown, the claim and the
// ten seconds of celebration after it. Pays the day's prize when the calendar reports a claim.
// Lives with the menu scene; the calendar logic (DailyRewards) lives for the run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/visual/ParticleSystem.h"
#include "game/economy/EconomyTuning.h"

namespace rw {

class DailyRewardsInterface : public Component {
    RW_COMPONENT(DailyRewardsInterface)

public:
    static constexpr float AfterClaimSeconds = 10;
    static constexpr float PanelAgainSeconds = 4;

    std::vector<Handle<GameObject>> dailyRewardTiles;  // each with a DailyRewardUI
    Handle<GameObject> dailyRewardsPanel, doubleRewardBtn, panelReward;
    Handle<Text> CoinsText, txtReward;
    Handle<GameObject> CogratsText;
    Handle<Image> RewardIMage;
    std::vector<std::string> RewardSprites;  // [0] resting, [1] after a claim
    Handle<Text> txtTimeDue;                 // its parent shows only while counting down
    Handle<ParticleSystem> Particles;
    Handle<Button> ClaimButton;  // the panel's claim button: clickable only while a day is claimable
    bool OnclaimBool = false;
    // What each day pays (data/economy.json), day 1 first.
    std::vector<DailyPrize> prizes;

    // Installed by the menu: pays through its reward operation (sound and labels), true when it did.
    // Unset, or false (no menu), the prize goes straight to the stored balances.
    static inline std::function<bool(const DailyPrize&)> payPrize;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnClaimClick();
    void OnCloseRewardsClick();
    void UpdateUI();
    void showDailyRewardsPanel();
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();
    void DoubleRewardOnClick() {}
    void OnPrizeAlreadyClaimed(int) {}
    void OnClaimPrize(int day);

    // "You are Rewarded by 500 coins" / "You are Rewarded by 10 Gems".
    static std::string RewardMessage(const DailyPrize& prize);

private:
    Routine afterClaim(float seconds);
    Routine showPanelLater(float seconds);
    int claimListener_ = 0, alreadyListener_ = 0;
    bool panelLaterPending_ = false;
    bool dueSeen_ = false;    // the countdown's end has been acted on
    int dueSeenChanges_ = 0;  // the claimable day then
};

}  // namespace rw
