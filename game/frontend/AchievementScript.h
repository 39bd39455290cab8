#pragma once
// The achievements overlay: completes the unlock achievements when it opens and shows the reward
// message of a claim. Main thread.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace rw {

class AchievementScript : public Component {
    RW_COMPONENT(AchievementScript)

public:
    Handle<GameObject> RewardPanel;
    Handle<Text> rewardText;
    // The balances on the panel's own card.
    Handle<Text> CoinsText, DiamondText;

    void OnEnable() override;

    void ShowRewardPanel(const std::string& text);
    void RefreshBalances();
};

}  // namespace rw
