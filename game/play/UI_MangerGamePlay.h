#pragma once
// The gameplay scene's interface controller: control canvases, objective bar, pause, completion and
// failure panels, tutorial weapon panel, caller hint and help lines, scopes, badges, stars, volume
// sliders, and the buttons that leave the level through the loading screen. Every script of the
// scene reaches it through `Instance`. Main thread; waits are game seconds unless noted.
// The scene builder binds the buttons to the handlers below and each slider's onValueChanged to its
// handler.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/play/ScopeLayout.h"
#include "game/play/ShotPlacement.h"
#include "game/progress/HuntJournal.h"
#include "game/progress/Rewards.h"

namespace rw {

class SingleCharacotrDisplay;

class UI_MangerGamePlay : public Component {
    RW_COMPONENT(UI_MangerGamePlay)

public:
    static inline Handle<UI_MangerGamePlay> Instance;

    Handle<GameObject> playerCanvas;              // on-foot controls
    Handle<GameObject> deerHunting_PlayerCanvas;  // Deer Hunting controls
    Handle<GameObject> RccCanvas;                 // car controls
    Handle<GameObject> jetSkiCanvas;              // jet-ski and boat-ride controls
    Handle<GameObject> GeneralCanvas;             // level number, score, panels
    Handle<GameObject> CutSceneCanvas;
    Handle<GameObject> PausePanel, CompletePanel, FailedPanel;
    Handle<Text> FailedReason;         // on the failure panel: what ended the level; may be empty
    Handle<GameObject> WaterWarning;   // line shown while the player stands near a failure zone's water
    Handle<GameObject> SettingPannel;  // the settings overlay, over the pause panel
    Handle<GameObject> PlayerJoystick, PlayerJoystick_Deer, SprintBtn, BeepButton;
    Handle<GameObject> WeaponChangePanel;
    std::vector<Handle<GameObject>> weaponsImages;  // tutorial weapons 0..3
    Handle<Text> LevelReward, AccuracyReward, ApreciationReward, TotalReward;
    Handle<Text> LevelNo, Score;
    Handle<Slider> MusicSldider, SoundSlider;  // 0..1
    std::vector<Handle<GameObject>> Badges;
    Handle<GameObject> FluitBtnHelp;
    Handle<GameObject> ObjectiveBar;
    Handle<SingleCharacotrDisplay> ObjectiveText;
    std::vector<Handle<GameObject>> HelpingText;  // [0] after the first call, [1] at the first scare
    std::vector<Handle<GameObject>> Stars;        // 3
    Handle<GameObject> NewRecord;                 // "New record" on the completion panel, off until one is set
    Handle<GameObject> CleanShot;                 // the completion panel's line for a shot in the heart and lungs
    Handle<ShotPlacement> CompletePlacement;      // the completion panel's outline of the deer, off without one
    Handle<ShotPlacement> KillCamPlacement;       // shown by the kill camera while it is on
    Handle<GameObject> loading;                   // loading screen carrying a Loading
    Handle<GameObject> sniperScope_deer, SniperScope_Duck;
    Handle<GameObject> SniperNotification;
    AudioClipPtr ScopeSound;  // played on this object's own AudioSource
    Handle<GameObject> DeerStartingImage;
    Handle<GameObject> NoVideoAvailable;
    // What of the on-foot and deer controls stays while a scope is up (fire, zoom, the look area),
    // drawn over the scope at `scopedControlsOrder`; every other control steps aside until it goes.
    std::vector<Handle<GameObject>> ScopeControls;
    int scopedControlsOrder = 35;
    // The top row comes over the scope too (at the same order); these are laid out clear of its lens.
    ScopeLayout scopeLayout;
    int weaponIndex = 0;                           // tutorial weapon offered, 0..3
    int level_reward = RewardRates{}.levelReward;  // shown on the completion panel; the scene builder sets it

    static constexpr float kObjectiveSeconds = 10;

    void Awake() override;
    void Start() override;
    // The "Pause" control (Escape, the pad's Start) pauses, and resumes a paused level.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Buttons.
    void home();
    void Restart();
    void Next();
    void Pause();
    // The window lost focus: the level pauses as with Pause, without an ad, and only while it plays.
    void PauseInBackground();
    void Resume();
    void Setting_BtnClick();
    void SettingBack_BtnClick();
    void SniperWeaponSeletionClick();
    void ObjectiveOkBtn();
    void okBtn_WeaponPanel();
    void DoubleRewadBtn();
    void OnMusicSliderValueChange();
    void OnSoundSliderValueChange();

    // Called by the level controller, cut-scenes, vehicles, the caller and the weapon.
    void ShowObjective(const std::string& text);
    void DisableAllCanvas();
    void SetCompleteRewardsText(int L_Reward, int App_Reward, int Acc_reward, int t_reward);
    // The completion panel's line for a hunt that beat the level's record (more stars or a faster time).
    void ShowNewRecord(bool record);
    void ShowCleanShot(bool clean);
    // The completion panel's outline with `zone` lit; None (no deer struck) hides it.
    void ShowShotPlacement(HitZone zone);
    Routine ActiveStar();  // real-time waits
    void ShowWeaponPanel(int index);
    void FluitBtnPress();
    Routine DisAbleHelpPopUP(float delay);
    void PlayScopeSound();
    // Any thread, while the HUD lives: queues the double-reward grant on the main-thread job queue.
    void DoubleReward();

    // What the level lets the player's controls do this frame. Paused: the pause panel or the settings
    // are up, or the clock stands; the view stays as it was. Closed: a result panel or the loading
    // screen is up; only its buttons are live.
    enum class Gate { Open, Paused, Closed };
    Gate ControlsGate() const;
    // Whether the level lets the player walk: the walking stick of the mode's controls is shown.
    // Keys walk only where a finger could.
    bool WalkingAllowed() const;

    // The level controller's score line, "kills / target".
    static std::string ScoreLine(int kills, int target);

    // Shared by the level controller.
    static void SetText(const Handle<Text>& label, const std::string& text);

private:
    Routine closeObjectiveAfter(float delay);
    void closeObjective();
    Routine weaponPanelAfter(float delay);
    static void queueDoubleReward(Handle<UI_MangerGamePlay> hud);
    void grantDoubleReward();
    void leaveTo(std::string_view scene);
    static void showInterstitial();
    void clearTheScope(bool scoped);
    void stepBannerAside() const;
    RoutineId objectiveClose_ = 0;
    bool scoped_ = false;
    std::vector<Handle<GameObject>> steppedAside_;  // controls hidden while the scope is up
    std::vector<int> controlsOrder_;                // the control canvases' own orders, while raised
    int generalOrder_ = 0;                          // the top row's canvas's own order, while raised
};

}  // namespace rw
