/*
 * Builds the gameplay scene in code and registers it with SceneManager. Register loads the level,
 * weapon and story data once and keeps it in shared, constant objects held by the builder, which
 * reads Selection each time it runs. Build then works in dependency order: the manager and its
 * sounds, the player rig, the slow-motion cameras on the rig's view, the HUD, the people and
 * vehicles, the levels and story, and last the wiring and the loader. GameManager gathers the
 * references, while EnvironmentHookup collects the markers and zones to be settled once the
 * environment is in.
 */
#include "content/gameplay/GamePlayScene.h"

#include <array>
#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/art/FigureArt.h"
#include "content/art/SoundArt.h"
#include "content/env/EnvironmentScenes.h"
#include "content/gameplay/EnvironmentHookup.h"
#include "content/gameplay/GamePlayHud.h"
#include "content/gameplay/GamePlayWiring.h"
#include "content/gameplay/KillCameraCard.h"
#include "content/gameplay/KillCameraLens.h"
#include "content/gameplay/QuarryTemplates.h"
#include "content/gameplay/DogSounds.h"
#include "content/gameplay/RetrieverCue.h"
#include "content/levels/LevelBuilder.h"
#include "content/player/PlayerRig.h"
#include "content/story/StoryContent.h"
#include "engine/anim/Anim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/RenderSettings.h"
#include "game/field/ApplyDamageToEnemy.h"
#include "game/field/BottleSpawner.h"
#include "game/field/Dog_DuckFinder.h"
#include "game/field/InputControl.h"
#include "game/field/BoatTriggerDestination.h"
#include "game/progress/Selection.h"
#include "game/play/CutSceneScript.h"
#include "game/play/CutScene_Manager.h"
#include "game/frontend/Loading.h"
#include "game/play/DeerLoadingScript.h"
#include "game/progress/PrefKey.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "game/play/GameOverScript.h"
#include "game/play/ShoreWarning.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "game/progress/ModeLevels.h"
#include "game/util/DisablePanel.h"
#include "kits/fps/PlayerWeapons.h"
#include "kits/waypoints/WaypointPath.h"

namespace rw {
namespace {

constexpr int kBirdsHuntingLevels = 10;  // one caller clip per level of the mode

// Each source gets a child object of its own under the parent and stays silent until something
// plays it. Only looping differs between callers: the music and the bird caller repeat, the main
// source plays a clip once.
AudioSource* Source(const std::string& name, GameObject* parent, bool loop) {
    auto* s = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    return s;
}

// Callers add components and children after the object is switched off, so a camera built on it is
// not in use before the object is activated.
GameObject* Inactive(const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetActive(false);
    return g;
}

// The clips the scene's build makes (Sounds below and the player's weapons), a few milliseconds of
// synthesis each the first time.
std::vector<std::string> BuildClips(int mode) {
    // These names have to match the ones the build asks SoundArt for. A name left out here is
    // still made, but during the build instead of behind the loading screen.
    std::vector<std::string> clips = {"MusicLake", "Complete", "Failed",     "NiceShot", "GreatShot",
                                      "Missed",    "TryAgain", "BirdCaller", "Reload",   "DryFire"};
    if (mode == GameMode::Tutorial) clips.insert(clips.end(), {"MusicJungle", "MusicCar", "MusicJetSki"});
    // Adds Shot0 to Shot9, which makes 20 clips for an ordinary mode and 23 for the tutorial with
    // its three extra music tracks.
    for (int weapon = 0; weapon < 10; ++weapon) clips.push_back("Shot" + std::to_string(weapon));
    return clips;
}

// Fills the manager's audio and sky fields. The sources hang under the manager's own object, so
// they live and die with it.
void Sounds(GameManager* gm, GameObject* g, int mode) {
    gm->BgMusicAudioSource = Source("BgMusic", g, true);
    gm->MainAudioSource = Source("MainAudio", g, false);
    gm->CallingSource = Source("Calling", g, true);
    gm->CallingSource->clip = SoundArt::Get("BirdCaller");  // Birds Hunting's levels bring their own
    gm->BgLake = SoundArt::Get("MusicLake");
    if (mode ==
        GameMode::Tutorial) {  // the jungle walk and the rides are the story's; a megabyte each, made only for it
        gm->BgJungle = SoundArt::Get("MusicJungle");
        gm->BgCar = SoundArt::Get("MusicCar");
        gm->BgJetski = SoundArt::Get("MusicJetSki");
    }
    gm->LevelCompleteAudio = SoundArt::Get("Complete");
    gm->LevelFailedaudio = SoundArt::Get("Failed");
    gm->ShotSounds = {SoundArt::Get("NiceShot"), SoundArt::Get("GreatShot")};
    gm->MissShotSound = {SoundArt::Get("Missed"), SoundArt::Get("TryAgain")};
    // Ten entries share one clip, so indices 0 to 9 are valid before any level supplies a call of
    // its own.
    gm->CallingBirdSound.assign(kBirdsHuntingLevels, SoundArt::Get("BirdCaller"));
    // The two skies go into the list in a fixed order: index 0 keeps the default colours under its
    // own name, index 1 differs by its horizon as well. Swapping them would change what every
    // index into the list means.
    auto daylight = std::make_shared<SkyMaterial>();
    daylight->name = "Lake";
    auto dusk = std::make_shared<SkyMaterial>();
    dusk->name = "Woods";
    dusk->horizon = {0.85f, 0.78f, 0.7f};
    gm->skybox = {daylight, dusk};
}

// A person standing in the field: a collider to stand on the ground, a figure to draw.
GameObject* Person(const std::string& name, bool active) {
    GameObject* p = GameObject::Create(name);
    auto* body = p->AddComponent<CapsuleCollider>();
    body->SetRadius(0.35f);
    body->SetHeight(1.8f);
    // Half of the 1.8 height, so the capsule's bottom lies at the object's origin and placing the
    // object on a ground point puts its feet there.
    body->SetCenter({0, 0.9f, 0});
    auto* mesh = GameObject::Create("Model", p)->AddComponent<MeshRenderer>();
    // The comparison is exact and case-sensitive: "father" gets the father's figure and any other
    // name gets the friend's.
    mesh->mesh = FigureArt::Get(name == "father" ? "Father" : "Friend");
    mesh->pose = "idle";
    mesh->blobShadow = true;
    p->SetActive(active);
    return p;
}

// Makes a controller with an Idle state plus one state and one transition for each name, both
// bearing that name. Triggers({"Swim", "Dry"}) therefore holds three states and two transitions.
// The states are added with Idle first.
std::shared_ptr<const AnimatorController> Triggers(const std::vector<std::string>& names) {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Idle", "", 1, true, {}});
    for (const std::string& n : names) {
        c->states.push_back({n, "", 1, true, {}});
        c->transitions.push_back({"", n, n, 1, true});
    }
    return c;
}

// Assembles the dog: a body resting on its origin (centre 0.4 for a height of 0.8), an agent to
// walk the mesh, the duck finder, and the voice and sound components. The visible figure is a
// separate child, so the mesh can be posed without disturbing the collider or the agent.
GameObject* Retriever() {
    GameObject* d = GameObject::Create("Dog");
    auto* body = d->AddComponent<CapsuleCollider>();
    body->SetRadius(0.3f);
    body->SetHeight(0.8f);
    body->SetCenter({0, 0.4f, 0});
    // Kinematic, so forces and gravity do not push the dog about while the agent is moving it.
    d->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* agent = d->AddComponent<NavMeshAgent>();
    agent->SetSpeed(6);
    agent->SetAngularSpeed(540);
    d->AddComponent<Animator>()->SetController(Triggers({"Swim", "Dry"}));
    d->AddComponent<Dog_DuckFinder>();
    auto* voice = d->AddComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->PlaceInWorld(5, 150);
    d->AddComponent<RetrieverCue>()->Bark = SoundArt::Get("Dog");
    auto* sounds = d->AddComponent<DogSounds>();
    sounds->Splash = SoundArt::Get("Splash");
    sounds->Paddle = SoundArt::Get("Paddle");
    sounds->Shake = SoundArt::Get("DogShake");
    sounds->Pant = SoundArt::Get("DogPant");
    sounds->Whine = SoundArt::Get("DogWhine");
    auto* mesh = GameObject::Create("Model", d)->AddComponent<MeshRenderer>();
    mesh->mesh = FigureArt::Get("Dog");
    mesh->pose = "idle";  // with nothing else to go on it stands; moving, its walker poses it
    mesh->blobShadow = true;
    return d;
}

// The slow-motion shot of a level's last deer: the shot camera, the bullet with its trigger, and the
// kill camera.
void SlowMotion(GameManager* gm, GameObject* view) {
    // The aim: down the rifle's line with a scope's narrow view, the deer in the middle of it.
    GameObject* shot = Inactive("timeline");
    auto* aim = shot->AddComponent<Camera>();
    aim->depth = 2;
    aim->fieldOfView = 12;
    gm->timeline = shot;
    GameObject* spawn = GameObject::Create("BulletSpawnPoint", view);
    // The point is a child of the view, so it turns with the aim and stays 1.2 ahead of the eye
    // and slightly below it.
    spawn->transform().SetLocalPosition({0, -0.05f, 1.2f});
    gm->BulletSpawnPoint = spawn;
    GameObject* bullet = Inactive("EffectBullet");
    auto* shell = GameObject::Create("Model", bullet)->AddComponent<MeshRenderer>();
    shell->mesh = FigureArt::Get("Bullet");
    shell->pose = "bullet";
    // Its flight, seen from just behind and beside it, the deer ahead growing as it closes.
    GameObject* chase = GameObject::Create("BulletCamera", bullet);
    chase->transform().SetLocalPosition({0.12f, 0.06f, -0.45f});
    // The direction is chosen against the offset above: from (0.12, 0.06, -0.45), adding (-0.12,
    // -0.06, 2.0) reaches (0, 0, 1.55), a point on the bullet's own axis ahead of it. Change the
    // position and this vector has to change too, or the bullet's path drifts out of the middle.
    chase->transform().SetLocalRotation(Quaternion::LookRotation(Vector3{-0.12f, -0.06f, 2.0f}));
    auto* follow = chase->AddComponent<Camera>();
    follow->depth = 2;
    follow->fieldOfView = 40;
    // The camera rides less than half a unit from the bullet, so the near plane is kept very close
    // to avoid cutting the shell out of the picture.
    follow->nearClipPlane = 0.02f;
    GameObject* tip = GameObject::Create("BulletTip", bullet);
    auto* trigger = tip->AddComponent<SphereCollider>();
    trigger->SetRadius(0.1f);
    // A trigger reports what it touches without pushing it, and the kinematic body added next lets
    // the tip be carried along by the bullet it is parented to.
    trigger->SetTrigger(true);
    tip->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* impact = GameObject::CreateTemplate("BulletImpact");
    impact->AddComponent<ParticleSystem>()->lifetime = 1;
    tip->AddComponent<ApplyDamageToEnemy>()->particles = impact;
    gm->EffectBullet = bullet;
    // The kill camera stands where the level controller puts it, at the deer's own feet; its lens
    // stands off it, framing the fall from outside (beside it until it knows where the shot came from).
    GameObject* look = Inactive("LookCamera");
    GameObject* lens = GameObject::Create("Lens", look);
    // The lens starts about 4.7 units from the deer and looks at a point 0.7 above its feet. Both
    // values are local to the LookCamera object, so the framing follows wherever that object is
    // placed.
    const Vector3 from{3.4f, 1.9f, 3.0f}, at{0, 0.7f, 0};
    lens->transform().SetLocalPosition(from);
    lens->transform().SetLocalRotation(Quaternion::LookRotation(at - from));
    // Depth 3 ranks this camera above the shot and bullet cameras, which both use 2.
    lens->AddComponent<Camera>()->depth = 3;
    lens->AddComponent<KillCameraLens>();
    gm->LookCamera = look;
}

// Needs a level whose object is already built, because the paths are read from its direct
// children. The record must hold at least one path with at least one point, since the bottle
// template is made from the first point of the first path; the caller checks hasBottles before
// coming here.
void Bottles(const LevelRecord& record, const LevelData& level) {
    GameObject* object = level.LevelObject.get();
    auto* spawner = GameObject::Create("BottleSpawner", object)->AddComponent<BottleSpawner>();
    spawner->Speed = record.bottles.speed;
    // The new spawner is itself among these children, but it carries no WaypointPath and is passed
    // over. Paths are kept in child order.
    for (auto& child : object->children())
        if (auto* path = child->GetComponent<WaypointPath>()) spawner->path.push_back(path);
    spawner->SpawningObject = {QuarryTemplates::Bottle(record.bottles.paths.front().front())};
}

// Indexed by mode number, so the order must follow GameMode and the tables array in Levels. Mode
// 3, record 0 becomes "DeerHuntingLevel0".
const char* const kLevelPrefix[] = {"TutorialLevel", "DuckHuntingLevel", "BirdsHuntingLevel", "DeerHuntingLevel"};

// Builds the levels of every mode, whichever one is selected, and files each under its mode's
// table in the manager. On the way it collects the markers that EnvironmentHookup will need.
void Levels(const GamePlayData& data, GameManager* gm, std::vector<Handle<GameObject>>& groundMarkers) {
    GameObject* root = GameObject::Create("Levels");
    LevelTemplates duck{QuarryTemplates::Bird("Duck"),
                        {QuarryTemplates::Deer(0, data.tuning.deer), QuarryTemplates::Deer(1, data.tuning.deer)}};
    // The deer templates are reused from the duck set, so only the bird differs between the two.
    LevelTemplates bird{QuarryTemplates::Bird("Bird"), duck.deer};
    std::vector<LevelData>* tables[] = {&gm->AllLevelsData, &gm->huntingLevelsData, &gm->ThirdModeLevel,
                                        &gm->DeerModeLevel};
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        const std::vector<LevelRecord>& records = data.levels[mode];
        for (size_t i = 0; i < records.size(); ++i) {
            LevelData d = LevelBuilder::Build(records[i], kLevelPrefix[mode] + std::to_string(i),
                                              mode == GameMode::BirdsHunting ? bird : duck, root);
            if (records[i].hasBottles) Bottles(records[i], d);
            // Markers are copied out here because d is moved into its table at the end of the loop
            // body and must not be read after that.
            for (auto* m : {&d.playerPos, &d.FatherPos, &d.DogPos}) groundMarkers.push_back(*m);
            if (auto* deer = d.LevelObject->GetComponent<DeerHuntingLevelScript>()) {
                groundMarkers.push_back(deer->playerPos);
                for (auto& m : deer->EnemiesPos) groundMarkers.push_back(m);
                for (auto& m : deer->EatingPoints) groundMarkers.push_back(m);
            }
            tables[mode]->push_back(std::move(d));
        }
    }
}

// The water of a lake environment, where wading in ends the level, and the band along its edge that
// warns of it (the boxes come with the environment). A river environment has none: the boat ride
// runs on it.
void FailureZone(int mode, EnvironmentHookup& hookup) {
    const std::string env = DeerLoadingScript::EnvironmentFor(mode, "");
    // A mode without an environment name gets neither zone nor band, and the hookup's two fields
    // stay as they were.
    if (env.empty()) return;
    try {
        if (EnvironmentScenes::DataOf(env).water.river) return;
    } catch (const DataError&) {
        // Missing environment data costs only the failure zone and the warning band; the rest of
        // the scene is still built.
        Log::Warning("GamePlay: no environment data for " + env + "; no failure zone");
        return;
    }
    GameObject* zone = GameObject::Create("FailureZone");
    zone->AddComponent<GameOverScript>()->reason = "You waded into the water. A hunter keeps to the shore.";
    hookup.failureZone = zone;
    GameObject* band = GameObject::Create("ShoreWarning");
    band->AddComponent<ShoreWarning>();
    hookup.shoreWarning = band;
}

// The order of the steps matters. SlowMotion needs the rig's view, the HUD needs the player's
// InputControl, the kill camera card needs both LookCamera and the HUD, and the levels need the
// hookup that receives their markers. The story comes after these because it is handed the filled
// manager and HUD.
void Build(const GamePlayData& data, const StoryContent& story) {
    const int mode = Selection::SelectedMode;

    GameObject* gmObject = GameObject::Create("GameManager");
    auto* gm = gmObject->AddComponent<GameManager>();
    gm->rewardRates = data.tuning.rewards;
    gm->scareRearmSeconds = data.tuning.scareRearmSeconds;
    Sounds(gm, gmObject, mode);

    // The rig starts where the chosen level will put it: anywhere else it might stand in a failure
    // zone in the frames before the level is set up.
    Vector3 feet;
    // Mode and level are both checked against the tables before use, with the negative test ahead
    // of the cast to size_t. A selection outside them leaves the feet at their default position
    // and sets no sky.
    const int level = Selection::SelectedLevel;
    if (mode >= 0 && mode < GameMode::Count && level >= 0 && static_cast<size_t>(level) < data.levels[mode].size()) {
        feet = data.levels[mode][level].player.position;
        if (const auto& sky = data.levels[mode][level].sky)
            EnvironmentScenes::nextSky = std::make_shared<SkyMaterial>(*sky);
    }
    GameObject* playerRoot = GameObject::Create("PlayerRoot");
    GameObject* player = PlayerRig::Create(data.weapons, feet);
    player->SetParent(playerRoot);
    // The rig must contain a child named Camera with a PlayerWeapons somewhere beneath it. The
    // manager's camera and weapon fields, the bullet's spawn point and the final wiring all hang
    // on these two.
    Transform* camera = player->transform().Find("Camera");
    assert(camera && "the player rig has no camera");
    GameObject* view = camera->gameObject();
    // The argument true extends the search to inactive objects, so the weapon set is found even if
    // it starts switched off.
    auto* weapons = view->GetComponentInChildren<PlayerWeapons>(true);
    assert(weapons && "the player rig has no weapon set");
    gm->PlayerRoot = playerRoot;
    gm->Player = player;
    gm->PlayerCamera = view;
    gm->playerWeapons = weapons->gameObject();
    gm->PlayerWeaponRoot = weapons->gameObject();
    SlowMotion(gm, view);

    UI_MangerGamePlay* hud = GamePlayHud::Build(nullptr, player->GetComponent<InputControl>());
    hud->level_reward = data.tuning.rewards.levelReward;
    gm->LookCamera->AddComponent<KillCameraCard>()->card = hud->KillCamPlacement;
    // The tutorial's weapon cards hand out weapons 1 to 4 (slots 2 to 5).
    for (size_t i = 0; i < hud->weaponsImages.size() && i + 1 < data.weapons.size(); ++i)
        if (Transform* name = hud->weaponsImages[i] ? hud->weaponsImages[i]->transform().Find("WeaponName") : nullptr)
            if (auto* text = name->gameObject()->GetComponent<Text>()) text->text = data.weapons[i + 1].name;

    gm->father = Person("father", true);
    gm->Friend = Person("Friend", false);  // Birds Hunting brings the friend in at the landing
    gm->Dog = Retriever();
    gm->Jeep = Inactive("Jeep");
    gm->JetSki = Inactive("JetSki");
    gm->BigBoat = Inactive("BigBoat");
    gm->CarCamera = Inactive("CarCamera");
    gm->JetskiCamera = Inactive("JetskiCamera");
    gm->CarCamera->AddComponent<Camera>();
    gm->JetskiCamera->AddComponent<Camera>();
    gm->Animals_Root = Inactive("Animals_Root");

    auto* hookup = GameObject::Create("EnvironmentHookup")->AddComponent<EnvironmentHookup>();
    Levels(data, gm, hookup->groundMarkers);
    StoryObjects told = story.Build(*gm, *hud, mode, level);
    // Markers reach the hookup from three places: the levels, the story's own list, and the
    // arrival volume of a boat ride when there is one.
    for (GameObject* m : told.groundMarkers) hookup->groundMarkers.push_back(m);
    if (GameObject* volume = told.ride.arrivalVolume)
        if (auto* arrival = volume->GetComponent<BoatTriggerDestination>())
            for (auto* m : {&arrival->playerPos, &arrival->fatherPos, &arrival->DogPos})
                hookup->groundMarkers.push_back(*m);
    FailureZone(mode, *hookup);

    gmObject->AddComponent<GamePlayWiring>()->weapons = weapons;
    auto* loader = GameObject::Create("DeerLoadingScript")->AddComponent<DeerLoadingScript>();
    loader->SceneName = "DuckEnv";
    // The level's first frame must not be an empty field with the HUD over it: the loading screen
    // stands from the scene's first frame until the level is set up.
    if (Loading* screen = hud->loading ? hud->loading->GetComponent<Loading>() : nullptr) {
        loader->loadingScreen = screen;
        screen->Arrive(std::string(PrefKey::GamePlaySceneName), nullptr);
    }
}

}  // namespace

// Returns the work as separate closures so the caller can spread it over frames. The bake comes
// first, and only when the mode has a registered environment; one step for each clip follows,
// which gives up to 24 steps for the tutorial and 21 for other modes. Each closure copies what it
// needs and can outlive this call.
std::vector<std::function<void()>> GamePlayScene::StepsAhead(int mode) {
    std::vector<std::function<void()>> steps;
    const std::string env = DeerLoadingScript::EnvironmentFor(mode, "");
    if (!env.empty() && SceneManager::IsRegistered(env))
        steps.push_back([env] {
            try {
                // The environment data is read and copied into the inner closure right here, so a
                // DataError from reading it is caught below. Working out the walkable ground is
                // left to the bake. The settings come from EnvironmentHookup so that the mesh made
                // ahead is the one it will look for.
                NavMesh::BakeAhead(
                    [data = EnvironmentScenes::DataOf(env)] { return *EnvironmentScenes::WalkableGround(data); },
                    EnvironmentHookup::BakeSettings());
            } catch (const DataError& e) {
                Log::Warning(std::string("GamePlay: no walkable mesh baked ahead: ") + e.what());
            }
        });
    // The returned clip is dropped on purpose: the call is made so that the synthesis is already
    // done when the build asks for the same name.
    for (const std::string& clip : BuildClips(mode)) steps.push_back([clip] { SoundArt::Get(clip); });
    return steps;
}

void GamePlayScene::Register() { Register(GamePlayData::Load()); }

// The counts are set first because data is moved into the shared object on the next line and its
// tables can no longer be relied on afterwards.
void GamePlayScene::Register(GamePlayData data) {
    for (int m = 0; m < GameMode::Count; ++m) ModeLevels::SetCount(m, static_cast<int>(data.levels[m].size()));
    auto shared = std::make_shared<const GamePlayData>(std::move(data));
    auto story = std::make_shared<const StoryContent>(StoryContent::Load());
    // Index 2 is the Birds Hunting table, so the story content is checked against that mode's
    // number of levels before the scene is registered.
    story->RequireRides(static_cast<int>(shared->levels[2].size()));
    // The closure holds both shared pointers, which keeps the tables and the story alive for as
    // long as the scene stays registered and lets each load build from the same data.
    SceneManager::Register(kName, [shared, story](Scene&) { Build(*shared, *story); });
}

}  // namespace rw
