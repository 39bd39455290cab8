#pragma once
// The weapon screen: the catalogue browsed with the arrows or the button list, the weapon on show
// on its stand with its four stat bars, and the ways to unlock a locked one (a price in VC, coins or
// diamonds, or rewarded videos counted per weapon). An unlocked weapon on show is the selection.
// Registers itself in `instance`. Main thread, except the reward action.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/WeaponUnlocks.h"

namespace rw {

class WeaponSelection : public Component {
    RW_COMPONENT(WeaponSelection)

public:
    static inline Handle<WeaponSelection> instance;

    // One weapon's bars, each 0..1.
    struct weaponStats {
        float Damage = 0, FireRate = 0, range = 0, Accuracy = 0;
    };

    std::vector<Handle<GameObject>> WeaponsObject;  // one model per weapon; its length is the catalogue size
    std::vector<Handle<GameObject>> WeaponsBtn;     // child 1 the selection mark, child 3 the lock mark
    Handle<Image> Damage, FireRate, range, Accuracy;
    Handle<Text> DamagePer, FireRatePer, RangePer, AccuracyPer;
    std::vector<weaponStats> WeaponsValues;
    Handle<GameObject> PurchaseBTn;  // for a locked weapon
    Handle<GameObject> NextBTn;      // for an unlocked one
    Handle<GameObject> successUnlockPanel;
    Handle<GameObject> FailedPanel;  // not enough coins or diamonds
    Handle<GameObject> VideoNotAvailable;
    int CurrentIndex = 0;  // the weapon on show
    std::vector<int> CoinsPrice, GemsPrice, VcPrice;
    Handle<ScrollRect> scrollRect;  // holds WeaponsBtn
    Handle<GameObject> buyPanel;
    Handle<Text> VcPriceText, CoinsPriceText, GemsPriceText;
    Handle<GameObject> WatchVideoBtn;
    std::string watchvideoCounter_pref{WeaponUnlocks::watchvideoCounter_pref};  // the stored counters use it
    bool RewardedVideoDelay = false;  // a video was asked for less than kVideoDelay seconds ago
    std::vector<int> PlayerVideoTargets;
    Handle<Text> WatchVideoTargetText;

    Handle<GameObject> WeaponStand;        // the stand and its camera, shown with the screen
    std::vector<std::string> WeaponNames;  // index = weapon
    Handle<Text> WeaponNameText;           // the name of the weapon on show
    std::vector<float> EffectiveRange;     // metres, index = weapon: where two aimed shots drop a sitting duck
    Handle<Text> EffectiveRangeText;       // the effective range of the weapon on show

    static constexpr float kVideoDelay = 3;        // seconds in which a second tap asks for nothing
    static constexpr float kSuccessPanelHide = 3;  // seconds the success panel stays after diamonds or videos

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void weaponBtnClick(int i);
    void Left();
    void right();
    void BuyBtnClick();
    void Buy_byVC();
    void Buy_byCoins();
    void Buy_byGems();
    void watchVideoToUnlock();
    void watchVideoText_update();
    void CheckWeaponsLock();
    void setWeaponValues(int i);
    // "Effective range 40 m": whole metres, the label's wording (translated with the number as {0}).
    static std::string EffectiveRangeLabel(float metres);
    // The reward action of an unlock video: any thread; queues the count for the main loop.
    void Get_Rewarded();
    // The close buttons of the screen's panels.
    void ClosePanel(const Handle<GameObject>& panel);

    static bool IsUnlocked(int i);

private:
    void showModel(int i);
    void step(int by);
    bool inCatalogue(int i) const { return i >= 0 && i < static_cast<int>(WeaponsObject.size()); }
    static int at(const std::vector<int>& prices, int i);
    void bought(int i, bool hideLater);
    void countVideo();
    void hideSuccessLater();
};

}  // namespace rw
