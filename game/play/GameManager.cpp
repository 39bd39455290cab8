/*
 * Runs one level of the selected mode from set-up to result. Awake picks the level's data, and
 * Init_Mode or DeerHuntingLevelinit later places the figures and switches the level on, for some
 * levels after an opening cut-scene. During play EnemyKilled counts toward the target while Update
 * watches the ammunition. Both lead, through delayed routines, to LevelComplete or LevelFailed,
 * which share endLevel. The flags completed, LevelCompleted and failed hold this together: the
 * first marks the target as reached, the other two a level that is over, and each delayed routine
 * checks them again after its wait.
 */
#include "game/play/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/visual/RenderSettings.h"
#include "game/progress/Selection.h"
#include "game/play/CutScene_Manager.h"
#include "game/play/CutSceneScript.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/LevelEvents.h"
#include "game/play/LevelRecord.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/Balance.h"
#include "game/progress/GameMode.h"
#include "engine/audio/AudioListener.h"
#include "game/progress/GameSettings.h"
#include "game/progress/HuntJournal.h"
#include "game/progress/HuntLog.h"
#include "game/progress/PrefKey.h"
#include "kits/fps/PlayerWeapons.h"
#include "game/progress/Rewards.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

namespace {

// The hooks content/ installs go with the scene objects they serve.
const bool hooksResetWithRuntime = Runtime::OnReset([] { GameManager::hooks = {}; });

using Sel = Selection;

// Null when the scene has no HUD, so callers test it and the level runs without one.
UI_MangerGamePlay* hud() { return UI_MangerGamePlay::Instance.get(); }

// With either handle empty the object stays where it is. The player is placed without rotation and
// so keeps its facing.
void placeAt(const Handle<GameObject>& object, const Handle<GameObject>& marker, bool withRotation) {
    if (!object || !marker) return;
    object->transform().SetPosition(marker->transform().position());
    if (withRotation) object->transform().SetRotation(marker->transform().rotation());
}

// Null for a level with no object or no deer script on it; the deer calls then do nothing.
DeerHuntingLevelScript* deerLevel(const LevelData& level) {
    return level.LevelObject ? level.LevelObject->GetComponent<DeerHuntingLevelScript>() : nullptr;
}

}  // namespace

// ---- scene set-up -------------------------------------------------------------------------------

void GameManager::Awake() {
    // Set before the table is checked, so even an unknown mode leaves an Instance for others to
    // reach.
    Instance = this;
    installFlockHooks();
    const int mode = Sel::SelectedMode;
    const std::vector<LevelData>* table = LevelTable(mode);
    if (!table) {
        Log::Error("GameManager: unknown mode " + std::to_string(mode));
        return;
    }
    // Modes up to DuckHunting use the first sky and later ones the second; a list too short leaves
    // the scene's own sky.
    const size_t sky = mode <= GameMode::DuckHunting ? 0 : 1;
    if (sky < skybox.size()) RenderSettings::skybox = skybox[sky];
    const int level = Sel::SelectedLevel;
    if (level >= 0 && static_cast<size_t>(level) < table->size()) {
        CurrentLevel = (*table)[level];
    } else {
        // The menu only offers levels the tables hold; a mismatch is bad data, not a reason to crash.
        Log::Error("GameManager: mode " + std::to_string(mode) + " has no level " + std::to_string(level) +
                   " (its table holds " + std::to_string(table->size()) + ")");
    }
    playMusic(mode == GameMode::Tutorial ? BgJungle : BgLake);
}

void GameManager::Start() {
    UI_MangerGamePlay* ui = hud();
    RestoreVolumes();

    if (AdsManagerCustom::instance) AdsManagerCustom::instance->ShowBanner();
    StartRoutine(DeActivePlayerAfterDelay());
    if (ui) SetActive(ui->DeerStartingImage, true);
    SendLevelEvent(LevelStartEventName(Sel::SelectedMode, Sel::SelectedLevel));

    // The caller's sound is chosen by level here, so CallingBirdSound needs one clip per Birds
    // Hunting level, in level order.
    if (Sel::SelectedMode == GameMode::BirdsHunting && CallingSource) {
        const int level = Sel::SelectedLevel;
        if (level >= 0 && static_cast<size_t>(level) < CallingBirdSound.size())
            CallingSource->clip = CallingBirdSound[level];
        else
            Log::Error("GameManager: no bird-caller clip for level " + std::to_string(level));
    }
}

void GameManager::RestoreVolumes() {
    UI_MangerGamePlay* ui = hud();
    // Keeps the sound slider, which sets the listener's volume, from changing the music as well.
    if (BgMusicAudioSource) BgMusicAudioSource->ignoreListenerVolume = true;
    // Applied here, not through the sliders: a stored value equal to the slider's starting one
    // would fire no change and leave the sources at full volume.
    const float music = GameSettings::Float(PrefKey::MusicValue);
    if (ui && ui->MusicSldider) ui->MusicSldider->SetValueWithoutNotify(music);
    if (BgMusicAudioSource) BgMusicAudioSource->volume = music;
    const float sound = GameSettings::Float(PrefKey::SoundValue);
    if (ui && ui->SoundSlider) ui->SoundSlider->SetValueWithoutNotify(sound);
    ApplySoundVolume(sound);
}

void GameManager::ApplySoundVolume(float volume) {
    // The listener carries every effect (weapons, animals, the caller); the level's own source keeps
    // the same volume without the listener's on top.
    AudioListener::SetVolume(volume);
    if (MainAudioSource) {
        // Without this a volume of 0.5 would count twice, on the source and on the listener, and
        // be heard at 0.25.
        MainAudioSource->ignoreListenerVolume = true;
        MainAudioSource->volume = volume;
    }
}

// Leaves the rig as the scene has it for the first frame and then switches it off; LevelInitialize
// switches it on again.
Routine GameManager::DeActivePlayerAfterDelay() {
    co_await WaitForEndOfFrame();
    SetActive(PlayerRoot, false);
}

void GameManager::OnDestroy() {
    // A newer manager may already have taken Instance over; the old one's end must not clear it.
    if (Instance.get() == this) Instance.reset();
}

// The hooks capture nothing and look Instance up at each call, so one that outlives this manager
// gets null and not a dangling pointer.
void GameManager::installFlockHooks() {
    LandingSpotController::defaultFlock = []() -> FlockController* {
        return Instance ? Instance->DuckFlockController.get() : nullptr;
    };
    LandingSpot::controllerProvider = []() -> LandingSpotController* {
        return Instance ? Instance->_landingSpotController.get() : nullptr;
    };
    // First-fright help: shown once per device, and only after the caller's own help has been seen.
    LandingSpotController::onScare = [](LandingSpotController& controller) {
        // FluitHelpComming must be 1 and FluitHelpScare still 0: a first scare before the caller's
        // help was seen shows nothing and leaves the help for a later one.
        if (Prefs::GetInt(PrefKey::FluitHelpScare, 0) != 0 || Prefs::GetInt(PrefKey::FluitHelpComming, 0) != 1) return;
        Prefs::SetInt(PrefKey::FluitHelpScare, 1);
        UI_MangerGamePlay* ui = hud();
        if (!ui) return;
        if (ui->HelpingText.size() > 0) SetActive(ui->HelpingText[0], false);
        if (ui->HelpingText.size() > 1) SetActive(ui->HelpingText[1], true);
        // The timer runs on the landing controller, which endLevel destroys; endLevel therefore
        // hides the help lines itself.
        controller.StartRoutine(ui->DisAbleHelpPopUP(10));
    };
}

// An unknown mode counts as having 0 levels.
int GameManager::LevelCount(int mode) const {
    const std::vector<LevelData>* table = LevelTable(mode);
    return table ? static_cast<int>(table->size()) : 0;
}

const std::vector<LevelData>* GameManager::LevelTable(int mode) const {
    switch (mode) {
        case GameMode::Tutorial: return &AllLevelsData;
        case GameMode::DuckHunting: return &huntingLevelsData;
        case GameMode::BirdsHunting: return &ThirdModeLevel;
        case GameMode::DeerHunting: return &DeerModeLevel;
        default: return nullptr;
    }
}

std::string GameManager::LevelStartEventName(int mode, int level) { return LevelEvents::StartName(mode, level); }

std::string GameManager::LevelEndEventName(int mode, int level, bool completedLevel) {
    return LevelEvents::EndName(mode, level, completedLevel);
}

void GameManager::SendLevelEvent(const std::string& name) { LevelEvents::Send(name); }

void GameManager::playMusic(const AudioClipPtr& clip) {
    if (!BgMusicAudioSource) return;
    BgMusicAudioSource->clip = clip;
    BgMusicAudioSource->Play();
}

// ---- level set-up -------------------------------------------------------------------------------

void GameManager::Init_Mode() {
    if (const std::optional<CutSceneSlot::Value> opening = CurrentLevel.openingCutScene) {
        // Without its opening the level starts at once rather than wait for an end that never comes.
        if (!HasCutScene(*opening)) {
            LevelInitialize();
            return;
        }
        // Only the opening is switched on here. LevelInitialize is left to the cut-scene's end,
        // and it brings the father and the dog back.
        SetActive(CutScenes[*opening], true);
        if (UI_MangerGamePlay* ui = hud()) ui->DisableAllCanvas();
        SetActive(father, false);
        SetActive(Dog, false);
        return;
    }
    LevelInitialize();
}

// The level's noCaller flag counts in Duck Hunting alone; other modes ignore it.
bool GameManager::HasNoCaller() const { return Sel::SelectedMode == GameMode::DuckHunting && CurrentLevel.noCaller; }

void GameManager::showScore() {
    if (UI_MangerGamePlay* ui = hud())
        ui->SetText(ui->Score, UI_MangerGamePlay::ScoreLine(EnemiesKilledCounter, CurrentLevel.Target));
}

// Does the steps common to the modes first and then lets the mode's branch take back or add to
// them, so the branches must stay below the common part.
void GameManager::LevelInitialize() {
    UI_MangerGamePlay* ui = hud();
    const int mode = Sel::SelectedMode, level = Sel::SelectedLevel;
    HuntLog::Start(mode, level, Time::time());
    // Levels are counted from 0 and shown from 1: SelectedLevel 0 reads "1".
    if (ui) ui->SetText(ui->LevelNo, std::to_string(SaturatingAdd(level, 1)));
    showScore();

    // Figures are moved before the rig and the level object come on, so they are in place when
    // they appear. The father and Friend share one marker.
    placeAt(Player, CurrentLevel.playerPos, false);
    placeAt(father, CurrentLevel.FatherPos, true);
    placeAt(Friend, CurrentLevel.FatherPos, true);
    placeAt(Dog, CurrentLevel.DogPos, true);

    if (ui) SetActive(ui->GeneralCanvas, true);
    SetActive(CurrentLevel.LevelObject, true);
    SetActive(PlayerRoot, true);
    if (ui) ui->ShowObjective(CurrentLevel.ObjectiveText);
    SetActive(father, true);
    SetActive(Dog, true);

    if (mode == GameMode::Tutorial) {
        SetActive(Jeep, true);
        SetActive(Animals_Root, true);
        SetActive(JetSki, true);
        if (ui) {
            SetActive(ui->BeepButton, false);
            // A driving lesson has no kills to count, so the score's parent goes with its frame.
            // The other lessons are shot from one spot, so the stick and the sprint button go
            // instead.
            if (CurrentLevel.drive) {
                if (ui->Score && ui->Score->gameObject()->parent()) ui->Score->gameObject()->parent()->SetActive(false);
            } else {
                SetActive(ui->PlayerJoystick, false);
                SetActive(ui->SprintBtn, false);
            }
        }
    } else if (mode == GameMode::DuckHunting) {
        if (ui) {
            const bool noCaller = HasNoCaller();
            if (noCaller) {
                SetActive(ui->PlayerJoystick, false);
                SetActive(ui->SprintBtn, false);
            }
            SetActive(ui->BeepButton, !noCaller);
        }
    } else if (mode == GameMode::BirdsHunting) {
        // Takes back what was switched on above: this mode begins on the boat, and the player and
        // companions stay off for the ride.
        SetActive(PlayerRoot, false);
        SetActive(father, false);
        SetActive(Dog, false);
        SetActive(BigBoat, true);
    }
}

void GameManager::DeerHuntingLevelinit() {
    UI_MangerGamePlay* ui = hud();
    HuntLog::Start(Sel::SelectedMode, Sel::SelectedLevel, Time::time());
    if (ui) ui->SetText(ui->LevelNo, std::to_string(SaturatingAdd(Sel::SelectedLevel, 1)));
    showScore();
    placeAt(Player, CurrentLevel.playerPos, false);
    if (ui) {
        SetActive(ui->GeneralCanvas, true);
        SetActive(ui->PlayerJoystick_Deer, CurrentLevel.walkingStick);
    }
    SetActive(father, false);
    SetActive(Dog, false);
    // A rifle chosen but never unlocked (a stale selection, a start flag) is swapped by the weapon
    // set for its fallback: the hunt then asks for a rifle as it does without one.
    const PlayerWeapons* set = weaponSet();
    // Needs a weapon slot from kFirstSniperWeapon up, and one that is owned when a weapon set is
    // there to ask. With no set the selection alone decides. Otherwise the level object stays off,
    // so no deer are spawned.
    if (Sel::selectWeapon >= kFirstSniperWeapon && (!set || set->Owns(Sel::selectWeapon))) {
        SetActive(CurrentLevel.LevelObject, true);
        if (ui) ui->ShowObjective(CurrentLevel.ObjectiveText);
    } else if (ui) {
        // The start card tells of a hunt that does not start; it would show through the notice.
        SetActive(ui->DeerStartingImage, false);
        SetActive(ui->SniperNotification, true);
    }
}

// ---- kills, praise and misses -------------------------------------------------------------------

std::optional<Achievements> GameManager::KillAchievement(int mode) {
    switch (mode) {
        case GameMode::DuckHunting:
        case GameMode::BirdsHunting: return Achievements::ShootDown50Birds;
        case GameMode::DeerHunting: return Achievements::Kill20AnimalsInSniperHuntingMode;
        default: return std::nullopt;
    }
}

void GameManager::EnemyKilled() {
    if (GameSettings::Flag(GameSettings::PadVibration)) Haptics::Vibrate();

    // Counts 1, then 2, and starts again at 0, so a badge and a praise sound come on kills 2, 4, 6
    // and so on.
    badegeTemp += 1;
    if (badegeTemp > 1) {
        badegeTemp = 0;
        if (UI_MangerGamePlay* ui = hud(); ui && !ui->Badges.empty())
            SetActive(ui->Badges[Random::Range(0, static_cast<int>(ui->Badges.size()))], true);
        StartRoutine(shotPlay());
    }

    EnemiesKilledCounter = SaturatingAdd(EnemiesKilledCounter, 1);
    if (auto a = KillAchievement(Sel::SelectedMode)) LevelRecord::AddToAchievement(*a, 1);
    showScore();

    // With a Target of 5 the fifth kill sets completed and starts the ending. A sixth during the
    // wait still raises the score and the achievement, but the flag stops a second ending.
    if (EnemiesKilledCounter >= CurrentLevel.Target && !completed) {
        completed = true;
        if (hooks.hurryRetriever) hooks.hurryRetriever();
        if (CurrentLevel.closingCutScene) StartRoutine(completeCutscenAfter(kTargetToEndSeconds));
        else
            StartRoutine(LevelComplete(kTargetToEndSeconds));
    } else if (hooks.spawnNextBottle) {
        hooks.spawnNextBottle();
    }
}

Routine GameManager::completeCutscenAfter(float delay) {
    co_await WaitForSeconds(delay);
    // The closing scene takes the dog's place beside the hunter: it brings in what it can first, and
    // goes on with the rest during the scene.
    const float until = Time::time() + kRetrieverWaitSeconds;
    co_await WaitUntil([&until] { return RetrieverBirdsOut() == 0 || Time::time() >= until; });
    // The level may have ended during either wait; the closing scene must not open over a result
    // panel.
    if (failed || LevelCompleted) co_return;
    CompleteCutscen();
}

int GameManager::RetrieverBirdsOut() { return hooks.retrieverBirdsOut ? hooks.retrieverBirdsOut() : 0; }

// An empty list gives a null clip; otherwise the list's size is passed as the upper bound, so the
// pick relies on Range leaving that bound out.
AudioClipPtr GameManager::pick(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

Routine GameManager::shotPlay() {
    // While this is set, MissTarget ignores new misses and a miss already waiting stays silent, so
    // praise and a miss sound do not overlap.
    ishitTarget = true;
    co_await WaitForSeconds(1);
    if (MainAudioSource) MainAudioSource->PlayOneShot(pick(ShotSounds));
    ishitTarget = false;
}

void GameManager::MissTarget() {
    if (misshotdelay || ishitTarget) return;
    misshotdelay = true;
    StartRoutine(misshotPlay());
}

// The second before the sound leaves time for a hit to cancel it. With the 3 seconds after it,
// misses are answered at most once in 4 seconds.
Routine GameManager::misshotPlay() {
    co_await WaitForSeconds(1);
    if (!ishitTarget && MainAudioSource) MainAudioSource->PlayOneShot(pick(MissShotSound));
    co_await WaitForSeconds(3);
    misshotdelay = false;
}

// ---- scares, landing, deer ----------------------------------------------------------------------

void GameManager::ScareAll() {
    if (!CaScare) return;
    const int mode = Sel::SelectedMode;
    if (mode == GameMode::DuckHunting || mode == GameMode::BirdsHunting) {
        if (_landingSpotController) _landingSpotController->ScareAll();
    } else if (mode == GameMode::DeerHunting) {
        scareDeer();
    }
    // The scare is spent in any mode, even one with nothing to frighten, and comes back after
    // scareRearmSeconds.
    CaScare = false;
    StartRoutine(scareRearm());
}

Routine GameManager::scareRearm() {
    co_await WaitForSeconds(scareRearmSeconds);
    CaScare = true;
}

void GameManager::scareDeer() {
    DeerHuntingLevelScript* level = deerLevel(CurrentLevel);
    if (!level || !hooks.scareDeer) return;
    // A copy: a scare may not change the list, but nothing here should depend on that.
    std::vector<Handle<GameObject>> deer = level->enemiesList;
    for (auto& d : deer)
        if (d) hooks.scareDeer(*d);
}

// The dead deer leaves the list before the replacement is asked for, so enemiesList holds only
// deer still in play when the new one is added.
void GameManager::RemoveEnemyFroList(GameObject* deer, Vector3 startPosition, Vector3 destination) {
    DeerHuntingLevelScript* level = deerLevel(CurrentLevel);
    if (!level) return;
    auto& list = level->enemiesList;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handle<GameObject>& h) { return h.get() == deer; }),
               list.end());
    level->checkEnemyToReSpwan(startPosition, destination);
}

void GameManager::ActiveLookCamera(Transform& marker) {
    if (LookCamera) {
        LookCamera->transform().SetPositionAndRotation(marker.position(), marker.rotation());
        LookCamera->SetActive(true);
    }
    StartRoutine(lookCameraShot());
}

// The kill is counted only after the camera shot, so the score, the praise and a possible level
// end wait until the player's view is back.
Routine GameManager::lookCameraShot() {
    co_await WaitForSeconds(kLookCameraSeconds);
    SetActive(LookCamera, false);
    SetActive(PlayerRoot, true);
    if (UI_MangerGamePlay* ui = hud()) {
        SetActive(ui->GeneralCanvas, true);
        SetActive(ui->deerHunting_PlayerCanvas, true);
    }
    EnemyKilled();
}

// landCalOnce stays set until Update sees the button released, which limits a press to one call
// however long it is held.
void GameManager::LandAllOncePerPress() {
    if (landCalOnce) return;
    LandAll();
    landCalOnce = true;
}

void GameManager::LandAll() {
    if (!_landingSpotController) return;
    Log::Trace(_landingSpotController->gameObject()->name());
    _landingSpotController->LandAll();
}

void GameManager::Update() {
    const bool down = Input::GetButton("Throw Grenade");
    // Acts on the frame the button goes down: held for 30 frames, it calls the birds once. Setting
    // the flag even when the gate is closed keeps a press begun in the pause from working after
    // it.
    if (down && !landCalOnce) {
        // A press behind the pause or a result panel is spent on nothing.
        const UI_MangerGamePlay* ui = hud();
        if (!ui || ui->ControlsGate() == UI_MangerGamePlay::Gate::Open) LandAllOncePerPress();
        landCalOnce = true;
    } else if (!down && landCalOnce) {
        landCalOnce = false;
    }
    // With every round spent the target can no longer be reached: the level ends, and says why.
    const PlayerWeapons* set = weaponSet();
    // outOfAmmunition_ keeps the routine from being started again in each frame that the rounds
    // stay at 0.
    if (!outOfAmmunition_ && !completed && !failed && !LevelCompleted && set && set->RoundsLeft() == 0) {
        outOfAmmunition_ = true;
        StartRoutine(outOfAmmunition());
    }
}

Routine GameManager::outOfAmmunition() {
    const auto on = [](const Handle<GameObject>& g) { return g && g->activeInHierarchy(); };
    // The last round may still be at work: a bird falling, the deer's slow-motion shot or kill camera.
    do {
        co_await WaitForSeconds(kOutOfAmmunitionSeconds);
    } while (on(timeline) || on(EffectBullet) || on(LookCamera));
    if (completed || failed || LevelCompleted) co_return;
    if (const PlayerWeapons* set = weaponSet(); !set || set->RoundsLeft() > 0) {  // a gun handed over since
        // Arms the check in Update again, so running dry with the new gun is noticed too.
        outOfAmmunition_ = false;
        co_return;
    }
    // The reason is written before LevelFailed brings its panel up.
    if (UI_MangerGamePlay* ui = hud()) UI_MangerGamePlay::SetText(ui->FailedReason, kOutOfAmmunitionReason);
    StartRoutine(LevelFailed(0));
}

// ---- weapons, vehicles, cut-scenes --------------------------------------------------------------

PlayerWeapons* GameManager::weaponSet() const {
    if (PlayerWeapons* set = playerWeapons ? playerWeapons->GetComponent<PlayerWeapons>() : nullptr) return set;
    return Player ? Player->GetComponentInChildren<PlayerWeapons>(true) : nullptr;
}

EnterExitVehical* GameManager::vehicle(bool jetski) const {
    const Handle<GameObject>& v = jetski ? JetSki : Jeep;
    return v ? v->GetComponent<EnterExitVehical>() : nullptr;
}

void GameManager::setWeapon(int slot) {
    if (PlayerWeapons* set = weaponSet()) set->GiveWeapon(slot);
}

void GameManager::EnterInCar() {
    if (EnterExitVehical* car = vehicle(false)) car->EnterVehical();
    playMusic(BgCar);
}

// Only gets the player out; the car music goes on until something else calls playMusic.
void GameManager::ExitCar() {
    if (EnterExitVehical* car = vehicle(false)) car->ExitVehical();
}

void GameManager::EnterJetSki() {
    playMusic(BgJetski);
    if (EnterExitVehical* jetski = vehicle(true)) jetski->Enterjetski();
}

void GameManager::ExitJetSki() {
    if (EnterExitVehical* jetski = vehicle(true)) jetski->ExitVehical();
}

bool GameManager::HasCutScene(size_t index) const { return index < CutScenes.size() && CutScenes[index]; }

void GameManager::CompleteCutscen() {
    // A level without a closing scene gets the index one past the end, for instance 8 with 8
    // slots, which HasCutScene rejects. Both kinds of missing scene thus take the same way out.
    const size_t index = CurrentLevel.closingCutScene ? static_cast<size_t>(*CurrentLevel.closingCutScene)
                                                      : CutScenes.size();
    // A closing scene that is not there ends the level as its end would have, instead of leaving
    // the player switched off for good.
    if (!HasCutScene(index)) {
        Log::Warning("GameManager: no closing cut-scene " + std::to_string(index) + "; the level completes");
        CutSceneLevelComplete();
        return;
    }
    SetActive(PlayerRoot, false);
    if (UI_MangerGamePlay* ui = hud()) ui->DisableAllCanvas();
    SetActive(father, false);
    // A dog still bringing in birds stays at it; the scene's own dog stands aside for it.
    if (RetrieverBirdsOut() == 0) SetActive(Dog, false);
    SetActive(CutScenes[index], true);
}

void GameManager::SkipCutsceneBtn() {
    if (CurrentCutSceneScript) CurrentCutSceneScript->skip();
}

// ---- level end ----------------------------------------------------------------------------------

void GameManager::CutSceneLevelComplete() {
    Log::Trace("CutSceneComplete");
    // A driving level comes through here twice: the first call only gets the player out of the car
    // and sets ExitVehicalCutscene, the second completes the level.
    if (CurrentLevel.drive && !ExitVehicalCutscene) {
        ExitCar();
        ExitVehicalCutscene = true;
        return;
    }
    StartRoutine(LevelComplete(0));
}

// The part both results share; `panel` names the HUD member to show, and the HUD is returned,
// possibly null, for further steps. One of LevelCompleted and failed is set here, with no wait
// after the caller's check, so no other ending can slip in between.
UI_MangerGamePlay* GameManager::endLevel(bool completedLevel, const AudioClipPtr& sound,
                                         Handle<GameObject> UI_MangerGamePlay::*panel) {
    if (CallingSource) {
        // Otherwise a source whose object is switched on again would start the call by itself.
        CallingSource->playOnAwake = false;
        CallingSource->Stop();
    }
    UI_MangerGamePlay* ui = hud();
    if (ui)
        for (auto& line : ui->HelpingText) SetActive(line, false);
    SendLevelEvent(LevelEndEventName(Sel::SelectedMode, Sel::SelectedLevel, completedLevel));
    if (MainAudioSource) MainAudioSource->PlayOneShot(sound);
    (completedLevel ? LevelCompleted : failed) = true;
    // A closing scene ends on its black screen: the panel and its stars come up in sight, not under it.
    if (CutScene_Manager* scenes = CutScene_Manager::Instance.get()) SetActive(scenes->BlackScreen, false);
    SetActive(PlayerRoot, true);
    if (ui) {
        // The general canvas comes on with the panel, since a cut-scene may have switched all
        // canvases off.
        SetActive(ui->GeneralCanvas, true);
        SetActive(ui->*panel, true);
    }
    if (_landingSpotController) GameObject::Destroy(_landingSpotController->gameObject());
    if (DuckFlockController) GameObject::Destroy(DuckFlockController->gameObject());
    // Every way of moving goes, the deer hunt's too: the panel is all that is left to press.
    if (ui)
        for (auto* canvas : {&ui->playerCanvas, &ui->deerHunting_PlayerCanvas, &ui->RccCanvas, &ui->jetSkiCanvas})
            SetActive(*canvas, false);
    return ui;
}

Routine GameManager::LevelComplete(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    // A level ends one way only: a failure during the wait wins, and a second completion is dropped.
    if (failed || LevelCompleted) co_return;
    UI_MangerGamePlay* ui = endLevel(true, LevelCompleteAudio, &UI_MangerGamePlay::CompletePanel);
    if (ui) ui->StartRoutine(ui->ActiveStar());

    const LevelRewards r = LevelRewardsFor(EnemiesKilledCounter, rewardRates);
    totalReward = r.total;
    {
        // The block ends the transaction before BackUp is called, so the backup comes after the
        // win's values are written.
        PrefsTransaction won;  // the rewards, the next level, the achievement counters and the hunt together
        if (ui) ui->SetCompleteRewardsText(r.level, r.appreciation, r.accuracy, r.total);
        RecordProgress();
        // Kept in lastHunt because the panel lines below are filled from its result.
        lastHunt = recordHunt(true);
    }
    if (ui) {
        ui->ShowNewRecord(lastHunt.newRecord);
        ui->ShowCleanShot(lastHunt.cleanShot);
        ui->ShowShotPlacement(lastDeerZone);
    }
    LevelRecord::BackUp();
}

void GameManager::RecordProgress() {
    LevelRecord::RecordWin(Sel::SelectedMode, Sel::SelectedLevel, LevelCount(Sel::SelectedMode));
}

// Has the same guard as LevelComplete, so of two endings waiting at once the first to wake
// decides. No rewards or next level are recorded here, but the hunt itself is.
Routine GameManager::LevelFailed(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    if (failed || LevelCompleted) co_return;
    endLevel(false, LevelFailedaudio, &UI_MangerGamePlay::FailedPanel);
    lastHunt = recordHunt(false);
    LevelRecord::BackUp();  // the kills counted toward achievements
}

// The parameter hides the member of the same name: it tells whether the hunt was won, not whether
// the target was reached.
HuntOutcome GameManager::recordHunt(bool completed) {
    return LevelRecord::RecordHunt(completed, CurrentLevel.parSeconds, &lastDeerZone);
}

}  // namespace rw
