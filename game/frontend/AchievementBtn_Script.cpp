#include "game/frontend/AchievementBtn_Script.h"

#include <algorithm>
#include <string>

#include "game/economy/AchievementProgress.h"
#include "game/frontend/AchievementScript.h"
#include "game/frontend/MainMenuController.h"

namespace rw {

void AchievementBtn_Script::Awake() {
    if (slider) slider->SetRange(0, static_cast<float>(totalTarget));
}

void AchievementBtn_Script::OnEnable() {
    currentCounter = AchievementProgress::Counter(achievementType);
    if (RewardText) RewardText->text = std::to_string(RewardedAmount);
    SetUp();
}

void AchievementBtn_Script::SetUp() {
    // The counter goes on past the target; the entry shows the target reached, not beyond.
    const int shown = std::min(currentCounter, totalTarget);
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(shown));
    if (CounterText) CounterText->text = std::to_string(shown) + "/" + std::to_string(totalTarget);
    if (AchievementProgress::IsClaimed(achievementType)) {
        if (claimedImage) claimedImage->SetActive(true);
        if (ClaimBtn) ClaimBtn->gameObject()->SetActive(false);
        return;
    }
    if (currentCounter >= totalTarget && ClaimBtn) ClaimBtn->interactable = true;
}

void AchievementBtn_Script::ClaimBtnClick() {
    // The claim tests the stored state itself, so a second tap in the same frame pays nothing.
    const int paid = AchievementProgress::Claim(entry());
    // Nothing was paid because the entry is already claimed: redraw it so the button goes away.
    // Any other zero leaves the entry as it is.
    if (paid == 0 && AchievementProgress::IsClaimed(achievementType)) {
        SetUp();
        return;
    }
    if (paid == 0) return;
    MainMenuController* m = MainMenuController::Instance.get();
    if (m) {
        m->RewardedSound();
        m->UpdateCoinsAndText();
    }
    SetUp();
    if (auto* panel = gameObject()->GetComponentInParent<AchievementScript>()) panel->RefreshBalances();
    if (m) m->ShowAchievementRewardPanel(AchievementProgress::RewardMessage(entry()));
}

}  // namespace rw
