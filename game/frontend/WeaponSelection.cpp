/*
 * Runs the weapon screen around CurrentIndex, the weapon on show, which the purchases, the video
 * reward and the labels all read. Arrows and list buttons meet in weaponBtnClick, which sets the
 * buttons, moves the selection if the weapon is unlocked, and redraws the model, stats and marks.
 * A purchase or a completed video count goes through WeaponUnlocks and then calls weaponBtnClick
 * again, so the screen picks up the new lock state. Sel::selectWeapon counts from 1 while indexes
 * here count from 0, hence the +1 and -1 between them.
 */
#include "game/frontend/WeaponSelection.h"

#include <algorithm>

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/Currencies.h"
#include "game/economy/RewardedGrant.h"
#include "game/economy/WeaponUnlocks.h"
#include "game/frontend/MainMenuController.h"
#include "game/services/AdsManagerCustom.h"
#include "game/util/ScrollerVisibility.h"

namespace rw {

using Sel = MainMenuController;

namespace {

constexpr const char* kDelayTimer = "RewardedVideoDelay";
// Key shared by Schedule and CancelScheduled in hideSuccessLater; both must use the same one for a
// pending hide to be found.
constexpr const char* kSuccessTimer = "successUnlockPanel";

// Panel animations belong to the menu controller, so with no menu instance a panel is neither
// played in nor out.
void PlayIn(const Handle<GameObject>& panel) {
    if (Sel* m = Sel::Instance.get()) m->PlayInAnim(panel);
}

void PlayOut(const Handle<GameObject>& panel) {
    if (Sel* m = Sel::Instance.get()) m->PlayOutAnim(panel);
}

void ClickSound() {
    if (Sel* m = Sel::Instance.get()) m->BtnClickSound();
}

// A button with k or fewer children is skipped, so list buttons may lack the marks.
void Child(const Handle<GameObject>& g, size_t k, bool on) {
    if (g && g->children().size() > k) g->children()[k]->SetActive(on);
}

}  // namespace

void WeaponSelection::Awake() { instance = Handle<WeaponSelection>(this); }

void WeaponSelection::OnDestroy() {
    // Clears the registration only if it is still this component's, so another instance that has
    // registered since stays reachable.
    if (instance.get() == this) instance = {};
}

bool WeaponSelection::IsUnlocked(int i) { return WeaponUnlocks::IsUnlocked(i); }

// Reads a per-weapon table, prices and video targets alike. A negative index or one past the end
// gives 0, so the tables may be shorter than the catalogue.
int WeaponSelection::at(const std::vector<int>& prices, int i) {
    return i >= 0 && i < static_cast<int>(prices.size()) ? prices[i] : 0;
}

void WeaponSelection::OnEnable() {
    if (WeaponStand) WeaponStand->SetActive(true);
    // The arrows and the buy panel work on the weapon on show, which is the selection.
    // A selection that is not unlocked (another profile's) falls back to the first weapon.
    if (!inCatalogue(Sel::selectWeapon - 1) || !IsUnlocked(Sel::selectWeapon - 1)) Sel::selectWeapon = 1;
    const int shown = Sel::selectWeapon - 1;
    // Still fails after the fallback to weapon 1 when the catalogue is empty; CurrentIndex and the
    // buttons are then left alone.
    if (!inCatalogue(shown)) return;
    CurrentIndex = shown;
    // Asked afresh, because the fallback above picks weapon 1 without checking its lock.
    const bool unlocked = IsUnlocked(shown);
    SetActive(NextBTn, unlocked);
    SetActive(PurchaseBTn, !unlocked);
    SetActive(WatchVideoBtn, !unlocked);
    showModel(shown);
    setWeaponValues(shown);
    watchVideoText_update();
}

void WeaponSelection::OnDisable() {
    // No model has index -1, so this switches them all off and leaves the name label as it was.
    showModel(-1);
    if (WeaponStand) WeaponStand->SetActive(false);
}

void WeaponSelection::weaponBtnClick(int i) {
    if (!inCatalogue(i)) return;
    CurrentIndex = i;
    const bool unlocked = IsUnlocked(i);
    SetActive(WatchVideoBtn, !unlocked);
    SetActive(PurchaseBTn, !unlocked);
    SetActive(NextBTn, unlocked);
    // Browsing to a locked weapon keeps the earlier selection. This must come before
    // setWeaponValues, which ends in CheckWeaponsLock and places the selection mark from
    // selectWeapon.
    if (unlocked) Sel::selectWeapon = i + 1;
    showModel(i);
    ClickSound();
    setWeaponValues(i);
    watchVideoText_update();
}

void WeaponSelection::Left() { step(-1); }
void WeaponSelection::right() { step(+1); }

void WeaponSelection::step(int by) {
    const int n = static_cast<int>(WeaponsObject.size());
    if (n == 0) return;
    CurrentIndex += by;
    ClickSound();
    // Wraps at both ends: with 5 weapons, going left from 0 gives -1 and then 4, and going right
    // from 4 gives 5 and then 0. One correction is enough because the step is a single place.
    if (CurrentIndex < 0) CurrentIndex = n - 1;
    if (CurrentIndex >= n) CurrentIndex = 0;
    weaponBtnClick(CurrentIndex);
    // The index is valid for WeaponsObject, but the button list is a separate vector and may be
    // shorter, so it is checked again before scrolling.
    if (!scrollRect || !scrollRect->content || CurrentIndex >= static_cast<int>(WeaponsBtn.size())) return;
    if (!WeaponsBtn[CurrentIndex]) return;
    if (auto* item = WeaponsBtn[CurrentIndex]->GetComponent<RectTransform>())
        ScrollerVisibility::BringChildIntoView(*scrollRect, *item);
}

void WeaponSelection::setWeaponValues(int i) {
    if (i >= 0 && i < static_cast<int>(WeaponsValues.size())) {
        const weaponStats& s = WeaponsValues[i];
        // Pairs each bar with its label. The order must match the values array below, since both
        // are read with the same k.
        const std::pair<Handle<Image>*, Handle<Text>*> bars[] = {
            {&Damage, &DamagePer}, {&FireRate, &FireRatePer}, {&range, &RangePer}, {&Accuracy, &AccuracyPer}};
        const float values[] = {s.Damage, s.FireRate, s.range, s.Accuracy};
        for (int k = 0; k < 4; ++k) {
            if (*bars[k].first) (*bars[k].first)->SetFillAmount(values[k]);
            // The bar takes the fraction itself and the label a rounded percentage: 0.856 fills
            // the bar to 0.856 and reads 86%.
            if (*bars[k].second)
                (*bars[k].second)->text = std::to_string(static_cast<int>(std::lround(values[k] * 100))) + "%";
        }
    }
    if (EffectiveRangeText && i >= 0 && i < static_cast<int>(EffectiveRange.size()))
        EffectiveRangeText->text = EffectiveRangeLabel(EffectiveRange[i]);
    // Runs even when the weapon has no stats row, so the marks on the buttons stay current.
    CheckWeaponsLock();
}

// Negative distances count as 0 and the rest round to the nearest metre, so 39.6 gives "Effective
// range 40 m".
std::string WeaponSelection::EffectiveRangeLabel(float metres) {
    return "Effective range " + std::to_string(static_cast<long>(std::lround(std::max(metres, 0.0f)))) + " m";
}

void WeaponSelection::CheckWeaponsLock() {
    for (size_t i = 0; i < WeaponsBtn.size(); ++i) {
        // The selection mark is taken off every button first and put back on one below, so two
        // buttons never carry it together.
        Child(WeaponsBtn[i], 1, false);
        Child(WeaponsBtn[i], 3, !IsUnlocked(static_cast<int>(i)));
    }
    const int selected = Sel::selectWeapon - 1;
    if (selected >= 0 && selected < static_cast<int>(WeaponsBtn.size())) Child(WeaponsBtn[selected], 1, true);
}

void WeaponSelection::BuyBtnClick() {
    ClickSound();
    PlayIn(buyPanel);
    // Pointers to the handles and tables let one loop fill the three labels; a weapon without an
    // entry in a table shows 0.
    const std::pair<Handle<Text>*, const std::vector<int>*> labels[] = {
        {&VcPriceText, &VcPrice}, {&CoinsPriceText, &CoinsPrice}, {&GemsPriceText, &GemsPrice}};
    for (auto [label, prices] : labels)
        if (*label) (*label)->text = std::to_string(at(*prices, CurrentIndex));
}

void WeaponSelection::Buy_byVC() {
    ClickSound();
    const int i = CurrentIndex;
    // Only the price of the chosen currency is named; the other fields of the argument keep their
    // defaults.
    const auto r = WeaponUnlocks::Buy(i, Currency::VC, {.vc = at(VcPrice, i)});
    if (r == WeaponUnlocks::Purchase::NotEnough) {
        // A shortage of VC opens the menu's own panel, where coins and diamonds use this screen's
        // FailedPanel.
        if (Sel* m = Sel::Instance.get()) m->ShowWatchVideoPanel_VC();
    } else if (r == WeaponUnlocks::Purchase::Bought) {
        bought(i, false);
    }
}

void WeaponSelection::Buy_byCoins() {
    ClickSound();
    const int i = CurrentIndex;
    const auto r = WeaponUnlocks::Buy(i, Currency::Coins, {.coins = at(CoinsPrice, i)});
    if (r == WeaponUnlocks::Purchase::NotEnough) PlayIn(FailedPanel);
    if (r == WeaponUnlocks::Purchase::Bought) bought(i, false);
}

void WeaponSelection::Buy_byGems() {
    ClickSound();
    const int i = CurrentIndex;
    const auto r = WeaponUnlocks::Buy(i, Currency::Diamonds, {.gems = at(GemsPrice, i)});
    if (r == WeaponUnlocks::Purchase::NotEnough) PlayIn(FailedPanel);
    // Passing true puts the success panel on a timer; the VC and coin purchases pass false and set
    // none.
    if (r == WeaponUnlocks::Purchase::Bought) bought(i, true);
}

void WeaponSelection::bought(int i, bool hideLater) {
    SetActive(buyPanel, false);
    PlayIn(successUnlockPanel);
    if (Sel* m = Sel::Instance.get()) m->UpdateCoinsAndText();
    // Repeats the click on the same weapon: now that it is unlocked, it becomes the selection and
    // the next button replaces the buy and video buttons.
    weaponBtnClick(i);
    if (hideLater) hideSuccessLater();
}

void WeaponSelection::hideSuccessLater() {
    // Drops a hide still pending from an earlier unlock. With unlocks at 0 and 2 seconds the panel
    // goes at 5 seconds, not at 3.
    CancelScheduled(kSuccessTimer);
    Schedule(kSuccessTimer, kSuccessPanelHide, [this] { PlayOut(successUnlockPanel); });
}

void WeaponSelection::watchVideoToUnlock() {
    ClickSound();
    // The no-video panel is the menu's, which says why no video can come.
    auto noVideo = [this] {
        if (Sel* m = Sel::Instance.get()) m->ShowVideoNotAvailable();
        else
            PlayIn(VideoNotAvailable);
    };
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        noVideo();
        return;
    }
    AdsManagerCustom* ads = AdsManagerCustom::instance.get();
    if (!ads) return;
    if (!ads->isAdmobRewardedVideoAvailable()) {
        noVideo();
        return;
    }
    // Tested after the network and availability checks, so a tap within the delay can still bring
    // up the no-video panel but does not ask for a second video.
    if (RewardedVideoDelay) return;
    RewardedVideoDelay = true;
    // The reward can arrive after this component is gone, so the callback holds a handle and does
    // nothing once it is empty.
    RewardedGrant::Ask(ads, [h = Handle<WeaponSelection>(this)] {
        if (WeaponSelection* w = h.get()) w->countVideo();
    });
    // A scheduled call, not a routine: it runs on while the screen is closed, so the flag clears.
    Schedule(kDelayTimer, kVideoDelay, [this] { RewardedVideoDelay = false; });
}

void WeaponSelection::Get_Rewarded() {
    // Action returns a callable, and the trailing parentheses run it at once.
    RewardedGrant::Action([h = Handle<WeaponSelection>(this)] {
        if (WeaponSelection* w = h.get()) w->countVideo();
    })();
}

void WeaponSelection::countVideo() {
    const int i = CurrentIndex;
    if (!inCatalogue(i) || IsUnlocked(i)) return;  // a late reward for a weapon bought meanwhile
    // False means the target is not reached yet, so only the counter text changes; true is treated
    // as the unlock.
    if (!WeaponUnlocks::RecordUnlockVideo(i, at(PlayerVideoTargets, i))) {
        watchVideoText_update();
        return;
    }
    PlayIn(successUnlockPanel);
    weaponBtnClick(i);
    hideSuccessLater();
}

void WeaponSelection::watchVideoText_update() {
    if (!WatchVideoTargetText) return;
    // A count stored under an older, higher target shows as the target reached, never beyond.
    const int target = at(PlayerVideoTargets, CurrentIndex);
    // With a target of 5, a stored count of 2 reads "2/5" and a stored count of 7 reads "5/5".
    WatchVideoTargetText->text = std::to_string(std::min(WeaponUnlocks::VideoCount(CurrentIndex), target)) + "/" +
                                 std::to_string(target);
}

void WeaponSelection::ClosePanel(const Handle<GameObject>& panel) {
    ClickSound();
    PlayOut(panel);
}

// Leaves at most one model active, and none when i matches no entry.
void WeaponSelection::showModel(int i) {
    for (size_t k = 0; k < WeaponsObject.size(); ++k)
        if (WeaponsObject[k]) WeaponsObject[k]->SetActive(static_cast<int>(k) == i);
    if (WeaponNameText && i >= 0 && i < static_cast<int>(WeaponNames.size())) WeaponNameText->text = WeaponNames[i];
}

}  // namespace rw
