#pragma once
// The menu scene's controller: the four full-screen panels (main menu, weapon, mode and level
// selection) as a small state machine, the heading, the header's exit and back buttons, the overlays
// (shop, daily reward, settings, achievements), the two volumes, the interface sounds, the landscape
// routine behind the main menu, and the mode and level handlers of the selection screens. Registers
// itself in Instance when its object awakes. Main thread only.
//
// It also carries the selection state: the process-wide values the menu hands to the gameplay scene
// and the gameplay scene hands back. They are not stored; they start at these values when the
// process starts and survive scene switches.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyTuning.h"
#include "game/progress/GameMode.h"
#include "game/progress/Selection.h"

namespace rw {

class LandingSpotController;
class LevelSelection_Script;
class PanelAnimation;
class WeaponSelection;

// The screen on show. Shop and DailyReward are never entered: those are overlays.
enum class MainMangerState : int32_t {
    MainMenu = 0,
    Weaponselection = 1,
    ModeSelection = 2,
    Shop = 3,
    DailyReward = 4,
    LevelSelecion = 5,
};

class MainMenuController : public Component {
    RW_COMPONENT(MainMenuController)

public:
    static inline Handle<MainMenuController> Instance;

    // ---- selection state (game/progress's Selection; these name the same values) -----------------
    static inline int& SelectedMode = Selection::SelectedMode;
    static inline int& SelectedLevel = Selection::SelectedLevel;
    static inline int& selectWeapon = Selection::selectWeapon;
    static inline bool& isModeCompleted = Selection::isModeCompleted;
    static inline bool& IsSelection = Selection::IsSelection;

    // ---- scene fields (the builder sets them) ----------------------------------------------------
    Handle<GameObject> languageSelectionPanel;
    Handle<GameObject> MainMenuPanel;
    Handle<GameObject> WeaponSelection;  // carries the WeaponSelection component
    Handle<GameObject> ModeSelection;
    Handle<GameObject> LevelsPanel;  // carries LevelSelection_Script
    Handle<GameObject> DailyReward;
    Handle<GameObject> ShopPenel;
    Handle<GameObject> AchievementPanel;
    Handle<AudioSource> BGMusicSource;
    Handle<AudioSource> MainAudioSource;
    AudioClipPtr BtnClickAudio;
    AudioClipPtr RewardedAudio;
    Handle<GameObject> SettingPannel;
    Handle<Slider> BgMusicSlider;  // 0..1
    Handle<Slider> BgSoundSlider;  // 0..1
    Handle<GameObject> InternetConnectivity_Panel;
    Handle<GameObject> BackBtn;
    Handle<GameObject> ExitBtn;
    Handle<Text> HeadingText;
    MainMangerState CurrentState = MainMangerState::MainMenu;
    Handle<LandingSpotController> _landingSpotController;
    std::vector<Handle<Component>> deerAi;             // the landscape's deer (DeerCustomAi_Script)
    std::vector<Handle<GameObject>> Deer_Destination;  // same length as deerAi
    Handle<GameObject> MainMenuScene;                  // the landscape behind the main menu
    std::vector<Handle<PanelAnimation>> anim;          // scratch of the last panel animation call

    // Mode and level selection.
    std::vector<Handle<GameObject>> ModeBtns;  // index = mode; child 0 is the highlight
    Handle<LevelSelection_Script> LevelSelectionScript;
    Handle<GameObject> LoadingScreen;  // carries Loading
    Handle<GameObject> SniperNotification;

    // The deer are the field's, a library above this one: the landscape routine reaches them through
    // these hooks, which the menu scene installs (cleared on Runtime::Reset). Either may be empty.
    struct DeerHooks {
        std::function<void(Component& deer, Vector3 destination)> setDestination;  // its first one
        std::function<void(Component& deer)> scare;
    };
    static inline DeerHooks deerHooks;

    // ---- currencies (the balances in the header and the rewarded top-ups) -------------------------
    Handle<Text> CoinsText;
    Handle<Text> DiamondText;
    Handle<Text> VcText;
    Handle<Text> VcPanel_Text;  // the VC balance again, on the VC offer
    int startingCoins = 0;      // given on the first run only
    int StartingDiamonds = 0;
    int StartingVc = 0;
    Handle<GameObject> WatchVideoCoins;  // the offers
    Handle<GameObject> WatchVideoDiamonds;
    Handle<GameObject> WatchVideoVC;
    Handle<GameObject> AddCoinsPanel;  // shown once a top-up is paid
    Handle<GameObject> Add_diamondsPanel;
    Handle<GameObject> AddVCPanel;
    Handle<GameObject> VideoNotAvailable;
    Handle<Text> VideoNotAvailableText;  // its message: why no video can come
    TopUps topUps;                       // what one top-up video pays

    // ---- weapons (the menu's own weapon row and the sniper offer) --------------------------------
    std::vector<Handle<GameObject>> WeaponButton;  // index = weapon; child 0 the highlight
    Handle<GameObject> SniperUnlock_Panel;
    Handle<GameObject> NotEnoughCoins;
    Handle<GameObject> NotEnoughVc;
    Handle<GameObject> PurchaseSuccess;
    int sniperOfferCoins = 30000;  // what the sniper offer asks for the first sniper rifle
    int sniperOfferVc = 20;

    // ---- lifecycle --------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- panels and sounds ------------------------------------------------------------------------
    void PlayInAnim(const Handle<GameObject>& panel);
    void PlayOutAnim(const Handle<GameObject>& panel);
    void BtnClickSound();
    void RewardedSound();
    void exitBtnShow(bool v);
    void ActiveMainMenuScene(bool on);

    // ---- screen transitions -----------------------------------------------------------------------
    void MainMenuNext_BtnClick();
    void WeaponsNext_BtnClick();
    void ModeToWeaponSelection();
    void Back_BtnClick();
    void Shop_btnClick();
    void DailyRewardBTn_click();
    void daily_rewardBackbtn();
    void Setting_BtnClick();
    void AchievementBtn_Click();
    void OnMusicSlider();
    // The stored volumes onto the sources and the sliders, storing nothing (start, settings reset).
    void RestoreVolumes();
    void OnSoundSlider();
    void SelectLanagageCustom();
    // The close buttons of the overlays that have no other way out.
    void SettingBack_BtnClick();
    void AchievementBack_BtnClick();
    void sniperNotificationPanelExit();
    // The reward message of an achievement's claim, on the achievements panel.
    void ShowAchievementRewardPanel(const std::string& text);

    // ---- currencies -------------------------------------------------------------------------------
    // Seeds the balances that have no entry yet, then writes all three into their labels.
    void UpdateCoinsAndText();
    void rewarCoins(int amount);
    void rewarDiamonds(int amount);
    void rewardVc(int amount);
    void ShowWatchVideoPanel_coins();
    void ShowWatchVideoPanel_Diamonds();
    void ShowWatchVideoPanel_VC();
    void WatchVideoToGet_Coins();
    void WatchVideoToGet_Diamonds();
    void WatchVideoToGet_VC();
    // The reward actions: any thread; each only queues its payment for the main loop.
    void CoinsRewarded();
    void DiamondsRewarded();
    void VCRewarded();
    // The stored "WATCH_VIDEO_COUNTER", up to 5.
    void WatchVideoCounter();
    // The no-video panel, saying why no video can come now (offline, ads not started, none loaded).
    void ShowVideoNotAvailable();
    // Closes a confirmation or offer panel (their OK and close buttons).
    void ClosePanel(const Handle<GameObject>& panel);

    // ---- weapons ----------------------------------------------------------------------------------
    void weaponBtn_click(int i);
    void visiShopForGuns(int unused);
    void unlockSniperWithCoins();
    void unlockSniperWithVC();

    // ---- mode and level selection -----------------------------------------------------------------
    void Mode_BtnClick(int m);
    void modeNextBtn();
    // A mode tab of the level screen: the list shows that mode's levels; Deer Hunting without a
    // sniper rifle is refused with the sniper notice, as on the mode screen.
    void ModeTab_BtnClick(int m);
    void LevelBtn_Click(int L);
    void LevelNext_BtnClick();

    // The heading texts of the four screens.
    static constexpr const char* kMainMenuHeading = "MAIN MENU";
    static constexpr const char* kWeaponHeading = "WEAPON SELECTION";
    static constexpr const char* kModeHeading = "MODE SELECTION";
    static constexpr const char* kLevelHeading = "LEVEL SELECTION";
    // Seconds after a plain start before the first run's language panel opens.
    static constexpr float kLanguagePanelDelay = 2;

private:
    Routine landscape();
    void chooseFirstScreen();
    void setHeading(const char* text);
    void interstitial();
    int weaponCount() const;
    // The sniper requirement of Deer Hunting: picks an unlocked rifle when the chosen weapon is none;
    // false (the notice shown) when there is no rifle to pick.
    bool sniperReady();
    void sendModeEvent();
    void reward(Currency c, int amount);
    void watchVideoToGet(Currency c);
    std::function<void()> topUpGrant(Currency c);
    void payTopUp(Currency c);
    void unlockSniperWith(Currency c, int price, const Handle<GameObject>& notEnough);
    void refreshWeaponButtons();
    int64_t lastClickFrame_ = -1;  // the frame of the last click sound
};

}  // namespace rw
