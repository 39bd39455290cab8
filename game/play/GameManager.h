#pragma once
// The level controller of the gameplay scene: picks the level of the chosen mode and level, dresses
// the scene, places the player and the companions, counts kills toward the target, plays praise and
// miss reactions, frightens and calls in the quarry, runs the deer kill camera, and ends the level in
// exactly one of completion or failure. Every script of the scene reaches it through `Instance`.
//
// Main thread only. Every wait is in game seconds (it holds while the time scale is 0) unless noted.
// Fields marked "editor" are set by the scene builder and never written here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/play/LevelData.h"
#include "game/progress/Achievements.h"
#include "game/progress/HuntJournal.h"
#include "game/progress/Rewards.h"

namespace rw {

class AudioSource;
class CutSceneScript;
class EnterExitVehical;
class FlockController;
class LandingSpotController;
class PlayerWeapons;
class UI_MangerGamePlay;
struct SkyMaterial;

class GameManager : public Component {
    RW_COMPONENT(GameManager)

public:
    static inline Handle<GameManager> Instance;

    std::vector<LevelData> AllLevelsData;      // editor: Tutorial mode, by SelectedLevel
    std::vector<LevelData> huntingLevelsData;  // editor: Duck Hunting mode
    std::vector<LevelData> ThirdModeLevel;     // editor: Birds Hunting mode
    std::vector<LevelData> DeerModeLevel;      // editor: Deer Hunting mode
    LevelData CurrentLevel;
    Handle<GameObject> PlayerRoot;     // editor: the whole rig, switched as a unit
    Handle<GameObject> Player;         // editor: the body moved to the start marker
    Handle<GameObject> Jeep;           // editor
    Handle<GameObject> JetSki;         // editor
    Handle<GameObject> BigBoat;        // editor
    Handle<GameObject> playerWeapons;  // editor: the object carrying the player kit's weapon set
    Handle<GameObject> CarCamera, JetskiCamera, PlayerCamera;  // editor
    Handle<GameObject> Dog, father, Friend;                    // editor
    Handle<GameObject> Animals_Root;                           // editor
    // editor: by CutSceneSlot; the other slots are reached only by chaining.
    std::vector<Handle<GameObject>> CutScenes;
    int EnemiesKilledCounter = 0;
    Handle<LandingSpotController> _landingSpotController;    // set by the level's bird marker; may be absent
    Handle<FlockController> DuckFlockController;             // set by the level's bird marker; may be absent
    Handle<CutSceneScript> CurrentCutSceneScript;            // set by the cut-scene when it starts
    Handle<AudioSource> BgMusicAudioSource;                  // editor: ignores the listener volume
    Handle<AudioSource> MainAudioSource;                     // editor: one-shot effects
    AudioClipPtr BgJungle, BgCar, BgJetski, BgLake;          // editor
    AudioClipPtr LevelCompleteAudio, LevelFailedaudio;       // editor
    std::vector<AudioClipPtr> ShotSounds;                    // editor: praise, one after every second kill
    std::vector<AudioClipPtr> MissShotSound;                 // editor
    std::vector<AudioClipPtr> CallingBirdSound;              // editor: per Birds Hunting level
    Handle<AudioSource> CallingSource;                       // editor: never started here
    std::vector<std::shared_ptr<const SkyMaterial>> skybox;  // editor: [0] Tutorial/Duck, [1] Birds/Deer
    Handle<GameObject> timeline, EffectBullet, PlayerWeaponRoot, BulletSpawnPoint;  // editor
    Handle<GameObject> Enemy, hitPoint;  // last animal struck on its body, and the struck part
    Vector3 enemytemp;                   // world point of that hit, metres
    Handle<GameObject> LookCamera;       // editor: the deer kill camera
    bool landCalOnce = false;            // the caller control is held and has landed the birds
    int badegeTemp = 0;                  // kills since the last badge, 0 or 1
    bool completed = false;              // the kill target has been reached
    bool ExitVehicalCutscene = false;
    bool failed = false;
    bool LevelCompleted = false;
    int totalReward = 0;                   // shown on the completion panel
    HuntOutcome lastHunt;                  // the ended hunt's stars and record, for the panels
    HitZone lastDeerZone = HitZone::None;  // where the ended hunt's deer was struck, for the panel
    bool CaScare = true;                   // a scare may be started
    bool misshotdelay = false;             // a miss reaction is running
    bool ishitTarget = false;              // a praise reaction is running; suppresses the miss sound

    // Designer-tuned, set from data/gameplay.json by the scene builder.
    RewardRates rewardRates;
    float scareRearmSeconds = 5;  // game seconds before a scare may start again
    // True when the current level is a Duck Hunting one played without the bird caller.
    bool HasNoCaller() const;

    // Calls into the field's deer, bottles and dog, which sit above this library. Installed by the
    // field's FieldHooks alone; each may be empty, and an empty one is skipped.
    struct Hooks {
        std::function<void(GameObject& deer)> scareDeer;  // the deer's Scare
        std::function<bool()> spawnNextBottle;            // false when the scene has no spawner
        // The dog: birds it has still to bring in; and, once the target is reached, it goes at a run.
        std::function<int()> retrieverBirdsOut;
        std::function<void()> hurryRetriever;
    };
    static inline Hooks hooks;

    // Slots of the player's weapon set: slot s holds weapon index s - 1; 0..10.
    static constexpr int kWeaponSlots = 11;
    static constexpr float kTargetToEndSeconds = 3;
    // After kTargetToEndSeconds a closing scene waits at most this many game seconds more for the dog
    // to bring in the last birds; what is left it brings during the scene.
    static constexpr float kRetrieverWaitSeconds = 20;
    static int RetrieverBirdsOut();
    static constexpr float kLookCameraSeconds = 3;
    // Game seconds from the last round fired to the failure, so a bird it brought down still counts.
    static constexpr float kOutOfAmmunitionSeconds = 3;
    static constexpr const char* kOutOfAmmunitionReason = "Out of ammunition. Restart and make each shot count.";

    // The stored volumes onto the sources and the pause sliders, storing nothing.
    void RestoreVolumes();
    // The effects volume, 0..1: the listener's and the level's own source's.
    void ApplySoundVolume(float volume);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init_Mode();
    void LevelInitialize();
    void DeerHuntingLevelinit();
    void EnemyKilled();
    void RemoveEnemyFroList(GameObject* deer, Vector3 startPosition, Vector3 destination);
    // `marker`: the dead deer's own transform.
    void ActiveLookCamera(Transform& marker);
    void MissTarget();
    void ScareAll();
    void scareDeer();
    void LandAll();
    // LandAll once per press of the caller: a key holds the caller's control as the button calls the
    // caller, and either may come first. Sets landCalOnce; the control's release clears it.
    void LandAllOncePerPress();
    void setWeapon(int slot);
    void EnterInCar();
    void ExitCar();
    void EnterJetSki();
    void ExitJetSki();
    void CompleteCutscen();
    // Whether `CutScenes` holds a live object at `index`.
    bool HasCutScene(size_t index) const;
    void SkipCutsceneBtn();
    void CutSceneLevelComplete();
    // Routines; start them on this component. `delay`: game seconds before the sequence runs.
    Routine LevelComplete(float delay);
    Routine LevelFailed(float delay);

    // The achievement a kill in `mode` counts toward: Duck and Birds Hunting kills are birds shot
    // down, Deer Hunting kills are sniper kills, Tutorial kills count toward none.
    static std::optional<Achievements> KillAchievement(int mode);
    // Level tables by mode, and the event name prefixes; out-of-range modes give null / "".
    const std::vector<LevelData>* LevelTable(int mode) const;
    // Levels in `mode`'s table; 0 for an out-of-range mode.
    int LevelCount(int mode) const;
    static std::string LevelStartEventName(int mode, int level);
    static std::string LevelEndEventName(int mode, int level, bool completedLevel);
    // Both analytics services, as every level event is sent.
    static void SendLevelEvent(const std::string& name);

private:
    Routine DeActivePlayerAfterDelay();
    // Hands the hunt under way to the journal; nothing when none is under way.
    HuntOutcome recordHunt(bool completed);
    Routine shotPlay();
    Routine misshotPlay();
    Routine scareRearm();
    Routine lookCameraShot();
    Routine completeCutscenAfter(float delay);
    Routine outOfAmmunition();
    void RecordProgress();
    // The tail both level ends share: caller and help lines stopped, the end reported and heard,
    // the player standing with the HUD's `panel` shown. Returns the HUD, null when there is none.
    UI_MangerGamePlay* endLevel(bool completedLevel, const AudioClipPtr& sound,
                                Handle<GameObject> UI_MangerGamePlay::*panel);
    void showScore();
    void playMusic(const AudioClipPtr& clip);
    // The player's weapon set (on `playerWeapons`, else under `Player`); null in a scene without one.
    PlayerWeapons* weaponSet() const;
    // The EnterExitVehical of the car (`Jeep`) or of the jet ski; null when it is not there.
    EnterExitVehical* vehicle(bool jetski) const;
    static void installFlockHooks();
    static AudioClipPtr pick(const std::vector<AudioClipPtr>& clips);

    bool outOfAmmunition_ = false;  // the failure for want of rounds is on its way
};

}  // namespace rw
