#include "content/gameplay/GamePlayWiring.h"

#include "content/art/SoundArt.h"
#include "content/gameplay/FlockVoice.h"
#include "engine/audio/AudioSource.h"
#include "game/field/FieldHooks.h"
#include "game/field/InputControl.h"
#include "game/field/ZoomInOut.h"
#include "game/field/SmoothMouseLook.h"
#include "game/progress/Selection.h"
#include "game/play/Crosshair.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "game/progress/GameSettings.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {
namespace {

// One reticle at a time: the deer scope in the deer hunt, the bird scope everywhere else. Both drawn
// at once put the bird ring over the deer cross-hairs.
void Scopes(bool up) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!hud) return;
    if (up) hud->PlayScopeSound();
    const bool deer = Selection::SelectedMode == GameMode::DeerHunting;
    SetActive(hud->SniperScope_Duck, up && !deer);
    SetActive(hud->sniperScope_deer, up && deer);
    if (auto* zoom = up ? hud->gameObject()->GetComponent<ZoomInOut>() : nullptr) zoom->ShowWeaponZoom();
}

}  // namespace

void GamePlayWiring::Awake() {
    installed_ = this;
    FieldHooks::InstallLevelHooks();
    if (PlayerWeapons* set = weapons.get()) {
        FieldHooks::Install(*set);
        set->onScopeIn = [](FpsWeapon&) { Scopes(true); };
        set->onScopeOut = [](FpsWeapon&) { Scopes(false); };
    }
    Handle<PlayerWeapons> set = weapons;
    GameManager::hooks.giveWeapon = [set](int slot) {
        if (PlayerWeapons* w = set.get()) w->GiveWeapon(slot);
    };
    GameManager::hooks.roundsLeft = [set] {
        PlayerWeapons* w = set.get();
        return w ? w->RoundsLeft() : -1;
    };
    InputControl::hooks.LandAll = [] {
        GameManager* gm = GameManager::Instance.get();
        // A key holds the caller's control too: the level controller may have landed this press already.
        if (!gm || gm->landCalOnce) return;
        gm->LandAll();
        gm->landCalOnce = true;
    };
    InputControl::hooks.FluitBtnPress = [] {
        // Every press is heard: the level's caller clip on the caller's source, which the pause
        // panel pauses and the level's end stops.
        if (GameManager* gm = GameManager::Instance.get(); gm && gm->CallingSource) {
            AudioSource& caller = *gm->CallingSource;
            caller.PlayOneShot(caller.clip ? caller.clip : SoundArt::Get("BirdCaller"));
            FlockVoice::AnswerCaller();
        }
        if (UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get()) hud->FluitBtnPress();
    };
    InputControl::hooks.ShowHelpText = [] {
        UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
        if (hud && !hud->HelpingText.empty()) SetActive(hud->HelpingText[0], true);
    };
    SmoothMouseLook::levelStartHook = []() -> const Transform* {
        GameManager* gm = GameManager::Instance.get();
        GameObject* marker = gm ? gm->CurrentLevel.playerPos.get() : nullptr;
        return marker ? &marker->transform() : nullptr;
    };
}

void GamePlayWiring::OnDestroy() {
    // A reload builds the next scene's wiring before this one may be gone: leave its hooks alone.
    if (installed_.get() != this) return;
    ClearAll();
    installed_.reset();
}

void GamePlayWiring::ClearAll() {
    FieldHooks::ClearLevelHooks();
    GameManager::hooks = {};
    InputControl::hooks = {};
    SmoothMouseLook::levelStartHook = nullptr;
    LandingSpotController::defaultFlock = nullptr;
    LandingSpotController::onScare = nullptr;
    LandingSpot::controllerProvider = nullptr;
}

}  // namespace rw
