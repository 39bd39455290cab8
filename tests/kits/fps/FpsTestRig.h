/*
 * Builds the physics scene and the player that the kit's tests drive. FpsScene::SetUp gives each
 * test a fresh scene, physics world, in-memory settings and fixed random seed. MakeRig then wires
 * input, walker, camera, look and weapon set together and returns plain pointers in a TestRig,
 * which owns nothing. Callers fill slots with AddWeapon, write the input fields and step frames.
 */
#pragma once
// A bare player rig for the kit's tests: capsule player, camera with a plain look, weapon set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/DeferActivation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/visual/Camera.h"
#include "kits/fps/Fps.h"
#include "tests/support/EngineTest.h"

namespace rw {

// Looks by writing the camera's rotation straight away; enough for aiming in tests.
class PlainLook : public FpsLook {
    RW_COMPONENT(PlainLook)

public:
    void AimAt(Vector3 p) override {
        transform().SetRotation(Quaternion::LookRotation(p - transform().position()));
        // Recoil is cleared too, so kick left by earlier shots does not carry into the new aim.
        recoilX = recoilY = 0;
    }
};

struct TestRig {
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    FpsInput* input = nullptr;
    FpsWalker* walker = nullptr;
    PlayerWeapons* weapons = nullptr;
    PlainLook* look = nullptr;

    FpsWeapon* AddWeapon(int slot, bool owned, const std::string& name = "") {
        GameObject* g = GameObject::Create(name.empty() ? "Weapon" + std::to_string(slot) : name,
                                           weapons->gameObject());
        auto* w = g->AddComponent<FpsWeapon>();
        // The model is a child of its own, so it can be hidden, as the sniper zoom does, while the
        // weapon object stays active.
        GameObject::Create("Model", g);
        w->model = g->transform().Find("Model")->gameObject();
        // Every layer but 8, the one MakeRig gives the player: the camera sits inside the capsule,
        // and a shot must not strike the shooter.
        w->hitMask = ~(1u << 8);
        weapons->SetSlot(slot, w, owned);
        return w;
    }
};

class FpsScene : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEcho(false);
        Log::Clear();
        Time::SetTimeScale(1);
        SceneManager::CreateScene("FpsTest");
        world_ = std::make_unique<PhysicsWorld>();
        Prefs::OpenInMemory();
        // A fixed seed makes pellet patterns repeat from run to run.
        Random::InitState(7);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Released after the base teardown, so whatever that destroys still has its physics world.
        world_.reset();
        Prefs::Close();
        Time::SetTimeScale(1);
        Log::SetEcho(true);
    }

    // Feet at `feet`; the camera 1.6 m up, looking along +Z. Weapons are added by the caller inside
    // the same DeferActivation scope, before the first frame.
    static TestRig MakeRig(Vector3 feet = {0, 0.05f, 0}) {
        TestRig r;
        r.player = GameObject::Create("Player");
        r.player->SetTag("Player");
        r.player->SetLayer(8);
        r.player->transform().SetPosition(feet);
        auto* capsule = r.player->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        // Height 1.8 centred at 0.9 puts the capsule's bottom at the origin, so the player's
        // position is that of its feet.
        capsule->SetCenter({0, 0.9f, 0});
        r.player->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* fpsPlayer = r.player->AddComponent<FpsPlayer>();
        r.input = r.player->AddComponent<FpsInput>();
        r.walker = r.player->AddComponent<FpsWalker>();
        r.camera = GameObject::Create("Camera", r.player);
        r.camera->SetTag("MainCamera");
        r.camera->transform().SetLocalPosition({0, 1.6f, 0});
        r.camera->AddComponent<Camera>();
        r.look = r.camera->AddComponent<PlainLook>();
        auto* control = r.camera->AddComponent<FpsCameraControl>();
        GameObject* weaponsObject = GameObject::Create("Weapons", r.camera);
        r.weapons = weaponsObject->AddComponent<PlayerWeapons>();
        r.weapons->input = r.input;
        r.weapons->player = fpsPlayer;
        r.weapons->view = r.camera;
        r.walker->input = r.input;
        r.walker->view = r.camera;
        fpsPlayer->cameraObject = r.camera;
        control->playerObj = r.player;
        control->weapons = r.weapons;
        return r;
    }

    // The position is the centre of the box, not its base.
    static GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                           const std::string& tag = "Untagged") {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        g->SetLayer(layer);
        g->SetTag(tag);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    // Centre -0.5 with height 1 puts the top surface at y = 0.
    static GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, 0, "Ground"); }

    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace rw
