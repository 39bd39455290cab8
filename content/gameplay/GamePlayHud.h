#pragma once
// The gameplay scene's interface: every field of UI_MangerGamePlay as an object named after the
// field, its buttons bound to the HUD's handlers and its sliders to the volume handlers.
//
//   HUD (UI_MangerGamePlay, AudioSource)
//     playerCanvas             the on-foot controls of content/player: PlayerJoystick, Fire, Zoom,
//                              SprintBtn, BeepButton (first child BeepHint), FluitBtnHelp, ...
//     deerHunting_PlayerCanvas the same controls for the deer hunt, PlayerJoystick_Deer, no caller
//     RccCanvas, jetSkiCanvas  the car and jet-ski controls (their layouts come with the vehicles)
//     GeneralCanvas            LevelNo, ScoreBox/Score, PauseBtn, Badge0..2,
//                              PausePanel (Resume, Home, Restart, MusicSldider, SoundSlider),
//                              CompletePanel (LevelReward, AccuracyReward, ApreciationReward,
//                              TotalReward, Star0..2, DoubleReward, Next, Restart, Home),
//                              FailedPanel (Restart, Home)
//     CutSceneCanvas           ConversationBox (Line, Icon), SkipBtn
//     OverlayCanvas            ObjectiveBar (ObjectiveText, ObjectiveOk), HelpingText0..1,
//                              sniperScope_deer, SniperScope_Duck, SniperNotification
//                              (SniperWeaponSelection), DeerStartingImage (Deer Hunting only: a card
//                              with Title and Message), NoVideoAvailable,
//                              WeaponChangePanel (weaponsImages0..3, WeaponPanelOk)
//     loading                  Loading, LoadingText
// Canvas units on the 1920x1080 reference canvas.
#include "engine/core/GameObject.h"

namespace rw {

class InputControl;
class SingleCharacotrDisplay;
class UI_MangerGamePlay;

class GamePlayHud {
public:
    // Builds under `parent` (null: a root). `input` is the player's, for the bird caller.
    static UI_MangerGamePlay* Build(GameObject* parent, InputControl* input);
    // The conversation box the cut-scenes share, on the HUD's cut-scene canvas.
    static SingleCharacotrDisplay* ConversationBox(const UI_MangerGamePlay& hud);
};

}  // namespace rw
