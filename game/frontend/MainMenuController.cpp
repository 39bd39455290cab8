/*
 * Runs the main menu scene as a small state machine: main menu, weapons, modes, levels, then the
 * loading screen. CurrentState names the screen the player is on and decides where Back leads,
 * while shop, settings and reward panels open on top without changing it. SelectedMode and
 * SelectedLevel are shared with the level screen, and selectWeapon counts from 1 although weapon
 * indices count from 0. Coins, diamonds and VC change through Currencies, after which
 * UpdateCoinsAndText refreshes the labels. Awake must publish Instance before the panel hook can
 * reach the menu; Start then restores settings and picks the first screen.
 */
#include "game/frontend/MainMenuController.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/PanelAnimator.h"
#include "game/economy/Currencies.h"
#include "game/economy/RewardedGrant.h"
#include "game/economy/WeaponUnlocks.h"
#include "game/frontend/AchievementScript.h"
#include "game/frontend/LevelSelection_Script.h"
#include "game/frontend/Loading.h"
#include "game/frontend/ShopScript.h"
#include "game/frontend/WeaponSelection.h"
#include "game/progress/GameSettings.h"
#include "game/progress/ModeLevels.h"
#include "game/progress/PrefKey.h"
#include "game/services/AdsManagerCustom.h"
#include "game/services/InternetConnectivity_Check.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpotController.h"
#include "game/progress/StoredKeys.h"
#include "game/util/DisableAfterDelay.h"

namespace rw {

namespace {

using State = MainMangerState;

// Registered during static initialization. A runtime reset empties the hooks, and landscape checks
// each one before calling it, so the scene goes on without them.
const bool hooksResetWithRuntime = Runtime::OnReset([] { MainMenuController::deerHooks = {}; });

// A null handle counts as not active, which lets Back_BtnClick ask about a panel that was never
// assigned.
bool ActiveInHierarchy(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }

// Both analytics services hear every event (a progression start and a named event).
void SendEvent(const std::string& name) {
    analytics::ProgressionAnalytics::NewProgressionEvent(analytics::ProgressionStatus::Start, name);
    analytics::EventAnalytics::LogEvent(name);
}

constexpr std::string_view kLanguageSelectedKey = StoredKeys::LanguageSelected;
constexpr const char* kLanguageTimer = "SelectLanagageCustom";

}  // namespace

// ---- lifecycle ----------------------------------------------------------------------------------

void MainMenuController::Awake() {
    Instance = Handle<MainMenuController>(this);
    // Looks Instance up at the time of the call instead of capturing this, so a panel that closes
    // after the menu has gone finds null and does nothing.
    DisableAfterDelay::menuPlayOutAnim = [](GameObject& panel) {
        if (MainMenuController* menu = Instance.get()) menu->PlayOutAnim(Handle<GameObject>(&panel));
    };
    analytics::ProgressionAnalytics::Initialize();
}

void MainMenuController::RestoreVolumes() {
    // Restoring the sliders must not write the defaults back as choices.
    const float music = GameSettings::Float(PrefKey::MusicValue);
    // Both values are read before anything is applied, so setting one slider cannot influence what
    // is restored for the other.
    const float sound = GameSettings::Float(PrefKey::SoundValue);
    if (BGMusicSource) {
        // The sound slider drives the listener's volume, which would scale the music as well.
        // Ignoring it here keeps the two sliders independent.
        BGMusicSource->ignoreListenerVolume = true;
        BGMusicSource->volume = music;
    }
    if (BgMusicSlider) BgMusicSlider->SetValueWithoutNotify(music);
    AudioListener::SetVolume(sound);
    if (BgSoundSlider) BgSoundSlider->SetValueWithoutNotify(sound);
}

void MainMenuController::Start() {
    if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) ads->ShowBanner();
    // The first two weapons are always the player's.
    Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 0), 1);
    // Both unlocks are written before the row is refreshed, because refreshWeaponButtons reads
    // them to decide on the lock marks.
    Prefs::SetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, 1), 1);
    refreshWeaponButtons();

    RestoreVolumes();
    setHeading(kMainMenuHeading);
    UpdateCoinsAndText();
    SendEvent("Main_Menu");
    chooseFirstScreen();
}

// A finished mode takes precedence over IsSelection, and each branch clears only the flag it acted
// on. With neither set, the plain main menu comes up with its landscape, and only then is the
// language panel scheduled.
void MainMenuController::chooseFirstScreen() {
    if (isModeCompleted) {
        setHeading(kModeHeading);
        SetActive(ModeSelection, true);
        PlayInAnim(ModeSelection);
        SetActive(MainMenuPanel, false);
        // The finished mode leads on to the next one; the last two stay where they are.
        if (SelectedMode == GameMode::Tutorial || SelectedMode == GameMode::DuckHunting) {
            SelectedMode += 1;
            // Called with the mode already advanced, so that the highlight on the mode screen
            // moves along with the choice.
            Mode_BtnClick(SelectedMode);
        }
        CurrentState = State::ModeSelection;
        isModeCompleted = false;
        // The scene starts with the exit button up; the mode screen needs the back button, or the
        // player could only quit from it.
        exitBtnShow(false);
        ActiveMainMenuScene(false);
    } else if (IsSelection) {
        IsSelection = false;
        exitBtnShow(false);
        setHeading(kWeaponHeading);
        SetActive(WeaponSelection, true);
        PlayOutAnim(MainMenuPanel);
        PlayInAnim(WeaponSelection);
        SetActive(MainMenuPanel, false);
        CurrentState = State::Weaponselection;
        ActiveMainMenuScene(false);
    } else {
        ActiveMainMenuScene(true);
        // Delayed, so the main menu shows first. SelectLanagageCustom itself decides whether the
        // panel still has to open.
        Schedule(kLanguageTimer, kLanguagePanelDelay, [this] { SelectLanagageCustom(); });
    }
}

void MainMenuController::OnDisable() { StopAllRoutines(); }

void MainMenuController::OnDestroy() {
    // A newer menu may have put itself into Instance in its own Awake. Only the current holder
    // clears the handle and the hook; otherwise the old one's destruction would cut off its
    // successor.
    if (Instance.get() != this) return;
    Instance = {};
    DisableAfterDelay::menuPlayOutAnim = nullptr;
}

// ---- panels and sounds --------------------------------------------------------------------------

void MainMenuController::PlayInAnim(const Handle<GameObject>& panel) {
    // The list describes the latest animated panel alone: each call replaces it, and a null panel
    // just leaves it empty. When one panel goes out and another comes in, the second call's
    // animations are the ones kept.
    anim.clear();
    if (panel)
        for (PanelAnimation* a : PanelAnimator::PlayIn(panel.get())) anim.emplace_back(a);
}

void MainMenuController::PlayOutAnim(const Handle<GameObject>& panel) {
    anim.clear();
    if (panel)
        for (PanelAnimation* a : PanelAnimator::PlayOut(panel.get())) anim.emplace_back(a);
}

void MainMenuController::BtnClickSound() {
    // One press is one click: the handlers a press runs may each ask for it (an arrow, then the
    // weapon it shows), and two at the same instant would only add up into one louder click.
    if (lastClickFrame_ == Time::frameCount()) return;
    lastClickFrame_ = Time::frameCount();
    if (MainAudioSource && BtnClickAudio) MainAudioSource->PlayOneShot(BtnClickAudio);
}

void MainMenuController::RewardedSound() {
    if (MainAudioSource && RewardedAudio) MainAudioSource->PlayOneShot(RewardedAudio);
}

// The two buttons are opposites and share this one switch: exit belongs to the main menu, back to
// whatever lies beyond it.
void MainMenuController::exitBtnShow(bool v) {
    SetActive(ExitBtn, v);
    SetActive(BackBtn, !v);
}

void MainMenuController::ActiveMainMenuScene(bool on) {
    if (on) {
        SetActive(MainMenuScene, true);
        StopAllRoutines();  // a second start begins the landscape again from its first step
        StartRoutine(landscape());
    } else {
        SetActive(MainMenuScene, false);
        StopAllRoutines();
    }
}

// An endless timeline in seconds from the start: deer set off at 0, birds land at 2 and are scared
// up at 22, then land again at 42 while the deer are scared. From there birds rise and land in
// turn every 20 seconds, a cycle of 40. StopAllRoutines is what ends it.
Routine MainMenuController::landscape() {
    for (size_t i = 0; i < deerAi.size(); ++i) {
        Component* deer = deerAi[i].get();
        if (!deer) continue;
        // The destination is handed over before the deer is switched on, so it has somewhere to go
        // from its first active frame. A deer without a matching entry is still shown.
        if (i < Deer_Destination.size() && Deer_Destination[i] && deerHooks.setDestination)
            deerHooks.setDestination(*deer, Deer_Destination[i]->transform().position());
        deer->gameObject()->SetActive(true);
    }
    co_await WaitForSeconds(2);
    if (_landingSpotController) _landingSpotController->LandAll();
    co_await WaitForSeconds(20);
    for (;;) {
        if (_landingSpotController) _landingSpotController->ScareAll();
        co_await WaitForSeconds(20);
        if (_landingSpotController) _landingSpotController->LandAll();
        for (const Handle<Component>& deer : deerAi)
            if (deer && deerHooks.scare) deerHooks.scare(*deer);
        co_await WaitForSeconds(20);
    }
}

void MainMenuController::setHeading(const char* text) {
    if (HeadingText) HeadingText->text = text;
}

void MainMenuController::interstitial() {
    if (AdsManagerCustom* ads = AdsManagerCustom::instance.get()) ads->ShowAdmobInterstitial();
}

int MainMenuController::weaponCount() const {
    // The member WeaponSelection hides the class of the same name, hence the rw:: qualification.
    // Without the panel or its component the count is 0, and sniperReady then finds no sniper to
    // switch to.
    rw::WeaponSelection* ws = WeaponSelection ? WeaponSelection->GetComponent<rw::WeaponSelection>() : nullptr;
    return ws ? static_cast<int>(ws->WeaponsObject.size()) : 0;
}

// ---- screen transitions -------------------------------------------------------------------------

void MainMenuController::MainMenuNext_BtnClick() {
    BtnClickSound();
    // Offline, the player stays on the main menu with the connectivity panel over it. CurrentState
    // has not been touched yet, so Back still behaves as on the main menu. The skipInternet flag
    // lets the player through regardless.
    if (Application::internetReachability() == NetworkReachability::NotReachable &&
        !InternetConnectivity_Check::skipInternet) {
        SetActive(InternetConnectivity_Panel, true);
        return;
    }
    CurrentState = State::Weaponselection;
    setHeading(kWeaponHeading);
    exitBtnShow(false);
    SetActive(WeaponSelection, true);
    PlayInAnim(WeaponSelection);
    PlayOutAnim(MainMenuPanel);
    // The landscape lies behind the main menu only. Switching it off also stops its routine, and
    // returning through Back_BtnClick starts it afresh.
    ActiveMainMenuScene(false);
}

void MainMenuController::WeaponsNext_BtnClick() {
    BtnClickSound();
    refreshWeaponButtons();  // the mode screen's row shows the weapon just chosen
    CurrentState = State::ModeSelection;
    setHeading(kModeHeading);
    SetActive(ModeSelection, true);
    PlayInAnim(ModeSelection);
    PlayOutAnim(WeaponSelection);
    interstitial();
}

void MainMenuController::ModeToWeaponSelection() {
    BtnClickSound();
    // The sniper notice comes up over the mode screen or the level screen's tabs.
    PlayOutAnim(CurrentState == State::LevelSelecion ? LevelsPanel : ModeSelection);
    // Changed only after the old state has been read to choose which panel plays out; swapped
    // round, the level screen would never be the one closed.
    CurrentState = State::Weaponselection;
    setHeading(kWeaponHeading);
    SetActive(WeaponSelection, true);
    PlayInAnim(WeaponSelection);
    // kFirstSniperWeapon is a number counted from 1 and the weapon screen takes an index from 0,
    // hence the minus one. The player lands directly on the first sniper.
    if (rw::WeaponSelection* ws = WeaponSelection ? WeaponSelection->GetComponent<rw::WeaponSelection>() : nullptr)
        ws->weaponBtnClick(kFirstSniperWeapon - 1);
}

void MainMenuController::Back_BtnClick() {
    BtnClickSound();
    // The shop can lie over different screens and never changes CurrentState, so it is tested
    // first. Back then closes the shop alone, and the next press moves on from the screen below.
    if (ActiveInHierarchy(ShopPenel)) {
        interstitial();
        // The screen under the shop keeps its own way out: only the main menu has the exit.
        exitBtnShow(CurrentState == State::MainMenu);
        PlayOutAnim(ShopPenel);
        return;
    }
    // Each case walks one step back along weapons, modes and levels, and sets the new state before
    // the panels change over.
    switch (CurrentState) {
        case State::Weaponselection:
            interstitial();
            CurrentState = State::MainMenu;
            setHeading(kMainMenuHeading);
            exitBtnShow(true);
            SetActive(MainMenuPanel, true);
            PlayInAnim(MainMenuPanel);
            PlayOutAnim(WeaponSelection);
            ActiveMainMenuScene(true);
            break;
        case State::ModeSelection:
            CurrentState = State::Weaponselection;
            setHeading(kWeaponHeading);
            exitBtnShow(false);
            PlayOutAnim(ModeSelection);
            SetActive(WeaponSelection, true);
            PlayInAnim(WeaponSelection);
            break;
        case State::LevelSelecion:
            interstitial();
            CurrentState = State::ModeSelection;
            setHeading(kModeHeading);
            exitBtnShow(false);
            SetActive(ModeSelection, true);
            PlayInAnim(ModeSelection);
            PlayOutAnim(LevelsPanel);
            break;
        default: break;  // the main menu has nothing behind it
    }
}

void MainMenuController::Shop_btnClick() {
    BtnClickSound();
    // Back is the shop's way out, so it replaces the exit button even when the shop was opened
    // from the main menu. Back_BtnClick puts the right one up again.
    exitBtnShow(false);
    SetActive(ShopPenel, true);
    PlayInAnim(ShopPenel);
}

void MainMenuController::DailyRewardBTn_click() {
    BtnClickSound();
    exitBtnShow(false);
    SetActive(DailyReward, true);
    PlayInAnim(DailyReward);
}

void MainMenuController::daily_rewardBackbtn() {
    interstitial();
    BtnClickSound();
    PlayOutAnim(DailyReward);
}

void MainMenuController::Setting_BtnClick() {
    BtnClickSound();
    SetActive(SettingPannel, true);
    PlayInAnim(SettingPannel);
}

void MainMenuController::AchievementBtn_Click() {
    BtnClickSound();
    SetActive(AchievementPanel, true);
}

void MainMenuController::OnMusicSlider() {
    if (!BgMusicSlider) return;
    const float v = BgMusicSlider->value();
    // Applied straight to the source, since the music ignores the listener's volume, and stored
    // under the key RestoreVolumes reads at the next start.
    if (BGMusicSource) BGMusicSource->volume = v;
    Prefs::SetFloat(PrefKey::MusicValue, v);
}

void MainMenuController::OnSoundSlider() {
    if (!BgSoundSlider) return;
    const float v = BgSoundSlider->value();
    // Goes to the listener, so it covers whatever does not opt out of its volume as the music
    // does.
    AudioListener::SetVolume(v);
    Prefs::SetFloat(PrefKey::SoundValue, v);
}

void MainMenuController::SelectLanagageCustom() {
    // Marked before the player picks anything, so the panel opens once per installation.
    if (Prefs::Store().HasKey(kLanguageSelectedKey)) return;
    // The stored value itself is never consulted; the presence of the key is what keeps the panel
    // shut from then on.
    Prefs::SetInt(kLanguageSelectedKey, 1);
    SetActive(languageSelectionPanel, true);
}

void MainMenuController::SettingBack_BtnClick() {
    BtnClickSound();
    PlayOutAnim(SettingPannel);
}

void MainMenuController::AchievementBack_BtnClick() {
    BtnClickSound();
    SetActive(AchievementPanel, false);
}

void MainMenuController::ShowAchievementRewardPanel(const std::string& text) {
    if (!AchievementPanel) return;
    if (auto* panel = AchievementPanel->GetComponent<AchievementScript>()) panel->ShowRewardPanel(text);
}

void MainMenuController::sniperNotificationPanelExit() {
    BtnClickSound();
    SetActive(SniperNotification, false);
    // The purchase offer follows the notice only while the first sniper is still locked, as that
    // is the weapon unlockSniperWith sells.
    if (!WeaponUnlocks::IsUnlocked(kFirstSniperWeapon - 1)) PlayInAnim(SniperUnlock_Panel);
}

// ---- currencies ---------------------------------------------------------------------------------

void MainMenuController::UpdateCoinsAndText() {
    // Comes before the labels so that they show balances after seeding. This method also runs
    // after each reward and purchase, so seeding is asked for again every time.
    Currencies::SeedStartingBalances(startingCoins, StartingDiamonds, StartingVc);
    // VC appears twice because two labels show it. The table holds pointers to the handles, and a
    // label that is not assigned is skipped.
    const std::pair<Handle<Text>*, Currency> labels[] = {{&CoinsText, Currency::Coins},
                                                         {&DiamondText, Currency::Diamonds},
                                                         {&VcText, Currency::VC},
                                                         {&VcPanel_Text, Currency::VC}};
    for (auto [label, c] : labels)
        if (*label) (*label)->text = Currencies::ShortBalance(Currencies::Balance(c));
}

// The label refresh comes after the balance has changed; the other way round, the old amount would
// stay on screen.
void MainMenuController::reward(Currency c, int amount) {
    RewardedSound();
    Currencies::Add(c, amount);
    UpdateCoinsAndText();
}

void MainMenuController::rewarCoins(int amount) { reward(Currency::Coins, amount); }
void MainMenuController::rewarDiamonds(int amount) { reward(Currency::Diamonds, amount); }
void MainMenuController::rewardVc(int amount) { reward(Currency::VC, amount); }

void MainMenuController::ShowWatchVideoPanel_coins() {
    BtnClickSound();
    PlayInAnim(WatchVideoCoins);
}
void MainMenuController::ShowWatchVideoPanel_Diamonds() {
    BtnClickSound();
    PlayInAnim(WatchVideoDiamonds);
}
void MainMenuController::ShowWatchVideoPanel_VC() {
    BtnClickSound();
    PlayInAnim(WatchVideoVC);
}

void MainMenuController::WatchVideoToGet_Coins() { watchVideoToGet(Currency::Coins); }
void MainMenuController::WatchVideoToGet_Diamonds() { watchVideoToGet(Currency::Diamonds); }
void MainMenuController::WatchVideoToGet_VC() { watchVideoToGet(Currency::VC); }

void MainMenuController::watchVideoToGet(Currency c) {
    const Handle<GameObject>& offer = c == Currency::Coins      ? WatchVideoCoins
                                      : c == Currency::Diamonds ? WatchVideoDiamonds
                                                                : WatchVideoVC;
    // The offer closes whether or not a video follows, so the notice about a missing one does not
    // come up over it.
    PlayOutAnim(offer);
    // Without an ad manager there is no video either; the player hears why instead of nothing.
    if (RewardedGrant::Ask(AdsManagerCustom::instance.get(), topUpGrant(c)) != RewardedGrant::Outcome::Asked)
        ShowVideoNotAvailable();
}

void MainMenuController::ShowVideoNotAvailable() {
    // The reason is worked out when the notice opens, so the text fits the ad manager's state at
    // that moment, including no manager at all.
    if (VideoNotAvailableText)
        VideoNotAvailableText->text = RewardedGrant::Message(
            RewardedGrant::WhyNoVideo(AdsManagerCustom::instance.get()));
    PlayInAnim(VideoNotAvailable);
}

std::function<void()> MainMenuController::topUpGrant(Currency c) {
    // Holds a handle instead of this, because a video can end after the menu scene has gone. The
    // grant then finds null and does nothing.
    return [h = Handle<MainMenuController>(this), c] {
        if (MainMenuController* m = h.get()) m->payTopUp(c);
    };
}

// These three build the same grant a watched video gets and run it at once, so the amounts and
// panels stay defined in payTopUp alone.
void MainMenuController::CoinsRewarded() { RewardedGrant::Action(topUpGrant(Currency::Coins))(); }
void MainMenuController::DiamondsRewarded() { RewardedGrant::Action(topUpGrant(Currency::Diamonds))(); }
void MainMenuController::VCRewarded() { RewardedGrant::Action(topUpGrant(Currency::VC))(); }

void MainMenuController::payTopUp(Currency c) {
    // Each currency has its own amount in topUps and its own panel. The balance and labels are
    // updated before the panel plays in.
    switch (c) {
        case Currency::Coins:
            rewarCoins(topUps.coins);
            PlayInAnim(AddCoinsPanel);
            break;
        case Currency::Diamonds:
            rewarDiamonds(topUps.diamonds);
            PlayInAnim(Add_diamondsPanel);
            break;
        case Currency::VC:
            rewardVc(topUps.vc);
            PlayInAnim(AddVCPanel);
            break;
    }
}

void MainMenuController::WatchVideoCounter() { Currencies::WatchVideoCounter(); }

void MainMenuController::ClosePanel(const Handle<GameObject>& panel) {
    BtnClickSound();
    PlayOutAnim(panel);
}

// ---- weapons ------------------------------------------------------------------------------------

void MainMenuController::weaponBtn_click(int i) {
    BtnClickSound();
    // Only an unlocked weapon: the row must not hand out a locked one for free.
    if (!WeaponUnlocks::IsUnlocked(i)) return;
    // Index to number: pressing button 2 stores weapon 3, and refreshWeaponButtons subtracts 1
    // again to light button 2.
    selectWeapon = i + 1;
    refreshWeaponButtons();
}

void MainMenuController::refreshWeaponButtons() {
    for (size_t k = 0; k < WeaponButton.size(); ++k) {
        const Handle<GameObject>& b = WeaponButton[k];
        // A button without children has no highlight or lock to set, so it is passed over rather
        // than indexed.
        if (!b || b->children().empty()) continue;
        b->children()[0]->SetActive(static_cast<int>(k) == selectWeapon - 1);
        // Child 1, where there is one: the lock mark.
        if (b->children().size() > 1) b->children()[1]->SetActive(!WeaponUnlocks::IsUnlocked(static_cast<int>(k)));
    }
}

// The argument is ignored: whichever weapon sent the player here, the shop opens on its guns tab.
// CurrentState stays as it is, so Back returns to the screen underneath.
void MainMenuController::visiShopForGuns(int) {
    SetActive(ShopPenel, true);
    PlayInAnim(ShopPenel);
    exitBtnShow(false);
    if (auto* shop = ShopPenel->GetComponent<ShopScript>()) shop->ShowTab(ShopScript::Tab::Guns);
}

void MainMenuController::unlockSniperWithCoins() {
    unlockSniperWith(Currency::Coins, sniperOfferCoins, NotEnoughCoins);
}

void MainMenuController::unlockSniperWithVC() { unlockSniperWith(Currency::VC, sniperOfferVc, NotEnoughVc); }

void MainMenuController::unlockSniperWith(Currency c, int price, const Handle<GameObject>& notEnough) {
    // A balance equal to the price is enough. When it falls short, nothing is spent and the offer
    // stays open behind the notice.
    if (Currencies::Balance(c) < price) {
        PlayInAnim(notEnough);
        return;
    }
    PlayOutAnim(SniperUnlock_Panel);
    RewardedSound();
    PlayInAnim(PurchaseSuccess);
    {
        // The inner braces end the transaction before the labels and the weapon row are refreshed,
        // so both read the finished purchase.
        PrefsTransaction paid;  // the price and the unlock, or neither
        Currencies::Spend(c, price);
        WeaponUnlocks::Unlock(kFirstSniperWeapon - 1);
    }
    UpdateCoinsAndText();
    // The bought sniper is also equipped, so the next sniperReady check passes without searching.
    selectWeapon = kFirstSniperWeapon;
    refreshWeaponButtons();
}

// ---- mode and level selection -------------------------------------------------------------------

void MainMenuController::Mode_BtnClick(int m) {
    BtnClickSound();
    // Stored as given; the range test below protects only the highlight. Callers that cannot vouch
    // for m check it first, as ModeTab_BtnClick does.
    SelectedMode = m;
    // All highlights go off before one goes on, so the previous choice need not be known.
    for (const Handle<GameObject>& b : ModeBtns)
        if (b && !b->children().empty()) b->children()[0]->SetActive(false);
    if (m >= 0 && m < static_cast<int>(ModeBtns.size()) && ModeBtns[m] && !ModeBtns[m]->children().empty())
        ModeBtns[m]->children()[0]->SetActive(true);
}

// More than a test: only deer hunting needs a sniper, and if the player holds a lesser weapon,
// this equips the first unlocked sniper by itself. The notice appears, and the answer is false,
// only when none is unlocked.
bool MainMenuController::sniperReady() {
    if (SelectedMode != GameMode::DeerHunting || selectWeapon >= kFirstSniperWeapon) return true;
    for (int k = kFirstSniperWeapon - 1; k < weaponCount(); ++k) {
        if (Prefs::GetInt(PrefKey::WithIndex(PrefKey::WeaponsUnLock, k), 0) == 1) {
            Log::Trace("Yes Unlocked");
            // Index to number again: if k is 6 at the first unlocked sniper, selectWeapon becomes
            // 7. The row's highlight is not redrawn here.
            selectWeapon = k + 1;
            break;
        }
    }
    if (selectWeapon >= kFirstSniperWeapon) return true;
    Log::Trace("NotificationShow");
    SetActive(SniperNotification, true);
    return false;
}

void MainMenuController::sendModeEvent() {
    // Indexed by mode, so the order must follow the mode numbers. Raising GameMode::Count calls
    // for a new entry here, or the lookup would run past the table.
    static const char* const kModeEvents[] = {"Tutorial_mode_Selected", "Duck_Hunting_mode_Selected",
                                              "Birds_Hunting_mode_Selected", "Deer_Hunting_mode_Selected"};
    if (SelectedMode >= 0 && SelectedMode < GameMode::Count) SendEvent(kModeEvents[SelectedMode]);
}

void MainMenuController::modeNextBtn() {
    BtnClickSound();
    // A refusal leaves the player on the mode screen under the sniper notice, with state, heading
    // and panels untouched and no event sent.
    if (!sniperReady()) return;
    CurrentState = State::LevelSelecion;
    setHeading(kLevelHeading);
    PlayOutAnim(ModeSelection);
    SetActive(LevelsPanel, true);
    PlayInAnim(LevelsPanel);
    sendModeEvent();
}

void MainMenuController::ModeTab_BtnClick(int m) {
    if (m < 0 || m >= GameMode::Count) return;
    // Pressing the tab already open gives its click and nothing more: no rebuilt list, no lost
    // level choice and no second event.
    if (m == SelectedMode) {
        BtnClickSound();
        return;
    }
    const int before = SelectedMode;
    Mode_BtnClick(m);  // the click, the choice, and the mode screen's highlight with it
    // sniperReady judges SelectedMode, so the new mode had to be stored first. If it refuses, the
    // old mode and its highlight are put back, and the level list was never changed.
    if (!sniperReady()) {
        SelectedMode = before;
        for (const Handle<GameObject>& b : ModeBtns)
            if (b && !b->children().empty()) b->children()[0]->SetActive(false);
        if (before >= 0 && before < static_cast<int>(ModeBtns.size()) && ModeBtns[before] &&
            !ModeBtns[before]->children().empty())
            ModeBtns[before]->children()[0]->SetActive(true);
        return;
    }
    if (LevelSelectionScript) {
        LevelSelectionScript->CheckModeSelected();
        // Also resets SelectedLevel to the new mode's newest open level, so a level picked under
        // the old mode cannot carry over.
        LevelSelectionScript->checkLevelUnlocked();
    }
    sendModeEvent();
}

void MainMenuController::LevelBtn_Click(int L) {
    // Unlocked is the index of the newest open level, so equality passes: at 3, levels 0 to 3 can
    // be pressed and 4 is refused.
    if (L > ModeLevels::Unlocked(SelectedMode)) return;  // locked: not even a sound
    BtnClickSound();
    if (LevelSelectionScript) LevelSelectionScript->LevelClick(L);
    // LevelClick only moves the highlight and the description; the choice itself is recorded here.
    SelectedLevel = L;
}

void MainMenuController::LevelNext_BtnClick() {
    BtnClickSound();
    interstitial();
    // The screen must be active before LoadScene, which starts its waiting routine on it. If the
    // scene is not registered, Loading switches itself off and the level screen is there again.
    SetActive(LoadingScreen, true);
    Loading* loading = LoadingScreen ? LoadingScreen->GetComponent<Loading>() : nullptr;
    if (!loading) {
        Log::Error("MainMenuController: no loading screen to load " + std::string(PrefKey::GamePlaySceneName));
        return;
    }
    loading->LoadScene(std::string(PrefKey::GamePlaySceneName));
}

}  // namespace rw
