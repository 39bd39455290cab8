/*
 * Brings the stored achievement state up to date as the overlay opens, then keeps its balance
 * labels and reward message filled.
 */
#include "game/frontend/AchievementScript.h"

#include "game/economy/AchievementProgress.h"
#include "game/economy/Currencies.h"
#include "game/frontend/MainMenuController.h"

namespace rw {

void AchievementScript::OnEnable() {
    // Before the entries read their counters: they are this object's children, enabled after it.
    AchievementProgress::RefreshUnlockAchievements();
    AchievementProgress::RefreshLevelWinAchievements();
    RefreshBalances();
}

void AchievementScript::ShowRewardPanel(const std::string& text) {
    // Written before the panel comes up, so it never opens on the previous claim's message.
    if (rewardText) rewardText->text = text;
    if (!RewardPanel) return;
    if (MainMenuController* m = MainMenuController::Instance.get()) m->PlayInAnim(RewardPanel);
    else
        RewardPanel->SetActive(true);
}

// The labels hold text, not live values, so ClaimBtnClick calls this again after a paid claim.
void AchievementScript::RefreshBalances() {
    if (CoinsText) CoinsText->text = Currencies::ShortBalance(Currencies::Balance(Currency::Coins));
    if (DiamondText) DiamondText->text = Currencies::ShortBalance(Currencies::Balance(Currency::Diamonds));
}

}  // namespace rw
