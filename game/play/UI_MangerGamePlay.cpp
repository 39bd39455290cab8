/*
 * Runs the gameplay HUD: it switches canvases and panels, clears the view under a scope, stops and
 * restarts the clock, and pays out rewards. Other code reaches it through Instance, set in Awake.
 * Update compares the scope objects on show with scoped_ each frame, so a scope going up or down
 * is handled once, and what was hidden or reordered is remembered until it goes down. The buttons
 * that leave the scene set the clock running before they call leaveTo. The double reward passes
 * through the main-thread queue before it touches the HUD or the balance.
 */
#include "game/play/UI_MangerGamePlay.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimator.h"
#include "game/frontend/SettingsPanel.h"

#include <algorithm>
#include <climits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/frontend/Loading.h"
#include "game/progress/Selection.h"
#include "game/play/GameManager.h"
#include "game/progress/Balance.h"
#include "game/progress/GameMode.h"
#include "game/progress/PrefKey.h"
#include "game/progress/Rewards.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/MainThreadQueue.h"
#include "game/util/SingleCharacotrDisplay.h"

namespace rw {

namespace {

using Sel = Selection;

// An unset handle reads as off, so the checks below need no null tests of their own.
bool on(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }

}  // namespace

void UI_MangerGamePlay::SetText(const Handle<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string UI_MangerGamePlay::ScoreLine(int kills, int target) {
    // Quarry that falls after the target (a second duck of the last shot) adds to no count shown.
    const int shown = target > 0 ? std::min(kills, target) : kills;
    // With a target of 5, a sixth kill still reads "5 / 5". A target of 0 sets no cap.
    return std::to_string(shown) + " / " + std::to_string(target);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void UI_MangerGamePlay::Awake() { Instance = this; }

void UI_MangerGamePlay::Start() {
    const GameManager* gm = GameManager::Instance.get();
    const bool caller = Sel::SelectedMode == GameMode::DuckHunting && gm && !gm->HasNoCaller();
    if (Prefs::GetInt(PrefKey::FluitHelp, 0) == 0 && caller) {
        SetActive(FluitBtnHelp, true);
        if (BeepButton && FluitBtnHelp) {
            // As a child of the hint the button shows and hides with it, until FluitBtnPress hangs
            // it on the hint's own parent.
            BeepButton->SetParent(FluitBtnHelp.get());
            if (BeepButton->transform().childCount() > 0)
                BeepButton->transform().GetChild(0)->gameObject()->SetActive(true);
        }
    }
}

void UI_MangerGamePlay::Update() {
    // Reads what is on show instead of waiting to be told, so it does not matter who switched the
    // scope. It comes before stepBannerAside, which uses scoped_.
    clearTheScope(on(SniperScope_Duck) || on(sniperScope_deer));
    // In the frame a scope goes up, clearTheScope has already laid the controls out. The second
    // Apply does no harm, as it undoes the first.
    if (scoped_) scopeLayout.Apply();
    stepBannerAside();
    // A key pressed for a rebind is the player's answer, not a pause.
    if (!Input::GetButtonDown("Pause") || SettingsPanel::capturing()) return;
    // The same key closes the pause again, and Resume takes the settings panel down with it.
    if (on(PausePanel)) {
        Resume();
        return;
    }
    // Only where the pause button itself could be pressed: not over a result panel or a loading.
    if (on(GeneralCanvas) && !on(CompletePanel) && !on(FailedPanel) && !on(loading)) Pause();
}

void UI_MangerGamePlay::OnDisable() {
    StopAllRoutines();
    // Update no longer runs to lower the flag, so without this the banner could stay aside after
    // the HUD has gone.
    if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) ads->bannerStepsAside = false;
}

void UI_MangerGamePlay::stepBannerAside() const {
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads) return;
    // Nothing is drawn over the lens, the slow-motion shot or the kill camera's view.
    const GameManager* gm = GameManager::Instance.get();
    // Written each frame in both directions, so the flag falls by itself once the scope and the
    // shot's views are over.
    ads->bannerStepsAside = scoped_ || (gm && (on(gm->timeline) || on(gm->EffectBullet) || on(gm->LookCamera)));
}

void UI_MangerGamePlay::clearTheScope(bool scoped) {
    // Only a change gets past here. Entering twice with the scope up would save the raised sorting
    // orders as if they were the original ones.
    if (scoped == scoped_) return;
    scoped_ = scoped;
    const Handle<GameObject>* canvases[] = {&playerCanvas, &deerHunting_PlayerCanvas};
    if (scoped) {
        // The lens shows what lies under it: every control but the scope's own steps aside, and those
        // come over the scope's dark rim, where they would otherwise vanish.
        controlsOrder_.clear();
        for (const Handle<GameObject>* c : canvases) {
            Canvas* canvas = *c ? (*c)->GetComponent<Canvas>() : nullptr;
            // A missing canvas still gets an entry, 0, so that the indices match `canvases` when
            // the orders are put back.
            controlsOrder_.push_back(canvas ? canvas->sortingOrder : 0);
            if (canvas) canvas->sortingOrder = scopedControlsOrder;
            if (!*c) continue;
            for (auto& child : (*c)->children()) {
                const bool keep = std::any_of(ScopeControls.begin(), ScopeControls.end(),
                                              [&](const Handle<GameObject>& k) { return k.get() == child.get(); });
                // Children that were already off are not noted, so lowering the scope does not
                // switch them on.
                if (keep || !child->activeSelf()) continue;
                steppedAside_.emplace_back(child.get());
                child->SetActive(false);
            }
        }
        if (Canvas* general = GeneralCanvas ? GeneralCanvas->GetComponent<Canvas>() : nullptr) {
            generalOrder_ = general->sortingOrder;
            general->sortingOrder = scopedControlsOrder;
        }
        // Comes after the hiding, since the layout passes over controls that are not on show.
        scopeLayout.Apply();
        return;
    }
    scopeLayout.Undo();
    if (Canvas* general = GeneralCanvas ? GeneralCanvas->GetComponent<Canvas>() : nullptr)
        general->sortingOrder = generalOrder_;
    for (size_t i = 0; i < controlsOrder_.size(); ++i)
        if (Canvas* canvas = *canvases[i] ? (*canvases[i])->GetComponent<Canvas>() : nullptr)
            canvas->sortingOrder = controlsOrder_[i];
    for (auto& g : steppedAside_) {
        // The caller's first-press hint is over once the caller was pressed behind the scope.
        if (g == FluitBtnHelp && Prefs::GetInt(PrefKey::FluitHelp, 0) != 0) continue;
        SetActive(g, true);
    }
    steppedAside_.clear();
}

UI_MangerGamePlay::Gate UI_MangerGamePlay::ControlsGate() const {
    // The end of a level and loading outrank a pause: with the complete panel and the pause panel
    // both on, the answer is Closed.
    if (on(CompletePanel) || on(FailedPanel) || on(loading)) return Gate::Closed;
    if (on(PausePanel) || on(SettingPannel) || Time::timeScale() <= 0) return Gate::Paused;
    return Gate::Open;
}

bool UI_MangerGamePlay::WalkingAllowed() const {
    // The level's own choice (activeSelf): a canvas hidden for the device in use changes nothing.
    const Handle<GameObject>& stick = Sel::SelectedMode == GameMode::DeerHunting ? PlayerJoystick_Deer : PlayerJoystick;
    // A scene without a stick for this mode allows walking.
    return !stick || stick->activeSelf();
}

void UI_MangerGamePlay::OnDestroy() {
    // Another HUD may have taken Instance in its own Awake; that entry must stay.
    if (Instance.get() == this) Instance.reset();
}

// ---- caller help --------------------------------------------------------------------------------

void UI_MangerGamePlay::FluitBtnPress() {
    // The first press is stored below, so later presses end here, in later sessions too.
    if (Prefs::GetInt(PrefKey::FluitHelp, 0) != 0) return;
    SetActive(FluitBtnHelp, false);
    if (BeepButton) {
        if (BeepButton->transform().childCount() > 0)
            BeepButton->transform().GetChild(0)->gameObject()->SetActive(false);
        // The hint is off by now and would keep the button hidden as its child.
        if (FluitBtnHelp) BeepButton->SetParent(FluitBtnHelp->parent());
    }
    Prefs::SetInt(PrefKey::FluitHelp, 1);
}

Routine UI_MangerGamePlay::DisAbleHelpPopUP(float delay) {
    // May run on another component (the landing controller): hold this one by handle.
    Handle<UI_MangerGamePlay> self = this;
    co_await WaitForSeconds(delay);
    // The HUD may be destroyed during the wait, which leaves the handle empty.
    if (!self) co_return;
    for (auto& line : self->HelpingText) SetActive(line, false);
}

// ---- objective and tutorial weapon panel --------------------------------------------------------

void UI_MangerGamePlay::ShowObjective(const std::string& text) {
    SetActive(playerCanvas, false);
    SetActive(ObjectiveBar, true);
    if (ObjectiveText) ObjectiveText->StartObjectieText(text);
    // Closes the objective by itself if the player does not press OK first.
    objectiveClose_ = StartRoutine(closeObjectiveAfter(kObjectiveSeconds));
}

Routine UI_MangerGamePlay::closeObjectiveAfter(float delay) {
    co_await WaitForSeconds(delay);
    closeObjective();
}

void UI_MangerGamePlay::ObjectiveOkBtn() {
    // Stops the objective's timer, which would otherwise close it a second time and, in the
    // tutorial, start the weapon panel's wait again. It has to come before closeObjective, because
    // that wait is a routine of this component too and would be stopped with the rest.
    StopAllRoutines();
    closeObjective();
}

void UI_MangerGamePlay::closeObjective() {
    SetActive(ObjectiveBar, false);
    const int mode = Sel::SelectedMode;
    // ShowObjective switched off only playerCanvas; here the canvas that belongs to the mode comes
    // on, so a Birds Hunting level gets jetSkiCanvas instead.
    if (mode == GameMode::BirdsHunting) SetActive(jetSkiCanvas, true);
    else if (mode == GameMode::DeerHunting)
        SetActive(deerHunting_PlayerCanvas, true);
    else
        SetActive(playerCanvas, true);
    if (mode == GameMode::Tutorial) StartRoutine(weaponPanelAfter(1));
}

Routine UI_MangerGamePlay::weaponPanelAfter(float delay) {
    co_await WaitForSeconds(delay);
    const int level = Sel::SelectedLevel;
    // Levels 1 to 4 use indices 0 to 3. Other tutorial levels show no weapon panel. The level is
    // read after the wait, not when the wait began.
    if (level >= 1 && level <= 4) ShowWeaponPanel(level - 1);
}

void UI_MangerGamePlay::ShowWeaponPanel(int index) {
    weaponIndex = index;
    SetActive(WeaponChangePanel, true);
    // An index outside the list still opens the panel, without a picture.
    if (index >= 0 && static_cast<size_t>(index) < weaponsImages.size()) SetActive(weaponsImages[index], true);
}

void UI_MangerGamePlay::okBtn_WeaponPanel() {
    SetActive(WeaponChangePanel, false);
    // Index 0, shown on tutorial level 1, sets weapon 2, and index 3 sets weapon 5.
    if (GameManager::Instance) GameManager::Instance->setWeapon(weaponIndex + 2);
}

// ---- canvases, volumes, scope -------------------------------------------------------------------

void UI_MangerGamePlay::DisableAllCanvas() {
    SetActive(playerCanvas, false);
    SetActive(jetSkiCanvas, false);
    SetActive(RccCanvas, false);
    SetActive(GeneralCanvas, false);
}

void UI_MangerGamePlay::OnMusicSliderValueChange() {
    if (!MusicSldider) return;
    const float v = MusicSldider->value();
    if (GameManager::Instance && GameManager::Instance->BgMusicAudioSource)
        GameManager::Instance->BgMusicAudioSource->volume = v;
    // Saved even when there is no music source to apply it to.
    Prefs::SetFloat(PrefKey::MusicValue, v);
}

void UI_MangerGamePlay::OnSoundSliderValueChange() {
    if (!SoundSlider) return;
    const float v = SoundSlider->value();
    if (GameManager* gm = GameManager::Instance.get()) gm->ApplySoundVolume(v);
    Prefs::SetFloat(PrefKey::SoundValue, v);
}

void UI_MangerGamePlay::PlayScopeSound() {
    if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(ScopeSound);
}

// ---- pause and leaving --------------------------------------------------------------------------

void UI_MangerGamePlay::showInterstitial() {
    if (AdsManagerCustom::instance) AdsManagerCustom::instance->ShowAdmobInterstitial();
}

void UI_MangerGamePlay::Pause() {
    GameManager* gm = GameManager::Instance.get();
    // Held here and let go in Resume, so the call goes on from where it stopped.
    if (gm && gm->CallingSource) gm->CallingSource->Pause();
    showInterstitial();
    Time::SetTimeScale(0);
    SetActive(PausePanel, true);
}

void UI_MangerGamePlay::PauseInBackground() {
    // A game that is already paused, over or loading is left as it is. Unlike Pause, this asks for
    // no interstitial.
    if (ControlsGate() != Gate::Open) return;
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->CallingSource) gm->CallingSource->Pause();
    Time::SetTimeScale(0);
    SetActive(PausePanel, true);
}

void UI_MangerGamePlay::Resume() {
    Time::SetTimeScale(1);
    SetActive(SettingPannel, false);
    SetActive(PausePanel, false);
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->CallingSource) gm->CallingSource->UnPause();
}

void UI_MangerGamePlay::Setting_BtnClick() {
    if (SettingPannel) PanelAnimator::PlayIn(SettingPannel.get());
}

void UI_MangerGamePlay::SettingBack_BtnClick() {
    if (SettingPannel) PanelAnimator::PlayOut(SettingPannel.get());
}

void UI_MangerGamePlay::leaveTo(std::string_view scene) {
    // Once this screen shows, ControlsGate answers Closed, so PauseInBackground does nothing while
    // the scene loads.
    SetActive(loading, true);
    Loading* loader = loading ? loading->GetComponent<Loading>() : nullptr;
    if (!loader) {
        Log::Error("UI_MangerGamePlay: no loading screen to load " + std::string(scene));
        return;
    }
    loader->LoadScene(std::string(scene));
}

void UI_MangerGamePlay::home() {
    // The clock may stand at 0 from a pause, and is set running before the scene changes.
    Time::SetTimeScale(1);
    showInterstitial();
    leaveTo(PrefKey::MainMenuSceneName);
}

void UI_MangerGamePlay::Restart() {
    Time::SetTimeScale(1);
    showInterstitial();
    leaveTo(PrefKey::GamePlaySceneName);
}

void UI_MangerGamePlay::SniperWeaponSeletionClick() {
    Time::SetTimeScale(1);
    // Static, so the choice outlives this HUD and can be read after the scene change.
    Sel::IsSelection = true;
    showInterstitial();
    leaveTo(PrefKey::MainMenuSceneName);
}

void UI_MangerGamePlay::Next() {
    Time::SetTimeScale(1);
    // The mode ends at its table's last level: there is no next one to load.
    const GameManager* gm = GameManager::Instance.get();
    const int levels = gm ? gm->LevelCount(Sel::SelectedMode) : 0;
    // Levels count from 0: in a table of 10, winning level 9 gives 10 >= 10 and ends the mode.
    // Without a GameManager the count is 0, which ends it as well.
    if (SaturatingAdd(Sel::SelectedLevel, 1) >= levels) {
        Sel::isModeCompleted = true;
        home();
        return;
    }
    Sel::SelectedLevel = SaturatingAdd(Sel::SelectedLevel, 1);
    // The loading screen goes up before the interstitial is asked for; leaveTo switching it on
    // again changes nothing.
    SetActive(loading, true);
    showInterstitial();
    leaveTo(PrefKey::GamePlaySceneName);
}

// ---- rewards ------------------------------------------------------------------------------------

void UI_MangerGamePlay::SetCompleteRewardsText(int L_Reward, int App_Reward, int Acc_reward, int t_reward) {
    SetText(LevelReward, std::to_string(L_Reward));
    SetText(ApreciationReward, std::to_string(App_Reward));
    SetText(AccuracyReward, std::to_string(Acc_reward));
    SetText(TotalReward, std::to_string(t_reward));
    // Besides showing the figures this pays them out, so it must run once for a completion. A
    // level reward of 100, accuracy of 50 and appreciation of 2 add 150 coins and 2 diamonds;
    // t_reward is shown only.
    AddToBalance(PrefKey::TotalCoins, SaturatingAdd(L_Reward, Acc_reward));
    AddToBalance(PrefKey::TotalDiamonds, App_Reward);
}

void UI_MangerGamePlay::ShowNewRecord(bool record) { SetActive(NewRecord, record); }

void UI_MangerGamePlay::ShowCleanShot(bool clean) { SetActive(CleanShot, clean); }

void UI_MangerGamePlay::ShowShotPlacement(HitZone zone) {
    ShotPlacement* placement = CompletePlacement.get();
    if (!placement) return;
    placement->Show(zone);
    // With no deer struck the whole drawing is hidden, not shown unlit.
    placement->gameObject()->SetActive(zone != HitZone::None);
}

Routine UI_MangerGamePlay::ActiveStar() {
    if (Stars.size() > 0) SetActive(Stars[0], true);
    // Waits in real seconds, so the stars keep coming at 0, 1 and 2 seconds even if the clock is
    // stopped. A shorter list shows fewer stars.
    co_await WaitForSecondsRealtime(1);
    if (Stars.size() > 1) SetActive(Stars[1], true);
    co_await WaitForSecondsRealtime(1);
    if (Stars.size() > 2) SetActive(Stars[2], true);
}

void UI_MangerGamePlay::DoubleRewadBtn() {
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    // A missing ads manager is answered like a missing video, with the same notice.
    if (!ads || !ads->isAdmobRewardedVideoAvailable()) {
        SetActive(NoVideoAvailable, true);
        return;
    }
    // The reward runs on the network's thread: it may only queue, and must not touch this object.
    ads->ShowRewardedAdmobPriority([self = Handle<UI_MangerGamePlay>(this)] { queueDoubleReward(self); });
}

// Takes the same queued way as a watched video, so both end in grantDoubleReward.
void UI_MangerGamePlay::DoubleReward() { queueDoubleReward(Handle<UI_MangerGamePlay>(this)); }

void UI_MangerGamePlay::queueDoubleReward(Handle<UI_MangerGamePlay> hud) {
    // Loaded once, so that the test and the use below see the same pointer.
    MainThreadQueue* queue = MainThreadQueue::wkr.load();
    if (!queue) {
        Log::Error("UI_MangerGamePlay: no main-thread queue; the double reward is lost");
        return;
    }
    queue->AddJob([hud] {
        // Tested when the job runs, not when it is queued: the HUD may have been destroyed in
        // between, and then nothing is granted.
        if (hud) hud->grantDoubleReward();
    });
}

void UI_MangerGamePlay::grantDoubleReward() {
    GameManager* gm = GameManager::Instance.get();
    // Without a GameManager the bonus is the one a default RewardRates holds.
    const int bonus = (gm ? gm->rewardRates : RewardRates{}).doubleRewardBonus;
    // The bonus is a set amount, not a doubling: 100 with a bonus of 50 shows 150. Only those 50
    // go to the balance below, since SetCompleteRewardsText has its own payment for the level.
    level_reward = SaturatingAdd(level_reward, bonus);
    if (gm) gm->totalReward = SaturatingAdd(gm->totalReward, bonus);
    SetText(LevelReward, std::to_string(level_reward));
    if (gm) SetText(TotalReward, std::to_string(gm->totalReward));
    AddToBalance(PrefKey::TotalCoins, bonus);
}

}  // namespace rw
