/*
 * Builds the tutorial's car and jet ski in the gameplay scene, with their trigger volumes, cameras
 * and on-screen controls. The car comes first, then the jet ski, each on the manager's own object,
 * which is created if absent and switched off before it is filled. Objects that must stand on the
 * terrain are collected in the result for a later lift, while the river's gates and the jet ski
 * keep the heights from the data. Cameras and canvases may be missing, in which case the parts
 * that need them are left out.
 */
#include "content/story/TutorialRideBuilder.h"

#include <string>

#include "content/art/FigureArt.h"
#include "content/art/SoundArt.h"
#include "content/art/VehicleArt.h"
#include "content/story/BoatRideBuilder.h"
#include "content/player/KeyHint.h"
#include "content/story/CarControls.h"
#include "content/story/VehicleLook.h"
#include "content/story/EngineSound.h"
#include "content/story/RoadKeeper.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchButton.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/field/PlayerTrigger_Script.h"
#include "game/play/BikeCameraSetting.h"
#include "game/play/BoatTriggerScript.h"
#include "game/play/CarDoor.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/vehicles/BikeController.h"
#include "kits/vehicles/CarController.h"
#include "kits/vehicles/CarWheels.h"
#include "kits/vehicles/FollowCamera.h"

namespace rw {

namespace {

void pose(GameObject* g, const StoryPose& p) {
    g->transform().SetPositionAndRotation(p.position, Quaternion::Euler(p.rotation));
}

// The position is only provisional in height: being in the marker list is what gets the object
// lifted onto the ground later.
GameObject* marker(const std::string& name, const StoryPose& p, TutorialRideObjects& out) {
    GameObject* g = GameObject::Create(name);
    pose(g, p);
    out.groundMarkers.push_back(g);
    return g;
}

// A volume standing on the ground: its spot is lifted onto the ground, the box rises from a metre
// below it so a slope under it leaves no gap.
GameObject* volume(const std::string& name, const StoryBox& b, const char* tag, TutorialRideObjects& out) {
    // The lift moves this parent, and the box follows as its child. Listing the box itself as well
    // would move it twice.
    GameObject* spot = marker(name + "Spot", {b.position, b.rotation}, out);
    GameObject* g = GameObject::Create(name, spot);
    g->SetTag(tag);
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(b.size);
    // A box 4 high gets its centre at 1 and so reaches from -1 to 3: the buried metre is taken
    // from its height, not added to it.
    box->SetCenter({0, b.size.y * 0.5f - 1, 0});
    box->SetTrigger(true);
    return g;
}

// The box sits with its bottom on the object's origin, which is what stands on the ground.
void body(GameObject* g, const TutorialRide::Vehicle& v, float lift) {
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(v.size);
    // For a height of 1, a lift of 0 puts the box from 0 to 1 above the origin, and a lift of -0.5
    // puts it from -0.5 to 0.5, centred on the origin.
    box->SetCenter({0, v.size.y * 0.5f + lift, 0});
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetMass(v.mass);
    // Keeps collisions from tipping the vehicle over.
    rb->SetFreezeRotation(true);
}

// The figure is a child at a local position, so it travels with the vehicle. It is separate from
// the walking player's own object.
GameObject* seated(const std::string& name, GameObject* vehicle, Vector3 at, const char* figure) {
    GameObject* g = GameObject::Create(name, vehicle);
    g->transform().SetLocalPosition(at);
    auto* mesh = g->AddComponent<MeshRenderer>();
    mesh->mesh = FigureArt::Get(figure);
    mesh->pose = "drive";  // seated, hands forward on the wheel or the bars
    g->SetActive(false);   // in use only
    return g;
}

// Must run before anything fetches the camera's FollowCamera, because this is where a missing one
// is added. One that exists already is reused and retargeted.
void follow(const Handle<GameObject>& camera, GameObject* target, float distance, float height, float angle) {
    if (!camera) return;
    auto* f = camera->GetComponent<FollowCamera>();
    if (!f) f = camera->AddComponent<FollowCamera>();
    f->target = target;
    f->distance = distance;
    f->height = height;
    f->angle = angle;
}

GameObject* pedals(GameObject* canvas, CarController* car) {
    RectTransform* root = RectTransform::CreateElement("CarControls", canvas);
    // Anchors at opposite corners with no extra size stretch the root over the whole canvas, so
    // the pads can be anchored to the screen's corners.
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSize({0, 0});
    root->gameObject()->AddComponent<CarControls>()->vehicle = car;
    struct Pad {
        const char* name;
        const char* control;
        Vector2 anchor, position, size;
        Color color;
    };
    // The gas and brake hang from the corner at anchor x 1 with negative offsets, the steering
    // from the one at x 0 with positive offsets. Each pair therefore keeps its distance to its own
    // side on any screen width.
    const Pad pads[] = {
        {"Accelerate", "Accelerate", {1, 0}, {-190, 250}, {200, 300}, {0.35f, 0.8f, 0.4f, 0.55f}},
        {"Brake", "Brake", {1, 0}, {-430, 200}, {200, 200}, {0.9f, 0.35f, 0.3f, 0.55f}},
        {"SteerLeft", "Steer Left", {0, 0}, {170, 200}, {190, 190}, {1, 1, 1, 0.35f}},
        {"SteerRight", "Steer Right", {0, 0}, {400, 200}, {190, 190}, {1, 1, 1, 0.35f}},
    };
    for (const Pad& p : pads) {
        RectTransform* rt = RectTransform::CreateElement(p.name, root->gameObject());
        rt->SetAnchor(p.anchor);
        rt->anchoredPosition = p.position;
        rt->SetSize(p.size);
        rt->gameObject()->AddComponent<Image>()->color = p.color;
        // The button goes by its control name, which has a space in "Steer Left", and not by the
        // object's name.
        rt->gameObject()->AddComponent<TouchButton>()->buttonName = p.control;
    }
    return root->gameObject();
}

// A door volume on each side of the car, and the prompt they share on the on-foot controls: over
// the look area, above the aim and clear of the buttons at every aspect.
void doors(UI_MangerGamePlay& hud, const TutorialRide& ride, TutorialRideObjects& out) {
    const Quaternion turn = Quaternion::Euler(ride.car.start.rotation);
    // Half of both widths puts the volume's inner face against the car's side. A car 2 wide and a
    // door volume 2.4 wide give 2.2, and 2.2 less half the door, 1.2, is 1, the car's own half
    // width.
    const float offset = (ride.car.size.x + ride.carDoor.x) * 0.5f;
    std::vector<Handle<GameObject>> all;
    for (float side : {-1.0f, 1.0f}) {
        // The offset is turned with the car, so the volumes sit at its sides whichever way it is
        // parked. They are placed in the world, not under the car, and so stay behind when it
        // drives off.
        const StoryBox b{ride.car.start.position + turn * Vector3::right() * (side * offset), ride.car.start.rotation,
                         ride.carDoor};
        GameObject* door = volume(side < 0 ? "CarDoorLeft" : "CarDoorRight", b, "Untagged", out);
        door->AddComponent<CarDoor>();
        out.carDoors.push_back(door);
        all.push_back(door);
    }
    // Stays null without an on-foot canvas; the doors are still built and linked to each other.
    GameObject* prompt = nullptr;
    if (GameObject* canvas = hud.playerCanvas.get()) {
        RectTransform* rt = RectTransform::CreateElement("GetInPrompt", canvas, {0.5f, 0.5f}, {0, 250}, {700, 110});
        rt->gameObject()->AddComponent<Image>()->color = {0.15f, 0.35f, 0.2f, 0.9f};
        // The listener takes its own copy of the handles, so it must be added after the list is
        // filled. It outlives this function, and a handle whose door is gone is skipped.
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([all] {
            // The doors are tried in turn until one lets the player in, so a single tap can't get
            // in twice.
            for (const Handle<GameObject>& d : all)
                if (auto* door = d ? d->GetComponent<CarDoor>() : nullptr; door && door->GetIn()) return;
        });
        auto* caption = RectTransform::CreateElement("Label", rt->gameObject(), {0.5f, 0.5f}, {0, 0}, {440, 110})
                            ->gameObject()
                            ->AddComponent<Text>();
        caption->text = "Tap here to get in";
        caption->fontSize = 36;
        // With a keyboard or a pad the prompt names the one key or button that gets in.
        RectTransform* cap = RectTransform::CreateElement("UseKey", rt->gameObject(), {0, 0.5f}, {90, 0}, {150, 80});
        auto* capImage = cap->gameObject()->AddComponent<Image>();
        capImage->color = {0.1f, 0.12f, 0.1f, 0.85f};
        capImage->sprite = "panel";
        // The key cap lies over the button and would otherwise catch the taps meant for it.
        capImage->raycastTarget = false;
        auto* hint = cap->gameObject()->AddComponent<KeyHint>();
        hint->control = CarDoor::kControl;
        hint->label = RectTransform::CreateElement("Key", cap->gameObject(), {0.5f, 0.5f}, {0, 0}, {140, 80})
                          ->gameObject()
                          ->AddComponent<Text>();
        hint->label->fontSize = 36;
        hint->label->localize = false;  // a key's name
        hint->caption = caption;
        hint->keyText = "Get in";
        // Read back from the caption, so the touch wording is written once and must be set before
        // this line.
        hint->touchText = caption->text;
        // Hidden from the start; the doors receive it below.
        rt->gameObject()->SetActive(false);
        prompt = rt->gameObject();
    }
    // A second pass, because the prompt and the full list exist only now. Each door's list
    // includes the door itself.
    for (GameObject* d : out.carDoors) {
        auto* door = d->GetComponent<CarDoor>();
        door->prompt = prompt;
        door->doors = all;
    }
}

// Expects the manager's car object to exist already, which the public Build sees to.
void car(GameManager& gm, UI_MangerGamePlay& hud, const TutorialRide& ride, TutorialRideObjects& out) {
    GameObject* g = gm.Jeep.get();
    pose(g, ride.car.start);
    out.groundMarkers.push_back(g);  // its origin is where the wheels meet the ground
    body(g, ride.car, 0);
    GameObject* modelObject = GameObject::Create("Model", g);
    auto* model = modelObject->AddComponent<MeshRenderer>();
    model->mesh = FigureArt::Get("CarBody");
    model->blobShadow = true;
    out.carController = g->AddComponent<CarController>();
    auto* wheels = g->AddComponent<CarWheels>();
    wheels->car = out.carController;
    wheels->radius = VehicleArt::kWheelRadius;
    const auto hubs = VehicleArt::WheelHubs();
    // The first two hubs are taken as the front wheels and the rest as the rear ones, so the order
    // of the hub list decides which group a wheel joins. The wheels hang under the model, and the
    // hub positions are local to it.
    for (size_t i = 0; i < hubs.size(); ++i) {
        GameObject* w = GameObject::Create(i < 2 ? "FrontWheel" : "RearWheel", modelObject);
        w->transform().SetLocalPosition(hubs[i]);
        w->AddComponent<MeshRenderer>()->mesh = FigureArt::Get("CarWheel");
        (i < 2 ? wheels->front : wheels->rear).push_back(w);
    }
    out.carController->maxSpeed = ride.car.maxSpeed;
    out.carController->StopEngine();  // parked: getting in starts it
    g->AddComponent<PlayerTrigger_Script>();
    auto* vehicle = g->AddComponent<EnterExitVehical>();
    // The exit spots are world markers, not children of the car, so where the party steps out
    // doesn't depend on where the car stops.
    vehicle->PlayerPos = marker("CarExitPlayer", ride.exitPlayer, out);
    vehicle->FatherPos = marker("CarExitFather", ride.exitFather, out);
    vehicle->DogPos = marker("CarExitDog", ride.exitDog, out);
    GameObject* end = volume("DriveEnd", ride.driveEnd, "ExitVehical", out);
    end->SetActive(false);  // a walk past the road's end must not end a drive
    // The end volume shares this list with the driver and the engine sound, which ties it to the
    // car being in use. The engine sound is given the same top speed as the controller.
    vehicle->CarObjects = {seated("Driver", g, {-0.4f, 0.35f, -0.2f}, "Player"),
                           EngineSound::Build(g, "EngineCar", ride.car.maxSpeed), end};
    doors(hud, ride, out);
    follow(gm.CarCamera, g, ride.carCameraDistance, ride.carCameraHeight, ride.carCameraAngle);
    // Only the car and its width are set. The road is left empty, which makes the keeper take the
    // environment's, and the width is that of the collision box.
    auto* keeper = g->AddComponent<RoadKeeper>();
    keeper->car = out.carController;
    keeper->carWidth = ride.car.size.x;
    // Without this canvas there are no pedals and nothing passes the player's steering through the
    // keeper.
    if (hud.RccCanvas) {
        out.carControls = pedals(hud.RccCanvas.get(), out.carController);
        out.carControls->GetComponent<CarControls>()->keeper = keeper;
        // Relies on the follow call above having put a FollowCamera on this camera.
        if (gm.CarCamera)
            out.carControls->AddComponent<VehicleLook>()->camera = gm.CarCamera->GetComponent<FollowCamera>();
    }
    out.car = g;
}

void jetski(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data, const TutorialRide& ride,
            TutorialRideObjects& out) {
    GameObject* g = gm.JetSki.get();
    pose(g, ride.jetski.start);
    body(g, ride.jetski, -ride.jetski.size.y * 0.5f);  // the bike kit floats the origin, the box round it
    auto* model = GameObject::Create("Model", g);
    // Lowers the model by half the body's height to the bottom of the box, then raises it by 5
    // centimetres: a height of 1 gives -0.45.
    model->transform().SetLocalPosition({0, -ride.jetski.size.y * 0.5f + 0.05f, 0});
    model->AddComponent<MeshRenderer>()->mesh = VehicleArt::JetSki();
    out.bike = g->AddComponent<BikeController>();
    // The same height the data sets for the floating centre. The jet ski is not in the ground
    // marker list, because a lift onto the terrain would take it off the water.
    out.bike->waterLevel = ride.jetski.waterLevel;
    out.bike->maxSpeed = ride.jetski.maxSpeed;
    g->AddComponent<BoatTriggerScript>()->SoundClip = SoundArt::Get("CheckPoint");
    auto* vehicle = g->AddComponent<EnterExitVehical>();
    vehicle->CarObjects = {seated("Rider", g, {0, 0.15f, -0.3f}, "Player"),
                           EngineSound::Build(g, "EngineJetSki", ride.jetski.maxSpeed)};
    // Starts switched off, so the player can't climb on before the drive has ended.
    volume("JetskiTrigger", ride.jetskiTrigger, "JetskiTrigger", out)->SetActive(false);

    GameObject* gates = GameObject::Create("JetSkiCheckPoints");
    for (size_t i = 0; i < ride.checkpoints.size(); ++i) {
        // The holder carries the pose and the gate under it carries the box. Every gate has the
        // same object name, and the number in its holder's name tells them apart, counted from 0
        // in riding order.
        GameObject* holder = GameObject::Create("CheckPoint" + std::to_string(i), gates);
        pose(holder, {ride.checkpoints[i].position, ride.checkpoints[i].rotation});
        GameObject* gate = GameObject::Create("BoatCheckPoint", holder);
        auto* box = gate->AddComponent<BoxCollider>();
        // Unlike the volumes on land, this box is centred on its position and isn't lifted, so the
        // height in the data is the middle of the gate.
        box->SetSize(ride.checkpoints[i].size);
        box->SetTrigger(true);
    }
    GameObject* destination = GameObject::Create("BoatDestination");
    pose(destination, {ride.destination.position, ride.destination.rotation});
    auto* box = destination->AddComponent<BoxCollider>();
    box->SetSize(ride.destination.size);
    box->SetTrigger(true);

    if (gm.JetskiCamera) {
        follow(gm.JetskiCamera, g, data.jetskiCamera.distance, data.jetskiCamera.height, data.jetskiCamera.angle);
        // Holds the same three numbers as the camera itself. It comes after the follow call, which
        // makes sure there is a FollowCamera to point to.
        auto* setting = gm.JetskiCamera->AddComponent<BikeCameraSetting>();
        setting->distance = data.jetskiCamera.distance;
        setting->height = data.jetskiCamera.height;
        setting->angle = data.jetskiCamera.angle;
        setting->cameraSetting = gm.JetskiCamera->GetComponent<FollowCamera>();
    }
    if (hud.jetSkiCanvas) {
        // The controls are the same ones the boat ride uses, here bound to this jet ski's
        // controller.
        out.jetSkiControls = BoatRideBuilder::BuildJetSkiControls(hud.jetSkiCanvas.get(), out.bike);
        if (gm.JetskiCamera)
            out.jetSkiControls->AddComponent<VehicleLook>()->camera = gm.JetskiCamera->GetComponent<FollowCamera>();
    }
    out.jetski = g;
}

}  // namespace

TutorialRideObjects TutorialRideBuilder::Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data,
                                               const TutorialRide& ride) {
    TutorialRideObjects out;
    // Both objects must exist before the builders below, which use them without a test.
    if (!gm.Jeep) gm.Jeep = GameObject::Create("Jeep");
    if (!gm.JetSki) gm.JetSki = GameObject::Create("JetSki");
    gm.Jeep->SetActive(false);  // the level set-up switches them on
    gm.JetSki->SetActive(false);
    car(gm, hud, ride, out);
    jetski(gm, hud, data, ride, out);
    // Added only if absent, so a player that already has the script doesn't get a second one.
    if (gm.Player && !gm.Player->GetComponent<PlayerTrigger_Script>()) gm.Player->AddComponent<PlayerTrigger_Script>();
    return out;
}

}  // namespace rw
