/*
 * Registers a builder for the menu landscape and, when that scene is loaded, assembles its
 * environment, walkable mesh, camera, birds and deer from one data record. Register does the file
 * reading and the environment lookup up front; the callback it stores runs Build later. Build
 * starts with the environment, then fits the walkable mesh, then hangs the rest under one root,
 * because the deer stand on ground the environment provides. The MenuLandscape component on that
 * root is the meeting point: it receives the landing spot controller and the lists of deer and
 * destinations.
 */
#include "content/landscape/MenuLandscapeScene.h"

#include <memory>

#include "content/env/EnvironmentInfo.h"
#include "content/env/EnvironmentScenes.h"
#include "content/gameplay/EnvironmentHookup.h"
#include "content/gameplay/QuarryTemplates.h"
#include "content/landscape/MenuCameraDrift.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/MenuLandscape.h"
#include "game/util/OffsetMover.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/outline/Outline.h"

namespace rw {
namespace {

// The second component of xz is the world z, not a height: (12, -30) becomes (12, ground height
// there, -30).
Vector3 OnGround(const EnvironmentInfo& env, Vector2 xz) { return {xz.x, env.GroundHeight(xz.x, xz.y), xz.y}; }

void Camera_(const MenuLandscapeData::View& v, GameObject* parent) {
    GameObject* cam = GameObject::Create("MenuCamera", parent);
    cam->SetTag("MainCamera");
    cam->transform().SetPosition(v.position);
    cam->transform().LookAt(v.lookAt);
    cam->AddComponent<Camera>()->fieldOfView = v.fieldOfView;
    // The drift gets the same position and look-at point as the transform above, so both start
    // from one framing.
    auto* drift = cam->AddComponent<MenuCameraDrift>();
    drift->origin = v.position;
    drift->lookAt = v.lookAt;
    drift->sway = v.sway;
    drift->period = v.period;
}

LandingSpotController* Birds(const MenuLandscapeData& d, GameObject* parent) {
    GameObject* flockObject = GameObject::Create("MenuFlock", parent);
    flockObject->transform().SetPosition(d.flock.center);
    auto* flock = flockObject->AddComponent<FlockController>();
    flock->birdTemplate = QuarryTemplates::Bird(d.flock.bird);
    flock->childAmount = d.flock.birds;
    flock->roamingArea = d.flock.area;
    GameObject* spots = GameObject::Create("MenuLandingSpots", parent);
    auto* controller = spots->AddComponent<LandingSpotController>();
    controller->_flock = flock;
    for (size_t i = 0; i < d.landingSpots.size(); ++i) {
        GameObject* s = GameObject::Create("LandingSpot" + std::to_string(i), spots);
        s->transform().SetPosition(d.landingSpots[i]);
        // Being a child of the controller's object is not relied on here: each spot is also given
        // its controller explicitly.
        s->AddComponent<LandingSpot>()->controller = controller;
    }
    return controller;
}

void Deer(const MenuLandscapeData& d, const DeerPace& pace, const EnvironmentInfo& env, GameObject* parent,
          MenuLandscape& life) {
    // One template per kind is made up front and shared by the deer below. A deer's kind indexes
    // this array, so it has to be 0 or 1.
    GameObject* kinds[2] = {QuarryTemplates::Deer(0, pace), QuarryTemplates::Deer(1, pace)};
    for (size_t i = 0; i < d.deer.size(); ++i) {
        const auto& one = d.deer[i];
        const Vector3 start = OnGround(env, one.start), drink = OnGround(env, one.drink);
        Vector3 towards = drink - start;
        // Dropping the height difference keeps the deer upright on a slope. From (0, 2, 0) to (3,
        // 5, 4) the facing becomes (0.6, 0, 0.8) instead of pitching up towards the drinking
        // place. Start and drink must differ in x or z for there to be a direction.
        towards.y = 0;
        GameObject* deer = GameObject::CreateFrom(
            *kinds[one.kind], start, Quaternion::LookRotation(towards.normalized(), Vector3::up()), parent);
        deer->SetName("MenuDeer" + std::to_string(i));
        // The hunt's highlight has no place on a view nobody shoots at.
        if (auto* outline = deer->GetComponent<Outline>()) outline->SetEnabled(false);
        deer->SetActive(false);  // the landscape starts it
        GameObject* target = GameObject::Create("DeerDestination" + std::to_string(i), parent);
        target->transform().SetPosition(drink);
        // Both lists grow by one per deer, so the same index in each means the same deer. Keep the
        // two pushes together.
        life.deerAi.push_back(deer->GetComponent<DeerCustomAi_Script>());
        life.Deer_Destination.push_back(target);
    }
}

void Build(const MenuLandscapeData& d, const DeerPace& pace) {
    EnvironmentScenes::Build(EnvironmentScenes::DataOf(d.environment));
    EnvironmentInfo* env = EnvironmentInfo::Find();
    GameObject* hookupObject = GameObject::Create("EnvironmentHookup");
    auto* hookup = hookupObject->AddComponent<EnvironmentHookup>();
    // The cell size has to be set before Fit is called.
    hookup->bakeCellSize = d.walkCellSize;
    hookup->Fit();  // the deer need the walkable mesh at once
    // The water is looked up by name, so this must come after the environment is built. An
    // environment without an object called "Water" simply gets no drifting ripples.
    if (GameObject* water = GameObject::Find("Water")) water->AddComponent<OffsetMover>()->scrollSpeed = d.waterScroll;

    GameObject* root = GameObject::Create("MainMenuScene");
    auto* life = root->AddComponent<MenuLandscape>();
    Camera_(d.camera, root);
    life->_landingSpotController = Birds(d, root);
    // Without an EnvironmentInfo there is no ground height to place deer on, so the scene is then
    // built with camera and birds only and the deer lists stay empty.
    if (env) Deer(d, pace, *env, root, *life);
}

}  // namespace

void MenuLandscapeScene::Register() { Register(MenuLandscapeData::Load(Application::DataPath("menu/landscape.json"))); }

void MenuLandscapeScene::Register(MenuLandscapeData data) {
    // The environment must be registered now: a missing one stops the run at start, not at the menu.
    (void)EnvironmentScenes::DataOf(data.environment);
    // The deer keep the pace of the hunt's deer.
    const DeerPace pace = GameplayTuning::Load(Application::DataPath("gameplay.json")).deer;
    // The callback outlives this call, so it shares ownership of the record and carries its own
    // copy of the pace. The record is const, so one build cannot alter what a later load of the
    // scene starts from.
    auto shared = std::make_shared<const MenuLandscapeData>(std::move(data));
    SceneManager::Register(kName, [shared, pace](Scene&) { Build(*shared, pace); });
}

}  // namespace rw
