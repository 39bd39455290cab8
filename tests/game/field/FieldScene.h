#pragma once
// A field scene cut down to what the quarry meets: a physics world, flat ground with its walkable
// mesh, the level controller and the HUD canvases it switches, a gun on a weapon set wired through
// FieldHooks, and builders for birds, deer, dogs and bottles. Frames are 1/60 s.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/field/BottleSpawner.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/FieldHooks.h"
#include "game/field/Hit_Body.h"
#include "game/frontend/MainMenuController.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/analytics/AnalyticsSettings.h"
#include "kits/analytics/ProgressionAnalytics.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/fps/Fps.h"
#include "kits/outline/Outline.h"
#include "tests/support/SceneTest.h"

namespace rw::test {

inline AudioClipPtr Clip(const std::string& name, float seconds = 0.5f) { return SilentClip(name, seconds); }

// Writes the name of every animator state entered: with one state per trigger, the triggers fired.
class EnterLog : public StateHook {
    RW_STATE_HOOK(EnterLog)
public:
    explicit EnterLog(std::vector<std::string>* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { log_->push_back(state.name); }

private:
    std::vector<std::string>* log_;
};

// One state per trigger name, each reachable from any state (itself included).
inline std::shared_ptr<const AnimatorController> TriggerController(const std::vector<std::string>& triggers,
                                                                   std::vector<std::string>* log) {
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Start", "", 1, true, {}});
    for (const std::string& t : triggers) {
        c->states.push_back({t, "", 1, true, {std::make_shared<EnterLog>(log)}});
        c->transitions.push_back({"", t, t, 1, true});
    }
    c->defaultState = "Start";
    return c;
}

struct Gun {
    GameObject* view = nullptr;
    PlayerWeapons* set = nullptr;
    FpsWeapon* weapon = nullptr;
};

class FieldScene : public SceneTest {
protected:
    static constexpr float kGroundHalf = 60;  // metres

    static void SetUpTestSuite() {
        NavGeometry g;
        const std::vector<Vector3> v{{-kGroundHalf, 0, -kGroundHalf},
                                     {kGroundHalf, 0, -kGroundHalf},
                                     {-kGroundHalf, 0, kGroundHalf},
                                     {kGroundHalf, 0, kGroundHalf}};
        const std::vector<int> idx{0, 2, 1, 1, 2, 3};
        g.AddGround(v, idx);
        mesh_ = NavMesh::Bake(g);
    }
    static void TearDownTestSuite() { mesh_.reset(); }

    void SetUp() override {
        ASSERT_NE(mesh_, nullptr);
        SceneTest::SetUp();
        Random::InitState(11);
        FieldHooks::InstallLevelHooks();
        SceneManager::CreateScene("FieldTest");
        world_ = std::make_unique<PhysicsWorld>();
        NavMesh::SetActive(mesh_);
        AudioMixer::Current().ClearPlayLog();
        ground = GameObject::Create("Ground");
        ground->SetTag("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({2 * kGroundHalf, 1, 2 * kGroundHalf});
    }

    void TearDown() override {
        SceneTest::TearDown();
        world_.reset();
        NavMesh::SetActive(nullptr);
        FieldHooks::ClearLevelHooks();
        BottleSpawner::Instance.reset();
    }

    // The level controller in `mode` with one level of `target` kills (in every table at level 0),
    // the HUD canvases it switches and a player rig holding a gun at `eye`. Runs the first frame.
    void MakeLevel(int mode, int target, GameObject* levelObject = nullptr, Vector3 eye = {0, 1.6f, -10}) {
        MainMenuController::SelectedMode = mode;
        {
            DeferActivation defer;
            GameObject* hudObject = Obj("HUD");
            hud = hudObject->AddComponent<UI_MangerGamePlay>();
            hud->GeneralCanvas = Obj("GeneralCanvas", hudObject);
            hud->deerHunting_PlayerCanvas = Obj("deerHunting_PlayerCanvas", hudObject);
            GameObject* gmObject = Obj("GameManager");
            gm = gmObject->AddComponent<GameManager>();
            LevelData level;
            level.Target = target;
            level.LevelObject = levelObject ? levelObject : Obj("LevelObject", nullptr, false);
            gm->AllLevelsData = gm->huntingLevelsData = gm->ThirdModeLevel = gm->DeerModeLevel = {level};
            gm->PlayerRoot = Obj("PlayerRoot");
            gm->Player = Obj("Player", gm->PlayerRoot.get());
            auto* main = Obj("MainAudio", gmObject)->AddComponent<AudioSource>();
            main->playOnAwake = false;
            gm->MainAudioSource = main;
            gm->LookCamera = Obj("LookCamera", nullptr, false);
            gun = MakeGun(eye, gm->PlayerRoot.get());
        }
        Runtime::Frame();
    }

    // A weapon set on a view at `eye`; damage per ray, rays per shot.
    Gun MakeGun(Vector3 eye, GameObject* parent, int damage = 100, int rays = 1) {
        Gun g;
        g.view = Obj("View", parent);
        g.view->transform().SetPosition(eye);
        g.set = g.view->AddComponent<PlayerWeapons>();
        g.set->view = g.view;
        g.set->drawTime = 0;
        g.weapon = Obj("Rifle", g.view)->AddComponent<FpsWeapon>();
        g.weapon->damage = damage;
        g.weapon->projectileCount = rays;
        g.weapon->fireRate = 0.05f;
        g.weapon->bulletsPerMag = g.weapon->bulletsLeft = 100;
        g.set->SetSlot(1, g.weapon, true);
        g.set->startSlot = 1;
        FieldHooks::Install(*g.set);
        return g;
    }

    // Fires one shot along the line from the eye to `target`, stepping frames until the gun is ready.
    FpsWeapon::FireResult Shoot(Vector3 target) {
        for (int tries = 0; tries < 120; ++tries) {
            gun.view->transform().SetRotation(Quaternion::LookRotation(target - gun.view->transform().position()));
            Physics::SyncTransforms();
            FpsWeapon::FireResult r = gun.weapon->Fire();
            if (r.status == FpsWeapon::FireStatus::Fired) return r;
            Runtime::Frame();
        }
        ADD_FAILURE() << "the gun never fired";
        return {};
    }

    // A quarry-layer body with health, an audio source and a child carrying the fall clips.
    GameObject* Bird(Vector3 at, GameObject* parent = nullptr) {
        GameObject* b = Obj("Duck", parent);
        b->transform().SetPosition(at);
        b->SetLayer(FieldHooks::kQuarryLayer);
        b->AddComponent<SphereCollider>()->SetRadius(0.3f);
        b->AddComponent<DuckHealthDamge>()->DeadSound = Clip("quack");
        b->AddComponent<AudioSource>()->playOnAwake = false;
        auto* clips = Obj("Model", b)->AddComponent<Animation>();
        clips->clips = {{"falling", 1, WrapMode::Loop}, {"FallingToHitTheFloor", 1, WrapMode::Once}};
        return b;
    }

    // A deer as the deer level's templates are made: body, health, body receiver, behaviour,
    // agent, animator, outline. Pass a template from GameObject::CreateTemplate or a live object.
    void DressDeer(GameObject* d, std::vector<std::string>* triggers) {
        d->SetLayer(FieldHooks::kQuarryLayer);
        d->SetTag("Flesh");
        auto* body = d->AddComponent<CapsuleCollider>();
        body->SetRadius(0.5f);
        body->SetHeight(1.8f);
        body->SetCenter({0, 0.9f, 0});
        d->AddComponent<NavMeshAgent>()->SetAngularSpeed(720);
        d->AddComponent<Animator>()->SetController(
            TriggerController({"Idle", "Walking", "Runing", "Drinking", "Dead", "Dispersed", "Aimed"}, triggers));
        auto* ai = d->AddComponent<DeerCustomAi_Script>();
        ai->RunningSpeed = 6;
        ai->WalkingSpeed = 1.5f;
        ai->ComingBackForWaterDelay = 20;
        auto* health = d->AddComponent<DuckHealthDamge>();
        health->kind = DuckHealthDamge::Kind::Deer;
        health->DeadSound = Clip("deer-dead");
        d->AddComponent<Hit_Body>()->hitSounds = {Clip("thud")};
        d->AddComponent<AudioSource>()->playOnAwake = false;
        d->AddComponent<Outline>();
    }

    GameManager* gm = nullptr;
    UI_MangerGamePlay* hud = nullptr;
    Gun gun;
    GameObject* ground = nullptr;

private:
    static inline std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace rw::test
