/*
 * Checks what a level does when a collider enters a trigger volume, and how animator states and
 * events hide or switch off objects. The trigger tests place a volume, move a body into it and run
 * a few frames so that the overlap is noticed, then read the outcome from the level controller and
 * the HUD. The weapon tests let two rules act on one rifle, a tag rule that follows the current
 * state and a delayed hide started by a state hook, and check which one wins over time.
 * BuildAndStart has to run before a test uses the level, and changes needed before the level wakes
 * go into beforeAwake.
 */
#include "../play/StoryTestSupport.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/AnimationEvents.h"
#include "game/field/EdgeClimbTriggerActivate.h"
#include "game/field/HidingMachineBehaviour.h"
#include "game/field/PlayerTrigger_Script.h"
#include "game/play/EnterExitVehical.h"
#include "game/util/HiderInTime.h"
#include "game/util/WeaponHide.h"
#include "kits/vehicles/CarController.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

class FieldTriggerTest : public StoryTest {
protected:
    // A box trigger volume with this tag, at `position`.
    GameObject* Volume(const std::string& name, const std::string& tag, Vector3 position, Vector3 size = {2, 2, 2}) {
        GameObject* g = Obj(name);
        g->SetTag(tag);
        g->transform().SetPosition(position);
        auto* box = g->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return g;
    }

    // The player's body: a kinematic box moved by hand, carrying the trigger script.
    GameObject* Walker(Vector3 at) {
        GameObject* g = Obj("Walker");
        g->SetTag("Player");
        g->transform().SetPosition(at);
        g->AddComponent<BoxCollider>();
        // The volumes have no Rigidbody, so the walker brings the one in the pair. Being
        // kinematic, it stays where the test puts it instead of falling.
        g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        g->AddComponent<PlayerTrigger_Script>();
        return g;
    }
};

TEST_F(FieldTriggerTest, ACarOrJetSkiTriggerEnteredTwiceEntersTheVehicleOnce) {
    struct Case {
        const char* tag;
        bool car, jetski;  // which vehicle's camera the first pass brings up
    };
    for (const Case& c :
         {Case{"CarTrigger", true, false}, Case{"JetskiTrigger", false, true}, Case{"Untagged", false, false}}) {
        SCOPED_TRACE(c.tag);
        // Each case needs a fresh level, so the fixture is torn down and set up by hand. The calls
        // stay paired: this TearDown closes the SetUp before it, and the framework closes the last
        // one.
        TearDown();
        SetUp();
        BuildAndStart(Level(3));
        gm->Jeep->AddComponent<EnterExitVehical>();
        gm->JetSki->AddComponent<EnterExitVehical>();
        gm->Jeep->SetActive(true);
        gm->JetSki->SetActive(true);
        GameObject* volume = Volume("Door", c.tag, {0, 1, 0});
        GameObject* walker = Walker({0, 1, 10});
        // Each pass goes in from 10 units away and out again, which makes the second pass a real
        // new entry and not a continued overlap.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            walker->transform().SetPosition({0, 1, 0});
            Runtime::Frames(5);
            walker->transform().SetPosition({0, 1, 10});
            Runtime::Frames(5);
            EXPECT_EQ(Active(gm->CarCamera), pass == 0 && c.car);
            EXPECT_EQ(Active(gm->JetskiCamera), pass == 0 && c.jetski);
            // Back on foot by hand: a second entry would bring the camera up again.
            SetActive(gm->CarCamera, false);
            SetActive(gm->JetskiCamera, false);
        }
        // A vehicle volume switches itself off once used, which is why the second pass brings up
        // no camera. The untagged volume does nothing and stays on.
        EXPECT_EQ(volume->activeSelf(), !(c.car || c.jetski));
    }
}

// Unlike the other trigger tests, the car here drives under physics: the engine's throttle pushes
// a body of real mass along a floor until it meets the volume.
TEST_F(FieldTriggerTest, TheDriveEndStopsTheCarAndStartsCutSceneSeven) {
    Sel::SelectedMode = 0;
    Sel::SelectedLevel = 5;
    BuildAndStart(Level(3));
    GameObject* field = Obj("Field");
    // The floor is 1 thick, so its top lies at y = 0. The car's box, 1 high and centred at 0.55,
    // starts 0.05 above it.
    field->transform().SetPosition({0, -0.5f, 0});
    field->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
    GameObject* car = gm->Jeep.get();
    car->transform().SetPosition({0, 0.55f, 0});
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 1, 4});
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(800);
    // Rotation is frozen so that the car cannot tip or swerve on its way to the volume.
    body->SetFreezeRotation(true);
    auto* vehicle = car->AddComponent<EnterExitVehical>();
    vehicle->CarObjects = {Obj("Headlights", car)};
    auto* engine = car->AddComponent<CarController>();
    car->AddComponent<PlayerTrigger_Script>();
    car->SetActive(true);
    gm->CarCamera->SetActive(true);
    // The car music, the camera and both canvases are set as if the player were driving, so the
    // changes checked below must come from the drive's end.
    gm->BgMusicAudioSource->clip = gm->BgCar;
    hud->RccCanvas->SetActive(true);
    hud->GeneralCanvas->SetActive(true);
    GameObject* end = Volume("DriveEnd", "ExitVehical", {0, 1, 20}, {10, 3, 2});

    engine->throttleInput = 1;
    float stoppedAt = -1;
    // Allows up to 6 s of driving. The volume switching off is the sign that the end was reached,
    // and -1 marks that it has not been yet. The volume begins at z = 19 and the car reaches 2
    // ahead of its centre, so contact comes near z = 17.
    for (int f = 0; f < 6 * 60 && stoppedAt < 0; ++f) {
        Runtime::Frame();
        if (!end->activeSelf()) stoppedAt = car->transform().position().z;
    }
    ASSERT_GE(stoppedAt, 0) << "the car never reached the end of the drive";
    EXPECT_FALSE(Active(gm->PlayerRoot));
    EXPECT_FALSE(Active(hud->RccCanvas));
    EXPECT_FALSE(Active(hud->GeneralCanvas));
    EXPECT_FALSE(Active(gm->father));
    EXPECT_FALSE(Active(gm->Dog));
    EXPECT_TRUE(Active(gm->CutScenes[7]));
    EXPECT_FALSE(Active(vehicle->CarObjects[0]));
    EXPECT_FALSE(engine->engineRunning());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(Active(gm->CarCamera));
    EXPECT_EQ(gm->BgMusicAudioSource->clip->name(), "jungle");
    EXPECT_TRUE(gm->BgMusicAudioSource->isPlaying());
    Runtime::Frames(60);
    // A second later the car has not moved at all: it was made kinematic, so no speed is left to
    // carry it on.
    EXPECT_FLOAT_EQ(car->transform().position().z, stoppedAt);
}

TEST_F(FieldTriggerTest, WithoutTheArrivalCutSceneTheDriveEndGetsThePlayerOutOfTheCar) {
    Sel::SelectedMode = 0;
    Sel::SelectedLevel = 5;
    // The cut scene has to be gone before the level wakes, so both changes are made in this hook.
    beforeAwake = [this] {
        gm->CarCamera = Obj("CarCamera", nullptr, false);
        GameObject::Destroy(gm->CutScenes[CutSceneSlot::CarArrival].get());
    };
    BuildAndStart(Level(3));
    // Let the destruction take effect before LevelInitialize runs.
    Runtime::Frame();
    gm->LevelInitialize();
    GameObject* car = gm->Jeep.get();
    car->AddComponent<BoxCollider>()->SetSize({1.8f, 1, 4});
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* vehicle = car->AddComponent<EnterExitVehical>();
    vehicle->PlayerPos = Marker("OutOfTheCar", {7, 0, 21});
    car->AddComponent<PlayerTrigger_Script>();
    // The player must be in the car first, or getting out would change nothing that the checks
    // could see.
    gm->EnterInCar();
    Volume("DriveEnd", "ExitVehical", {0, 1, 20}, {10, 3, 2});
    // The kinematic car is placed straight into the volume, since the driving itself is not under
    // test here.
    car->transform().SetPosition({0, 1, 20});
    Runtime::Frames(5);
    EXPECT_TRUE(gm->ExitVehicalCutscene);
    EXPECT_FALSE(gm->LevelCompleted) << "the car's exit only takes the player out";
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_TRUE(Active(hud->playerCanvas));
    EXPECT_FALSE(Active(hud->RccCanvas));
    // The 7 comes from the vehicle's PlayerPos marker, so it shows that the player was put down
    // there.
    EXPECT_FLOAT_EQ(gm->Player->transform().position().x, 7);
}

// The weapon rule shows the rifle in states tagged "Armed" (Idle); "Climb" carries the hook.
class HidingHookTest : public StoryTest {
protected:
    void Build(float t) {
        BuildAndStart(Level(3));
        // The hook is added to a copy of the controller. States keep the order of the name list,
        // so index 1 is "Climb".
        auto controller = std::make_shared<AnimatorController>(*Moves({"Idle", "Climb"}, "Idle"));
        controller->states[1].hooks.push_back(std::make_shared<HidingMachineBehaviour>(t, "Rifle"));
        GameObject* figure = Obj("Hunter");
        animator = figure->AddComponent<Animator>();
        animator->SetController(controller);
        GameObject* rifle = Obj("Rifle", figure);
        mesh = rifle->AddComponent<MeshRenderer>();
        rule = rifle->AddComponent<WeaponHide>();
        rule->animator = animator;
        rule->tag = "Armed";
        rifle->AddComponent<HiderInTime>();
        Runtime::Frames(2);
    }
    Animator* animator = nullptr;
    MeshRenderer* mesh = nullptr;
    WeaponHide* rule = nullptr;
};

// The hide belongs to the moment of entry and is not cancelled by leaving. Climb is entered at 0 s
// and left at 1 s, the rifle is back at 1.2 s, and the hide due at 1.5 s takes it away again by
// 1.6 s.
TEST_F(HidingHookTest, AStateLeftBeforeItsDelayStillHidesTheWeaponWhenTheDelayEnds) {
    Build(1.5f);
    ASSERT_TRUE(mesh->enabled());
    animator->SetTrigger("Climb");
    Seconds(1);  // the hook's hide is pending; the rule itself hides the rifle outside "Armed"
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(Log::Contains("hide"));
    animator->SetTrigger("Idle");
    Seconds(0.2f);  // restored first: the rule shows it again in "Idle"
    EXPECT_TRUE(rule->turned);
    EXPECT_TRUE(mesh->enabled());
    Seconds(0.4f);  // 1.6 s after entering: the pending hide has run
    EXPECT_FALSE(rule->turned);
    EXPECT_FALSE(mesh->enabled());
    Seconds(3);
    EXPECT_FALSE(mesh->enabled()) << "hidden until such a state is next left";

    // A second short visit shows the way back: leaving the state restores the rifle. The checks
    // come 0.4 s after entering, well before this visit's own hide is due at 1.5 s.
    animator->SetTrigger("Climb");
    Seconds(0.2f);
    animator->SetTrigger("Idle");
    Seconds(0.2f);
    EXPECT_TRUE(rule->turned);
    EXPECT_TRUE(mesh->enabled());
}

TEST_F(HidingHookTest, AMissingObjectIsLoggedAndNothingElseHappens) {
    Build(0.5f);
    // The hook looks its object up by name, so renaming the rifle makes the lookup fail while the
    // mesh and the tag rule keep working.
    GameObject::Find("Rifle")->SetName("Shotgun");
    animator->SetTrigger("Climb");
    // Stays in the state beyond the 0.5 s delay, so the hide does come due and finds nothing to
    // hide.
    Seconds(1);
    animator->SetTrigger("Idle");
    Seconds(1);
    EXPECT_TRUE(Log::Contains("HidingMachineBehaviour: no active \"Rifle\" with a HiderInTime"));
    EXPECT_TRUE(rule->turned);
    EXPECT_TRUE(mesh->enabled());
}

TEST_F(StoryTest, AnAnimationEventSwitchesItsObjectOff) {
    BuildAndStart(Level(3));
    GameObject* prop = Obj("Crate");
    // The event method is called directly, so no animation clip is needed. It switches off the
    // object that carries the component.
    prop->AddComponent<AnimationEvents>()->De_ActiveObject();
    EXPECT_FALSE(prop->activeSelf());
    EXPECT_TRUE(Log::Contains("Off"));
}

// Entering the step volume enables the ledge's collider. Leaving it does not disable the collider
// again, so it works as a one-way latch.
TEST_F(FieldTriggerTest, AnyColliderEnteringArmsTheOtherTriggerWhichStaysArmed) {
    BuildAndStart(Level(3));
    GameObject* ledge = Volume("Ledge", "Untagged", {0, 3, 0});
    auto* armed = ledge->GetComponent<BoxCollider>();
    armed->SetEnabled(false);
    GameObject* step = Volume("LedgeStep", "Untagged", {0, 1, 0});
    step->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate = armed;
    GameObject* crate = Obj("Crate");  // any collider, no tag
    crate->transform().SetPosition({0, 1, 10});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // With the crate still 10 units away the collider must stay off, which shows that the entry is
    // what enables it.
    Runtime::Frames(3);
    EXPECT_FALSE(armed->enabled());
    crate->transform().SetPosition({0, 1, 0});
    Runtime::Frames(3);
    EXPECT_TRUE(armed->enabled());
    crate->transform().SetPosition({0, 1, 10});
    Runtime::Frames(3);
    EXPECT_TRUE(armed->enabled());
}

}  // namespace
}  // namespace rw::test
