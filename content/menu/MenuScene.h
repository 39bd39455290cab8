#pragma once
// content/menu, the public face: the menu scene "MainMenu".
//
// Register() reads data/menu.json, data/languages.json and data/weapons.json (bad data throws
// rw::DataError naming file, line and field) and registers the builder. The scene:
//
//   MainMenuController  MainMenuController, BGMusic and MainAudio sources, MenuLandscapeHookup
//                       (adds "MenuLandscape" when that scene is registered)
//   MenuCanvas          MainMenuPanel (MenuBackdrop, MainMenuNext_BtnClick, OnPlayerClick/playernameHeader,
//                       SelecteLanguage/language+flag, rateButton, moreButton, privacyButton),
//                       WeaponSelection (SelectionSwipeArea, WeaponName, WeaponsNext_BtnClick),
//                       ModeSelection (Mode_BtnClick0..3 with Highlight, Progress, PercText; modeNextBtn),
//                       LevelsPanel (ModeTab0..3, scrollRect/Viewport/Content/LevelBtn_Click0..9 with
//                       Highlight, LevelNoText, Lock; DescriptionText, LevelNext_BtnClick),
//                       Header (ExitBtn, Back_BtnClick, HeadingText, Shop_btnClick, DailyRewardBTn_click,
//                       AchievementBtn_Click, Setting_BtnClick)
//   OverlayCanvas       SettingPannel (BgMusicSlider, BgSoundSlider, SettingBack_BtnClick), ShopPenel,
//                       DailyReward, AchievementPanel, SniperNotification, InternetConnectivity_Panel,
//                       PopUpManager/PopUpDialog (heading, description, yes, no), playerNamePanel
//                       (playerNameInput, okBtn), languageSelectionPanel (one button per language named
//                       after it, CrossBtn)
//   LoadingScreen       Loading, LoadingText
//   WeaponShowcase      far below the landscape: WeaponStand (the ten weapon models, GunRoot) and
//                       SelectionCamera (SelectionCameraRotation), on while the weapon screen is open
// Canvas units on the 1920x1080 reference canvas.
#include "content/menu/MenuData.h"

namespace rw {

class MenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    static constexpr const char* kLandscape = "MenuLandscape";

    static void Register();
    static void Register(MenuData data);
};

}  // namespace rw
