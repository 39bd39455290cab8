/*
 * Runs the level scene with physics and checks what the vehicles do to it: who and what is
 * switched on or off when a ride starts or ends, how the boat reacts to ground and to trigger
 * boxes, and what the jet ski camera and the rider's hands take from their settings. The fixture's
 * helpers turn the bare objects held by gm into drivable ones, so BuildAndStart has to run before
 * them. A ride test then sets a throttle, steps a number of frames and compares positions, speeds
 * and active flags. The boat tests depend on the distances chosen for their obstacles, so sizes,
 * positions and frame counts belong together.
 */
#include "StoryTestSupport.h"
#include "game/field/BoatTriggerDestination.h"
#include "game/play/BikeCameraSetting.h"
#include "game/play/BoatCharacterIK.h"
#include "game/play/BoatTriggerScript.h"
#include "game/play/CarIn_Trigger.h"
#include "game/play/EnterExitVehical.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/vehicles/Vehicles.h"

namespace rw::test {
namespace {

using Sel = MainMenuController;

// Frames per second of play. Waits are written as multiples of it, so 5 * kSecond / 2 is 150
// frames, or two and a half seconds.
constexpr int kSecond = 60;

// Adds colliders, bodies and vehicle parts to the story scene. Nothing here runs on its own: a
// test that needs ground or a drivable vehicle calls Car or Boat after BuildAndStart, while one
// that needs just the enter and exit parts calls Vehicle.
class VehicleRideTest : public StoryTest {
protected:
    // A flat field whose top is at y = 0.
    void Field() {
        GameObject* g = Obj("Field");
        g->SetTag("Ground");
        // The box is 1 high around its centre, so a centre at -0.5 puts the top at -0.5 + 0.5 = 0.
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
    }

    // A dynamic body on `object`, upright, as the vehicle kit expects.
    static void Body(GameObject* object, Vector3 size, bool gravity) {
        object->AddComponent<BoxCollider>()->SetSize(size);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(800);
        // Contacts can then push the body but not tip it, which keeps its heading under the
        // control of the test.
        body->SetFreezeRotation(true);
        body->SetUseGravity(gravity);
    }

    // The three markers differ in position, and the father's and the dog's also in yaw (90 and
    // 180), so a mix-up between them shows when everyone is put back on foot.
    EnterExitVehical* Vehicle(const Handle<GameObject>& object) {
        auto* v = object->AddComponent<EnterExitVehical>();
        v->PlayerPos = Marker("CarPlayerPos", {4, 0, 1});
        v->FatherPos = Marker("CarFatherPos", {5, 0, 2}, {0, 90, 0});
        v->DogPos = Marker("CarDogPos", {6, 0, 3}, {0, 180, 0});
        // Both parts start switched off, so a test that finds them on knows the ride switched them
        // on.
        v->CarObjects = {Obj("Wheel", object.get(), false), Obj("Lights", object.get(), false)};
        return v;
    }

    // Lays the field and makes gm's jeep drivable. Body and vehicle parts are in place before the
    // jeep is switched on, and the controller comes last; its throttle is left for the test to
    // set.
    CarController* Car() {
        Field();
        // The body is 1 high, so its underside starts at 0.55 - 0.5 = 0.05, just clear of the
        // field instead of sunk into it.
        gm->Jeep->transform().SetPosition({0, 0.55f, 0});
        Body(gm->Jeep.get(), {1.8f, 1, 4}, true);
        Vehicle(gm->Jeep);
        gm->Jeep->SetActive(true);
        return gm->Jeep->AddComponent<CarController>();
    }

    // Makes the given object a boat that reports its trigger and ground contacts to
    // BoatTriggerScript. Unlike Car it lays no field, because a body tagged Ground matters to the
    // boat; a test adds its own bank if it wants one.
    BikeController* Boat(const Handle<GameObject>& object) {
        object->transform().SetPosition({0, 1, 0});
        Body(object.get(), {1.2f, 0.8f, 3}, true);
        Vehicle(object);
        auto* trips = object->AddComponent<BoatTriggerScript>();
        trips->SoundClip = Clip("checkpoint");
        auto* bike = object->AddComponent<BikeController>();
        // Equal to the start height of 1, so the boat begins on the surface it rides at. The
        // obstacles of the boat tests are centred at y = 1 for the same reason.
        bike->waterLevel = 1;
        object->SetActive(true);
        return bike;
    }

    static Vector3 Pos(const Handle<GameObject>& g) { return g->transform().position(); }
};

// Both vehicles go through the same checks, and c.jetski picks the camera, canvas and music
// expected. Each case also checks that the other vehicle's canvas stays off.
TEST_F(VehicleRideTest, EnteringSwapsTheOnFootRigForTheVehiclesControlsCameraAndMusic) {
    struct Case {
        bool jetski;
        const char* canvas;
        const char* music;
    };
    for (Case c : {Case{false, "RccCanvas", "car"}, Case{true, "jetSkiCanvas", "jetski"}}) {
        SCOPED_TRACE(c.canvas);
        // The framework has already called SetUp once, so the loop takes that scene down before
        // building its own. The last SetUp is then matched by the framework's TearDown.
        TearDown();
        SetUp();
        BuildAndStart(Level(3));
        Handle<GameObject> vehicle = c.jetski ? gm->JetSki : gm->Jeep;
        vehicle->SetActive(true);
        EnterExitVehical* v = Vehicle(vehicle);
        if (c.jetski) gm->EnterJetSki();
        else
            gm->EnterInCar();
        EXPECT_FALSE(Active(gm->PlayerRoot));
        EXPECT_FALSE(Active(gm->Dog));
        EXPECT_FALSE(Active(gm->father));
        EXPECT_FALSE(Active(hud->playerCanvas));
        EXPECT_TRUE(Active(c.jetski ? gm->JetskiCamera : gm->CarCamera));
        EXPECT_EQ(Active(hud->RccCanvas), !c.jetski);
        EXPECT_EQ(Active(hud->jetSkiCanvas), c.jetski);
        for (auto& part : v->CarObjects) EXPECT_TRUE(Active(part));
        EXPECT_EQ(gm->BgMusicAudioSource->clip->name(), c.music);
        EXPECT_TRUE(gm->BgMusicAudioSource->isPlaying());
    }
}

// Drives off, leaves at speed, and checks that the figures stand at their markers and that the
// jeep no longer answers the throttle.
TEST_F(VehicleRideTest, LeavingTheCarPutsEveryoneAtTheirMarkersAndTheCarStaysWhereItStopped) {
    BuildAndStart(Level(3));
    gm->Player->AddComponent<FpsPlayer>();
    CarController* car = Car();
    // Half a second for the jeep to drop the last 0.05 onto the field before it drives.
    Runtime::Frames(30);
    gm->EnterInCar();
    car->throttleInput = 1;
    Runtime::Frames(2 * kSecond);
    // Without real speed at this point, the standstill checked at the end would prove nothing.
    ASSERT_GT(car->speed(), 5.0f);

    gm->ExitCar();
    EnterExitVehical* v = gm->Jeep->GetComponent<EnterExitVehical>();
    ExpectBackOnFoot(*gm, *hud);
    EXPECT_EQ(Pos(gm->Player), Pos(v->PlayerPos));
    EXPECT_EQ(Pos(gm->father), Pos(v->FatherPos));
    EXPECT_EQ(Pos(gm->Dog), Pos(v->DogPos));
    EXPECT_NEAR(gm->father->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(gm->Dog->transform().eulerAngles().y, 180, 0.01f);
    EXPECT_TRUE(Active(gm->father));
    EXPECT_TRUE(Active(gm->Dog));
    EXPECT_FALSE(Active(gm->CarCamera));
    EXPECT_FALSE(Active(hud->RccCanvas));
    EXPECT_FALSE(Active(hud->jetSkiCanvas));
    for (auto& part : v->CarObjects) EXPECT_TRUE(Active(part)) << "the car's parts are left as they are";

    // Taken straight after leaving a car that was faster than 5. Coasting at that speed for three
    // seconds would carry it some 15 units, so exact equality shows it was stopped at once.
    const Vector3 stopped = Pos(gm->Jeep);
    Runtime::Frames(3 * kSecond);  // the throttle is still held
    EXPECT_EQ(Pos(gm->Jeep), stopped);
    EXPECT_TRUE(gm->Jeep->GetComponent<Rigidbody>()->isKinematic());
}

// This way in differs from EnterInCar: the father stays active, the jeep's parts stay off and the
// music clip is not changed to "car". The trigger switches itself off, which is what makes it work
// once.
TEST_F(VehicleRideTest, CarTriggerPutsThePlayerBehindTheWheelOnceAndLeavesTheMusic) {
    BuildAndStart(Level(3));
    Car();
    gm->BgMusicAudioSource->clip = gm->BgJungle;
    GameObject* trigger = Obj("CarDoor");
    trigger->AddComponent<BoxCollider>()->SetTrigger(true);
    trigger->AddComponent<CarIn_Trigger>();
    trigger->transform().SetPosition({10, 1, 0});
    // A separate object, not gm->Player: it counts as the player through its tag. Being kinematic
    // it does not fall, and sharing the trigger's position it overlaps it from the first step,
    // well away from the jeep at the origin.
    GameObject* walker = Obj("Walker");
    walker->SetTag("Player");
    walker->AddComponent<BoxCollider>();
    walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
    walker->transform().SetPosition({10, 1, 0});
    Runtime::Frames(5);
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_FALSE(Active(gm->PlayerRoot));
    EXPECT_TRUE(Active(gm->CarCamera));
    EXPECT_FALSE(Active(gm->Dog));
    EXPECT_TRUE(Active(gm->father));
    EXPECT_FALSE(Active(hud->playerCanvas));
    EXPECT_TRUE(Active(hud->RccCanvas));
    EXPECT_EQ(gm->BgMusicAudioSource->clip->name(), "jungle");
    for (auto& part : gm->Jeep->GetComponent<EnterExitVehical>()->CarObjects) EXPECT_FALSE(Active(part));
}

// Pushes the boat against a bank, backs it off and drives again. The near face of the bank is at
// 30 - 5 = 25 and the boat is 3 long, so they meet when the boat's centre is near z = 23.5.
TEST_F(VehicleRideTest, TheBoatCrawlsAtFiveWhileTouchingGroundAndRegainsAHundredAfter) {
    BuildAndStart(Level(3));
    GameObject* bank = Obj("Bank");
    bank->SetTag("Ground");
    bank->transform().SetPosition({0, 1, 30});
    bank->AddComponent<BoxCollider>()->SetSize({40, 4, 10});
    BikeController* boat = Boat(gm->BigBoat);

    boat->throttleInput = 1;
    float fastestOnShore = 0;
    int framesOnShore = 0;
    for (int f = 0; f < 8 * kSecond; ++f) {
        Runtime::Frame();
        // Once the shore limit has been seen, counting goes on whatever the limit is. A limit
        // lifted while the boat still pushes would therefore show up as a higher fastestOnShore.
        if (framesOnShore > 0 || boat->speedLimit == BoatTriggerScript::kShoreSpeedLimit) ++framesOnShore;
        // The step that met the shore ran at open-water speed; a frame later a step has crawled.
        if (framesOnShore > 2) fastestOnShore = std::max(fastestOnShore, boat->speed());
    }
    // More than two of the eight seconds must be spent at the shore, or the speed check below
    // would rest on too few frames.
    ASSERT_GT(framesOnShore, 2 * kSecond);
    EXPECT_FLOAT_EQ(boat->speedLimit, 5);
    EXPECT_LE(fastestOnShore, 5.01f);

    boat->throttleInput = -1;  // back off into open water
    Runtime::Frames(2 * kSecond);
    EXPECT_FLOAT_EQ(boat->speedLimit, 100);
    // Reading 100 from the field is not enough: the boat must also get past the old limit. Turned
    // by 90 degrees it heads along x, so it does not run into the bank again.
    boat->throttleInput = 1;
    boat->gameObject()->transform().SetRotation(Quaternion::Euler({0, 90, 0}));  // along the bank
    Runtime::Frames(4 * kSecond);
    EXPECT_GT(boat->speed(), 10.0f);
}

// The trigger box is a child of its gate, and it is the gate that must go off, with one sound for
// the pass. The second gate shows that the others are left alone.
TEST_F(VehicleRideTest, ACheckpointSoundsOnceAndGoesOffWithItsParent) {
    BuildAndStart(Level(3));
    GameObject* gates = Obj("CheckPoints");
    GameObject* first = Obj("Gate1", gates);
    GameObject* second = Obj("Gate2", gates);
    for (auto [gate, z] : {std::pair{first, 10.0f}, std::pair{second, 40.0f}}) {
        GameObject* t = Obj("BoatCheckPoint", gate);
        t->transform().SetPosition({0, 1, z});
        t->AddComponent<BoxCollider>()->SetSize({20, 4, 1});
        t->GetComponent<BoxCollider>()->SetTrigger(true);
    }
    BikeController* boat = Boat(gm->BigBoat);
    boat->throttleInput = 1;
    Runtime::Frames(5 * kSecond / 2);  // through the first gate, short of the second
    // The trigger is 1 deep and the boat 3 long. At z = 12 the stern is at 10.5, the far face of
    // the first trigger; at z = 38 the bow is at 39.5, the near face of the second. Between the
    // two the boat touches neither.
    ASSERT_GT(boat->transform().position().z, 12.0f);
    ASSERT_LT(boat->transform().position().z, 38.0f);
    EXPECT_EQ(Shots(), 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());

    // Back through where the first gate was: it is gone, so it sounds no more.
    boat->throttleInput = -1;
    boat->gameObject()->transform().SetPosition({0, 1, 8});
    Runtime::Frames(kSecond);
    EXPECT_EQ(Shots(), 1);
}

// The boat crosses two triggers of the same size. The first leaves everything as it was; the
// second goes off, clears the riders and canvases away and starts cut-scene 5 with its own music.
TEST_F(VehicleRideTest, TheBoatsDestinationStartsTheArrivalCutScene) {
    Sel::SelectedMode = 2;
    BuildAndStart(Level(3));
    GameObject* destination = Obj("BoatDestination");
    destination->transform().SetPosition({0, 1, 15});
    destination->AddComponent<BoxCollider>()->SetSize({20, 4, 2});
    destination->GetComponent<BoxCollider>()->SetTrigger(true);
    GameObject* other = Obj("Reeds");  // a trigger of another name is passed
    other->transform().SetPosition({0, 1, 6});
    other->AddComponent<BoxCollider>()->SetSize({20, 4, 2});
    other->GetComponent<BoxCollider>()->SetTrigger(true);
    BikeController* boat = Boat(gm->BigBoat);
    EnterExitVehical* v = gm->BigBoat->GetComponent<EnterExitVehical>();
    // The boat's parts and both canvases are switched on by hand, since this ride does not begin
    // through gm. Otherwise the checks that they end up off would pass without anything happening.
    v->CarObjectsAction(true);
    hud->jetSkiCanvas->SetActive(true);
    hud->GeneralCanvas->SetActive(true);
    boat->throttleInput = 1;

    Runtime::Frames(kSecond * 9 / 5);  // through the reeds, short of the destination
    // The reeds end at z = 6 + 1 = 7, so the boat's centre is past them while the cut-scene is
    // still off.
    ASSERT_GT(boat->transform().position().z, 7.0f);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(Active(gm->CutScenes[5]));
    Runtime::Frames(kSecond);
    EXPECT_FALSE(destination->activeSelf());
    EXPECT_FALSE(Active(gm->PlayerRoot));
    EXPECT_FALSE(Active(hud->jetSkiCanvas));
    EXPECT_FALSE(Active(hud->GeneralCanvas));
    EXPECT_FALSE(Active(gm->father));
    EXPECT_FALSE(Active(gm->Dog));
    EXPECT_TRUE(Active(gm->CutScenes[5]));
    for (auto& part : v->CarObjects) EXPECT_FALSE(Active(part));
    EXPECT_EQ(gm->BgMusicAudioSource->clip->name(), "lake");
    EXPECT_TRUE(gm->BgMusicAudioSource->isPlaying());
}

// The flags are first set to the opposite of what the arrival should leave behind, so each check
// at the end sees a change. The figure moved to fatherPos is gm->Friend, not gm->father.
TEST_F(VehicleRideTest, ArrivalPutsThePlayerTheFriendAndTheDogAtTheSpotWithTheBirdsOn) {
    Sel::SelectedMode = 2;
    BuildAndStart(Level(3));
    gm->BigBoat->SetActive(true);
    gm->JetskiCamera->SetActive(true);
    gm->Friend->SetActive(false);
    gm->Dog->SetActive(false);
    hud->jetSkiCanvas->SetActive(true);
    hud->playerCanvas->SetActive(false);
    GameObject* arrival = Obj("BoatArrival");
    arrival->AddComponent<BoxCollider>()->SetSize({10, 4, 10});
    arrival->GetComponent<BoxCollider>()->SetTrigger(true);
    auto* d = arrival->AddComponent<BoatTriggerDestination>();
    d->playerPos = Marker("SpotPlayer", {20, 0, 5}, {10, 45, 0});
    d->fatherPos = Marker("SpotFriend", {22, 0, 5}, {0, 270, 0});
    d->DogPos = Marker("SpotDog", {21, 0, 4}, {0, 30, 0});
    d->birdsSpawner = Obj("Birds", nullptr, false);
    d->BirdsLandingPos = Obj("LandingSpots", nullptr, false);
    GameObject* rider = Obj("Rider");  // not the player: nothing happens
    rider->AddComponent<BoxCollider>();
    rider->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Runtime::Frames(3);
    ASSERT_TRUE(arrival->activeSelf());
    rider->SetTag("Player");
    // The rider was already inside when it got its tag. The box reaches from z = -5 to 5, so
    // moving out to 30 and back, with frames in between, gives a fresh entry with the tag on.
    rider->transform().SetPosition({0, 0, 30});
    Runtime::Frames(3);
    rider->transform().SetPosition({0, 0, 0});
    Runtime::Frames(3);

    EXPECT_TRUE(Active(d->birdsSpawner));
    EXPECT_TRUE(Active(d->BirdsLandingPos));
    EXPECT_EQ(Pos(gm->Player), Pos(d->playerPos));
    EXPECT_NEAR(gm->Player->transform().eulerAngles().y, 45, 0.01f);
    EXPECT_TRUE(Active(gm->PlayerRoot));
    EXPECT_EQ(Pos(gm->Friend), Pos(d->fatherPos));
    EXPECT_TRUE(Active(gm->Friend));
    EXPECT_EQ(Pos(gm->Dog), Pos(d->DogPos));
    EXPECT_TRUE(Active(gm->Dog));
    EXPECT_FALSE(Active(gm->BigBoat));
    EXPECT_FALSE(Active(gm->JetskiCamera));
    EXPECT_TRUE(Active(hud->playerCanvas));
    EXPECT_FALSE(Active(hud->jetSkiCanvas));
    EXPECT_FALSE(arrival->activeSelf());
}

// BikeCameraSetting passes its values and the jet ski as target to the follow camera in mode 0. In
// mode 2 the camera keeps 6, 2.5 and 10, which the test never sets, and has no target.
TEST_F(VehicleRideTest, TheJetSkiCameraTakesItsSettingsOnlyInTheTutorial) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        Sel::SelectedMode = mode;
        BuildAndStart(Level(3));
        auto* follow = gm->JetskiCamera->AddComponent<FollowCamera>();
        auto* setting = gm->JetskiCamera->AddComponent<BikeCameraSetting>();
        setting->cameraSetting = follow;
        setting->distance = 9;
        setting->height = 4;
        setting->angle = 20;
        // Switched on after the fields are filled, so the setting has its values and its camera by
        // the time the frame runs.
        gm->JetskiCamera->SetActive(true);
        Runtime::Frame();
        const bool tutorial = mode == 0;
        EXPECT_FLOAT_EQ(follow->distance, tutorial ? 9 : 6);
        EXPECT_FLOAT_EQ(follow->height, tutorial ? 4 : 2.5f);
        EXPECT_FLOAT_EQ(follow->angle, tutorial ? 20 : 10);
        EXPECT_EQ(follow->target.get(), tutorial ? gm->JetSki.get() : nullptr);
    }
}

// Just the left marker is assigned. The left hand is held fully (weight 1) at the marker's
// position, while the right keeps weight 0 and so stays with the animation.
TEST_F(VehicleRideTest, TheRiderHoldsOnWithEachHandThatHasAMarker) {
    BuildAndStart(Level(3));
    GameObject* rider = Obj("RiderFigure");
    auto* animator = rider->AddComponent<Animator>();
    animator->SetController(Moves(kPersonMoves));
    auto* ik = rider->AddComponent<BoatCharacterIK>();
    ik->LeftHandPos = Marker("LeftGrip", {-0.3f, 1.1f, 0.6f});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), (Vector3{-0.3f, 1.1f, 0.6f}));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
}

}  // namespace
}  // namespace rw::test
