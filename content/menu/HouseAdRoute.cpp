#include "content/menu/HouseAdRoute.h"

#include "game/frontend/MainMenuController.h"
#include "game/progress/GameMode.h"

namespace rw {

namespace {

// The level screen of `mode`, from wherever the menu stands.
void LevelsOf(MainMenuController& m, int mode) {
    using State = MainMangerState;
    // The shop or the daily reward over the screen goes first, as its back button would take it.
    for (const Handle<GameObject>* over : {&m.ShopPenel, &m.DailyReward})
        if (*over && (*over)->activeSelf()) m.PlayOutAnim(*over);
    if (m.CurrentState == State::LevelSelecion) {
        m.ModeTab_BtnClick(mode);
        return;
    }
    if (m.CurrentState != State::Weaponselection && m.CurrentState != State::ModeSelection) {
        m.MainMenuNext_BtnClick();
        if (m.CurrentState != State::Weaponselection) return;  // the connectivity gate is up
    }
    if (m.CurrentState == State::Weaponselection) m.WeaponsNext_BtnClick();
    m.Mode_BtnClick(mode);
    m.modeNextBtn();
}

}  // namespace

bool HouseAdRoute::Follow(AdCreativeArt::Leads leads) {
    MainMenuController* m = MainMenuController::Instance.get();
    if (!m) return false;
    switch (leads) {
        case AdCreativeArt::Leads::DeerLevels: LevelsOf(*m, GameMode::DeerHunting); break;
        case AdCreativeArt::Leads::DuckLevels: LevelsOf(*m, GameMode::DuckHunting); break;
        case AdCreativeArt::Leads::WeaponShop: m->visiShopForGuns(0); break;
        case AdCreativeArt::Leads::DailyReward: m->DailyRewardBTn_click(); break;
    }
    return true;
}

}  // namespace rw
