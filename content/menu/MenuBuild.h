#pragma once
// Inside content/menu: what the parts of the menu builder share while they lay the scene out.
#include <functional>

#include "content/menu/MenuData.h"
#include "engine/core/GameObject.h"
#include "game/frontend/HuntJournalScreen.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/TrophyLodge.h"

namespace rw {

class PlayerProfile_Name;
class PopUpManager;
class SelectLanguageHandler;

struct MenuBuild {
    const MenuData& data;
    MainMenuController* menu;
    Handle<MainMenuController> handle;
    PlayerProfile_Name* profile;             // on the controller's object
    SelectLanguageHandler* languages;        // on the controller's object
    PopUpManager* popups = nullptr;          // made with the overlays
    Handle<HuntJournalScreen> journal = {};  // made before the main menu's buttons
    Handle<TrophyLodge> lodge = {};          // likewise

    // Runs a controller operation while the controller lives.
    std::function<void()> On(void (MainMenuController::*fn)()) const {
        return [h = handle, fn] {
            if (MainMenuController* m = h.get()) (m->*fn)();
        };
    }
};

// The overlays first (MenuOverlays.cpp): the main menu's buttons belong to components made there.
// Then the four screens and the header (MenuScreens.cpp).
void BuildMenuOverlays(MenuBuild& b, GameObject* canvas);
// The economy's overlays: ShopScreen.cpp, DailyRewardScreen.cpp, AchievementsScreen.cpp.
void BuildShop(const MenuBuild& b, GameObject* canvas);
void BuildDailyReward(const MenuBuild& b, GameObject* canvas);
void BuildAchievements(const MenuBuild& b, GameObject* canvas);
// The hunting journal overlay (JournalScreen.cpp); sets `journal`.
void BuildJournal(MenuBuild& b, GameObject* canvas);
// The trophy lodge, its hall and its overlay (LodgeScreen.cpp); sets `lodge`.
void BuildLodge(MenuBuild& b, GameObject* canvas);
void BuildMenuScreens(const MenuBuild& b, GameObject* canvas);
void BuildMenuHeader(const MenuBuild& b, GameObject* canvas);
// The balances on the heading's row and the top-up panels (MenuCurrencies.cpp). Kinds: 0 coins,
// 1 diamonds, 2 VC.
void BuildCurrencyBar(const MenuBuild& b, GameObject* row);
void BuildCurrencyPanels(const MenuBuild& b, GameObject* canvas);
void CurrencyIcon(GameObject* parent, int kind, Vector2 at, float size);
// The weapon screen's panel and its component (WeaponScreen.cpp); once the other screens are in, its
// controls, its panels on the overlay canvas, the sniper offer and the mode screen's weapon row.
void BuildWeaponScreen(const MenuBuild& b, GameObject* canvas);
void BuildWeaponPanels(const MenuBuild& b, GameObject* overlay);
// The house ads on the main menu and the mode screen, and the rectangle on the loading screen
// (MenuHouseAds.cpp), once the screens exist.
void BuildMenuHouseAds(const MenuBuild& b);

}  // namespace rw
