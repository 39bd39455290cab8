#pragma once
// One entry of the achievements list: its bar and count, its reward, and a claim button that becomes
// clickable at the target. A claim pays once and marks the entry claimed for good. Main thread.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyTuning.h"

namespace rw {

class AchievementBtn_Script : public Component {
    RW_COMPONENT(AchievementBtn_Script)

public:
    Achievements achievementType = Achievements::SecondDayReward;
    Handle<Text> CounterText;  // optional
    Handle<Text> RewardText;
    Handle<Slider> slider;    // maximum = totalTarget
    int totalTarget = 1;      // the count that earns it, >= 1
    int RewardedAmount = 0;   // coins or diamonds paid on the claim, >= 0
    Handle<Button> ClaimBtn;  // the scene leaves it unclickable
    bool isCoins = true;      // else diamonds
    int currentCounter = 0;   // the stored count toward the target, >= 0
    Handle<GameObject> claimedImage;

    void Awake() override;
    void OnEnable() override;

    void SetUp();
    void ClaimBtnClick();

private:
    AchievementReward entry() const { return {achievementType, totalTarget, RewardedAmount, isCoins}; }
};

}  // namespace rw
