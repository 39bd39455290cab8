/*
 * Runs one video-target entry, from asking for a video to showing its reward. The job from grant()
 * records the video first, then starts afterVideo if the entry is still on screen. That routine
 * and Update take turns through two flags: the routine raises startVideoFill, Update moves the bar
 * to the new count and raises isCountinue, and the routine goes on.
 */
#include "game/frontend/Vc_BtnScript.h"

#include <algorithm>

#include <string>

#include "engine/core/Time.h"
#include "game/economy/RewardedGrant.h"
#include "game/economy/ShopVideoTargets.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/ShopScript.h"
#include "game/services/AdsManagerCustom.h"

namespace rw {

namespace {

void show(const Handle<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

ShopVideoTarget targetOf(const Vc_BtnScript& e) { return {e.Current_Index, e.TotalVideoTarget, e.AmountToReward}; }

}  // namespace

std::string Vc_BtnScript::RewardMessage(int amount) { return "YOU GOT " + std::to_string(amount) + " VC"; }

void Vc_BtnScript::Awake() {
    // One unit of the bar is one video.
    if (Filler_Slider) Filler_Slider->SetRange(0, static_cast<float>(TotalVideoTarget));
}

void Vc_BtnScript::OnEnable() {
    // Comes first because it loads videoWatched, which the bar is set to below.
    UpdateVideoText();
    // A fill cut short by closing the shop is not resumed; the bar goes straight to the stored
    // count.
    startVideoFill = isCountinue = false;
    if (Filler_Slider) Filler_Slider->SetValueWithoutNotify(static_cast<float>(videoWatched));
    if (ShopVideoTargets::IsComplete(targetOf(*this))) {
        showClaimed();
    } else {
        show(Filler, false);
        show(WatchVideoBtn, true);
    }
}

void Vc_BtnScript::Update() {
    if (!startVideoFill || !Filler_Slider) return;
    // The bar gains one unit a second, so going from 1 to 2 videos takes about a second of game
    // time. The last step lands exactly on the count instead of overshooting.
    const float v = Filler_Slider->value() + Time::deltaTime();
    if (v >= static_cast<float>(videoWatched)) {
        Filler_Slider->SetValue(static_cast<float>(videoWatched));
        startVideoFill = false;
        isCountinue = true;
    } else {
        Filler_Slider->SetValue(v);
    }
}

void Vc_BtnScript::UpdateVideoText() {
    const ShopVideoTarget t = targetOf(*this);
    // The count is read afresh from the store, and the label caps it at the target: a count of 4
    // with a target of 3 shows "3/3".
    videoWatched = ShopVideoTargets::Count(t);
    if (VideoTargetText)
        VideoTargetText->text = std::to_string(std::min(videoWatched, t.videos)) + "/" + std::to_string(t.videos);
}

void Vc_BtnScript::WatchVideo() {
    if (ShopVideoTargets::IsComplete(targetOf(*this))) return;
    // No video can come: the player hears why rather than nothing.
    if (RewardedGrant::Ask(AdsManagerCustom::instance.get(), grant()) != RewardedGrant::Outcome::Asked)
        if (MainMenuController* m = MainMenuController::Instance.get()) m->ShowVideoNotAvailable();
}

std::function<void()> Vc_BtnScript::reward() { return RewardedGrant::Action(grant()); }

std::function<void()> Vc_BtnScript::grant() {
    // The target is copied: the count is kept even when the entry is gone by the time the job runs.
    return [h = Handle<Vc_BtnScript>(this), t = targetOf(*this)] {
        const int paid = ShopVideoTargets::RecordEarnedVideo(t);
        // The menu is looked up when the job runs, not when the video was asked for, as it may
        // have gone in between.
        MainMenuController* m = MainMenuController::Instance.get();
        if (m) m->UpdateCoinsAndText();
        if (m && m->ShopPenel)
            if (auto* shop = m->ShopPenel->GetComponent<ShopScript>()) shop->RefreshBalances();
        // The handle gives null once the entry is gone. With no visible entry there is no bar to
        // play, so a payment is marked by the sound alone.
        Vc_BtnScript* e = h.get();
        if (e && e->gameObject()->activeInHierarchy()) e->StartRoutine(e->afterVideo(paid));
        else if (paid > 0 && m)
            m->RewardedSound();
    };
}

Routine Vc_BtnScript::afterVideo(int paid) {
    // Must precede the fill: it sets the videoWatched that Update fills up to. The label changes
    // at once, the bar after the pause.
    UpdateVideoText();
    co_await WaitForSeconds(PauseSeconds);
    show(WatchVideoBtn, false);
    show(Filler, true);
    startVideoFill = true;
    co_await WaitUntil([this] { return isCountinue; });
    // Lowered for the next video, whose wait would otherwise end before its bar had moved.
    isCountinue = false;
    co_await WaitForSeconds(PauseSeconds);
    if (!ShopVideoTargets::IsComplete(targetOf(*this))) {
        show(Filler, false);
        show(WatchVideoBtn, true);
        co_return;
    }
    showClaimed();
    // A complete entry with nothing paid this time shows as claimed, without the reward panel or
    // the sound.
    if (paid > 0) {
        if (RewardText) RewardText->text = RewardMessage(paid);
        show(RewardPanel, true);
        if (MainMenuController* m = MainMenuController::Instance.get()) m->RewardedSound();
    }
}

void Vc_BtnScript::showClaimed() {
    show(ClaimedImage, true);
    show(Filler, false);
    show(WatchVideoBtn, false);
}

}  // namespace rw
