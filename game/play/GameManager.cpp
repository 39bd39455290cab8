#include "game/play/GameManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/visual/RenderSettings.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/PrefKey.h"
#include "kits/fps/PlayerWeapons.h"
#include "game/services/AdsManagerCustom.h"
#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"

namespace rw {

namespace {

using Sel = MainMenuController;

UI_MangerGamePlay* hud() { return UI_MangerGamePlay::Instance.get(); }

void setActive(const Handle<GameObject>& g, bool active) { UI_MangerGamePlay::SetActive(g, active); }

void placeAt(const Handle<GameObject>& object, const Handle<GameObject>& marker, bool withRotation) {
    if (!object || !marker) return;
    object->transform().SetPosition(marker->transform().position());
    if (withRotation) object->transform().SetRotation(marker->transform().rotation());
}

void addToAchievement(Achievements a, int amount) {
    std::string key = PrefKey::WithName(PrefKey::Achievement, a);
    Prefs::SetInt(key, UI_MangerGamePlay::SaturatingAdd(Prefs::GetInt(key, 0), amount));
}

DeerHuntingLevelScript* deerLevel(const LevelData& level) {
    return level.LevelObject ? level.LevelObject->GetComponent<DeerHuntingLevelScript>() : nullptr;
}

}  // namespace

// ---- scene set-up -------------------------------------------------------------------------------

void GameManager::Awake() {
    Instance = this;
    installFlockHooks();
    const int mode = Sel::SelectedMode;
    const std::vector<LevelData>* table = LevelTable(mode);
    if (!table) {
        Log::Error("GameManager: unknown mode " + std::to_string(mode));
        return;
    }
    const size_t sky = mode <= 1 ? 0 : 1;
    if (sky < skybox.size()) RenderSettings::skybox = skybox[sky];
    const int level = Sel::SelectedLevel;
    if (level >= 0 && static_cast<size_t>(level) < table->size()) {
        CurrentLevel = (*table)[level];
    } else {
        // The menu only offers levels the tables hold; a mismatch is bad data, not a reason to crash.
        Log::Error("GameManager: mode " + std::to_string(mode) + " has no level " + std::to_string(level) +
                   " (its table holds " + std::to_string(table->size()) + ")");
    }
    playMusic(mode == 0 ? BgJungle : BgLake);
}

void GameManager::Start() {
    UI_MangerGamePlay* ui = hud();
    if (BgMusicAudioSource) BgMusicAudioSource->ignoreListenerVolume = true;
    const float music = Prefs::GetFloat(PrefKey::MusicValue, 0.5f);
    if (ui && ui->MusicSldider) ui->MusicSldider->SetValue(music);
    if (BgMusicAudioSource) BgMusicAudioSource->volume = music;
    const float sound = Prefs::GetFloat(PrefKey::SoundValue, 1.0f);
    // The slider's change handler applies the sound volume and stores it.
    if (ui && ui->SoundSlider) ui->SoundSlider->SetValue(sound);

    if (AdsManagerCustom::instance) AdsManagerCustom::instance->ShowBanner();
    StartRoutine(DeActivePlayerAfterDelay());
    if (ui) setActive(ui->DeerStartingImage, true);
    SendLevelEvent(LevelStartEventName(Sel::SelectedMode, Sel::SelectedLevel));

    if (Sel::SelectedMode == 2 && CallingSource) {
        const int level = Sel::SelectedLevel;
        if (level >= 0 && static_cast<size_t>(level) < CallingBirdSound.size())
            CallingSource->clip = CallingBirdSound[level];
        else
            Log::Error("GameManager: no bird-caller clip for level " + std::to_string(level));
    }
}

Routine GameManager::DeActivePlayerAfterDelay() {
    co_await WaitForEndOfFrame();
    setActive(PlayerRoot, false);
}

void GameManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void GameManager::installFlockHooks() {
    LandingSpotController::defaultFlock = []() -> FlockController* {
        return Instance ? Instance->DuckFlockController.get() : nullptr;
    };
    LandingSpot::controllerProvider = []() -> LandingSpotController* {
        return Instance ? Instance->_landingSpotController.get() : nullptr;
    };
    // First-fright help: shown once per device, and only after the caller's own help has been seen.
    LandingSpotController::onScare = [](LandingSpotController& controller) {
        if (Prefs::GetInt(PrefKey::FluitHelpScare, 0) != 0 || Prefs::GetInt(PrefKey::FluitHelpComming, 0) != 1) return;
        Prefs::SetInt(PrefKey::FluitHelpScare, 1);
        UI_MangerGamePlay* ui = hud();
        if (!ui) return;
        if (ui->HelpingText.size() > 0) setActive(ui->HelpingText[0], false);
        if (ui->HelpingText.size() > 1) setActive(ui->HelpingText[1], true);
        controller.StartRoutine(ui->DisAbleHelpPopUP(10));
    };
}

const std::vector<LevelData>* GameManager::LevelTable(int mode) const {
    switch (mode) {
        case 0: return &AllLevelsData;
        case 1: return &huntingLevelsData;
        case 2: return &ThirdModeLevel;
        case 3: return &DeerModeLevel;
        default: return nullptr;
    }
}

std::string GameManager::LevelStartEventName(int mode, int level) {
    static const char* const kPrefix[] = {"Tutorial_mode_Selected_Level_", "Duck_Hunting_mode_Selected_Level_",
                                          "Birds_Hunting_mode_Selected_Level_", "Deer_Hunting_mode_Selected_Level_"};
    if (mode < 0 || mode > 3) return "";
    return kPrefix[mode] + std::to_string(level);
}

std::string GameManager::LevelEndEventName(int mode, int level, bool completedLevel) {
    static const char* const kPrefix[] = {"Tutorial_mode_level_", "Duck_Hunting_mode_level_",
                                          "Birds_Hunting_mode_level_", "Deer_Hunting_mode_level_"};
    if (mode < 0 || mode > 3) return "";
    return kPrefix[mode] + std::to_string(level) + (completedLevel ? "_Completed" : "_failed");
}

void GameManager::SendLevelEvent(const std::string& name) {
    if (name.empty()) return;
    analytics::ProgressionAnalytics::NewProgressionEvent(analytics::ProgressionStatus::Start, name);
    analytics::EventAnalytics::LogEvent(name);
}

void GameManager::playMusic(const AudioClipPtr& clip) {
    if (!BgMusicAudioSource) return;
    BgMusicAudioSource->clip = clip;
    BgMusicAudioSource->Play();
}

// ---- level set-up -------------------------------------------------------------------------------

void GameManager::Init_Mode() {
    if (Sel::SelectedMode == 0 && Sel::SelectedLevel == 0) {
        if (!CutScenes.empty()) setActive(CutScenes[0], true);
        if (UI_MangerGamePlay* ui = hud()) ui->DisableAllCanvas();
        setActive(father, false);
        setActive(Dog, false);
        return;
    }
    LevelInitialize();
}

void GameManager::showScore() {
    if (UI_MangerGamePlay* ui = hud())
        ui->SetText(ui->Score, UI_MangerGamePlay::ScoreLine(EnemiesKilledCounter, CurrentLevel.Target));
}

void GameManager::LevelInitialize() {
    UI_MangerGamePlay* ui = hud();
    const int mode = Sel::SelectedMode, level = Sel::SelectedLevel;
    if (ui) ui->SetText(ui->LevelNo, std::to_string(level + 1));
    showScore();

    placeAt(Player, CurrentLevel.playerPos, false);
    placeAt(father, CurrentLevel.FatherPos, true);
    placeAt(Friend, CurrentLevel.FatherPos, true);
    placeAt(Dog, CurrentLevel.DogPos, true);

    if (ui) setActive(ui->GeneralCanvas, true);
    setActive(CurrentLevel.LevelObject, true);
    setActive(PlayerRoot, true);
    if (ui) ui->ShowObjective(CurrentLevel.ObjectiveText);
    setActive(father, true);
    setActive(Dog, true);

    if (mode == 0) {
        setActive(Jeep, true);
        setActive(Animals_Root, true);
        setActive(JetSki, true);
        if (ui) {
            setActive(ui->BeepButton, false);
            if (level == 5) {
                if (ui->Score && ui->Score->gameObject()->parent()) ui->Score->gameObject()->parent()->SetActive(false);
            } else {
                setActive(ui->PlayerJoystick, false);
                setActive(ui->SprintBtn, false);
            }
        }
    } else if (mode == 1) {
        if (ui) {
            const bool noCaller = level == 4 || level == 9;
            if (noCaller) {
                setActive(ui->PlayerJoystick, false);
                setActive(ui->SprintBtn, false);
            }
            setActive(ui->BeepButton, !noCaller);
        }
    } else if (mode == 2) {
        setActive(PlayerRoot, false);
        setActive(father, false);
        setActive(Dog, false);
        setActive(BigBoat, true);
    }
}

void GameManager::DeerHuntingLevelinit() {
    UI_MangerGamePlay* ui = hud();
    if (ui) ui->SetText(ui->LevelNo, std::to_string(Sel::SelectedLevel + 1));
    showScore();
    placeAt(Player, CurrentLevel.playerPos, false);
    if (ui) {
        setActive(ui->GeneralCanvas, true);
        setActive(ui->PlayerJoystick_Deer, Sel::SelectedLevel > 1);
    }
    setActive(father, false);
    setActive(Dog, false);
    // A rifle chosen but never unlocked (a stale selection, a start flag) is swapped by the weapon
    // set for its fallback: the hunt then asks for a rifle as it does without one.
    const PlayerWeapons* set = Player ? Player->GetComponentInChildren<PlayerWeapons>(true) : nullptr;
    if (Sel::selectWeapon > 7 && (!set || set->Owns(Sel::selectWeapon))) {
        setActive(CurrentLevel.LevelObject, true);
        if (ui) ui->ShowObjective(CurrentLevel.ObjectiveText);
    } else if (ui) {
        setActive(ui->SniperNotification, true);
    }
}

// ---- kills, praise and misses -------------------------------------------------------------------

std::optional<Achievements> GameManager::KillAchievement(int mode) {
    switch (mode) {
        case 1:
        case 2: return Achievements::ShootDown50Birds;
        case 3: return Achievements::Kill20AnimalsInSniperHuntingMode;
        default: return std::nullopt;
    }
}

void GameManager::EnemyKilled() {
    if (hooks.vibrate) hooks.vibrate();

    badegeTemp += 1;
    if (badegeTemp > 1) {
        badegeTemp = 0;
        if (UI_MangerGamePlay* ui = hud(); ui && !ui->Badges.empty())
            setActive(ui->Badges[Random::Range(0, static_cast<int>(ui->Badges.size()))], true);
        StartRoutine(shotPlay());
    }

    EnemiesKilledCounter = UI_MangerGamePlay::SaturatingAdd(EnemiesKilledCounter, 1);
    if (auto a = KillAchievement(Sel::SelectedMode)) addToAchievement(*a, 1);
    showScore();

    if (EnemiesKilledCounter >= CurrentLevel.Target && !completed) {
        completed = true;
        const int mode = Sel::SelectedMode;
        if ((mode == 0 && Sel::SelectedLevel == 4) || mode == 1)
            StartRoutine(completeCutscenAfter(kTargetToEndSeconds));
        else
            StartRoutine(LevelComplete(kTargetToEndSeconds));
    } else if (hooks.spawnNextBottle) {
        hooks.spawnNextBottle();
    }
}

Routine GameManager::completeCutscenAfter(float delay) {
    co_await WaitForSeconds(delay);
    CompleteCutscen();
}

AudioClipPtr GameManager::pick(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

Routine GameManager::shotPlay() {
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
    if (mode == 1 || mode == 2) {
        if (_landingSpotController) _landingSpotController->ScareAll();
    } else if (mode == 3) {
        scareDeer();
    }
    CaScare = false;
    StartRoutine(scareRearm());
}

Routine GameManager::scareRearm() {
    co_await WaitForSeconds(kScareRearmSeconds);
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

Routine GameManager::lookCameraShot() {
    co_await WaitForSeconds(kLookCameraSeconds);
    setActive(LookCamera, false);
    setActive(PlayerRoot, true);
    if (UI_MangerGamePlay* ui = hud()) {
        setActive(ui->GeneralCanvas, true);
        setActive(ui->deerHunting_PlayerCanvas, true);
    }
    EnemyKilled();
}

void GameManager::LandAll() {
    if (!_landingSpotController) return;
    Log::Info(_landingSpotController->gameObject()->name());
    _landingSpotController->LandAll();
}

void GameManager::Update() {
    const bool down = Input::GetButton("Throw Grenade");
    if (down && !landCalOnce) {
        LandAll();
        landCalOnce = true;
    } else if (!down && landCalOnce) {
        landCalOnce = false;
    }
}

// ---- weapons, vehicles, cut-scenes --------------------------------------------------------------

void GameManager::setWeapon(int slot) {
    if (hooks.giveWeapon) hooks.giveWeapon(slot);
}

void GameManager::EnterInCar() {
    if (hooks.vehicle) hooks.vehicle(VehicleCall::EnterCar);
    playMusic(BgCar);
}

void GameManager::ExitCar() {
    if (hooks.vehicle) hooks.vehicle(VehicleCall::ExitCar);
}

void GameManager::EnterJetSki() {
    playMusic(BgJetski);
    if (hooks.vehicle) hooks.vehicle(VehicleCall::EnterJetSki);
}

void GameManager::ExitJetSki() {
    if (hooks.vehicle) hooks.vehicle(VehicleCall::ExitJetSki);
}

void GameManager::CompleteCutscen() {
    setActive(PlayerRoot, false);
    if (UI_MangerGamePlay* ui = hud()) ui->DisableAllCanvas();
    setActive(father, false);
    setActive(Dog, false);
    const int mode = Sel::SelectedMode;
    const size_t index = mode == 0 ? 2 : mode == 1 ? 6 : CutScenes.size();
    if (index < CutScenes.size()) setActive(CutScenes[index], true);
}

void GameManager::SkipCutsceneBtn() {
    if (CurrentCutSceneScript && hooks.skipCutScene) hooks.skipCutScene(*CurrentCutSceneScript);
}

// ---- level end ----------------------------------------------------------------------------------

void GameManager::CutSceneLevelComplete() {
    Log::Info("CutSceneComplete");
    if (Sel::SelectedMode == 0 && Sel::SelectedLevel == 5 && !ExitVehicalCutscene) {
        if (hooks.vehicle) hooks.vehicle(VehicleCall::ExitCar);
        ExitVehicalCutscene = true;
        return;
    }
    StartRoutine(LevelComplete(0));
}

void GameManager::endLevelCommon() {
    if (CallingSource) {
        CallingSource->playOnAwake = false;
        CallingSource->Stop();
    }
    if (UI_MangerGamePlay* ui = hud())
        for (auto& line : ui->HelpingText) setActive(line, false);
}

Routine GameManager::LevelComplete(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    // A level ends one way only: a failure during the wait wins, and a second completion is dropped.
    if (failed || LevelCompleted) co_return;
    endLevelCommon();
    SendLevelEvent(LevelEndEventName(Sel::SelectedMode, Sel::SelectedLevel, true));
    if (MainAudioSource) MainAudioSource->PlayOneShot(LevelCompleteAudio);
    LevelCompleted = true;
    setActive(PlayerRoot, true);
    UI_MangerGamePlay* ui = hud();
    if (ui) {
        setActive(ui->GeneralCanvas, true);
        setActive(ui->CompletePanel, true);
        ui->StartRoutine(ui->ActiveStar());
    }
    if (_landingSpotController) GameObject::Destroy(_landingSpotController->gameObject());
    if (DuckFlockController) GameObject::Destroy(DuckFlockController->gameObject());
    if (ui) setActive(ui->playerCanvas, false);

    const int k = EnemiesKilledCounter;
    const auto sat = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    const int L = UI_MangerGamePlay::kLevelReward;
    const int A = sat(static_cast<long long>(UI_MangerGamePlay::kAppreciationPerKill) * k);
    const int C = sat(static_cast<long long>(UI_MangerGamePlay::kAccuracyPerKill) * k);
    const int T = sat(static_cast<long long>(L) + A + C);
    totalReward = T;
    if (ui) ui->SetCompleteRewardsText(L, A, C, T);
    RecordProgress();
}

void GameManager::RecordProgress() {
    const int mode = Sel::SelectedMode, s = Sel::SelectedLevel;
    if (mode < 0 || mode > 3) return;
    const std::string key = PrefKey::WithIndex(PrefKey::LevelsCompleted, mode);
    const int c = Prefs::GetInt(key, 0);
    const int limit = mode == 0 ? 4 : 8;
    if (s != c || c > limit) return;
    const int stored = c + 1;
    Prefs::SetInt(key, stored);
    switch (mode) {
        case 0:
            if (stored == 5)
                Prefs::SetInt(
                    PrefKey::WithName(PrefKey::Achievement, Achievements::CompleteAllLevelsOfHuntingTrainingMode), 1);
            break;
        case 1:
            if (stored <= 4) addToAchievement(Achievements::Complete5LevelOfHuntingCampaignMode, 1);
            break;
        case 2: addToAchievement(Achievements::AllLevelOfFriendsHuntingMode, 1); break;
        case 3:
            if (stored <= 7) addToAchievement(Achievements::Complete8LevelOfSniperMode, 1);
            break;
    }
}

Routine GameManager::LevelFailed(float delay) {
    if (delay > 0) co_await WaitForSeconds(delay);
    if (failed || LevelCompleted) co_return;
    endLevelCommon();
    SendLevelEvent(LevelEndEventName(Sel::SelectedMode, Sel::SelectedLevel, false));
    if (MainAudioSource) MainAudioSource->PlayOneShot(LevelFailedaudio);
    failed = true;
    setActive(PlayerRoot, true);
    UI_MangerGamePlay* ui = hud();
    if (ui) {
        setActive(ui->GeneralCanvas, true);
        setActive(ui->FailedPanel, true);
    }
    if (_landingSpotController) GameObject::Destroy(_landingSpotController->gameObject());
    if (DuckFlockController) GameObject::Destroy(DuckFlockController->gameObject());
    if (ui) setActive(ui->playerCanvas, false);
}

}  // namespace rw
