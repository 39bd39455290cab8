/*
 * Puts together what one boat ride needs: the boat with its rider, engine and controller, the
 * gates along the river, the destination and shore, the arrival, and the camera and touch buttons.
 * Build returns plain pointers to the parts for the caller to wire up. The boat has to come first,
 * because the rider, engine, camera and controls are attached to it or aimed at it. A boat, camera
 * or control canvas made here is stored back in the game manager or the HUD, so later code finds
 * the same one.
 */
#include "content/story/VehicleLook.h"
#include "content/story/BoatRideBuilder.h"

#include <memory>
#include <string>

#include "content/art/FigureArt.h"
#include "content/art/SoundArt.h"
#include "content/story/EngineSound.h"
#include "content/story/JetSkiControls.h"
#include "engine/anim/Animator.h"
#include "engine/input/TouchButton.h"
#include "engine/physics/Physics.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "game/field/BoatTriggerDestination.h"
#include "game/play/BoatTriggerScript.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/GameManager.h"
#include "game/play/Third_ModeLevelScript.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/play/levelBirdPos.h"
#include "kits/timeline/TimelinePlayer.h"
#include "kits/vehicles/BikeController.h"
#include "kits/vehicles/FollowCamera.h"

namespace rw {

namespace {

// Below the cut-scene canvas at 20 and the black screen at 30, so both cover the ride's buttons.
constexpr int kJetSkiCanvasOrder = 5;

void pose(GameObject* g, Vector3 position, Vector3 euler) {
    g->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
}

GameObject* marker(const std::string& name, const StoryPose& p) {
    GameObject* g = GameObject::Create(name);
    pose(g, p.position, p.rotation);
    return g;
}

// The pose is set in world space, so the box stands where the data says whatever the parent. A
// trigger reports bodies that enter it; without the flag the box is solid.
GameObject* volume(const std::string& name, const StoryBox& b, GameObject* parent, bool trigger) {
    GameObject* g = GameObject::Create(name, parent);
    pose(g, b.position, b.rotation);
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(b.size);
    box->SetTrigger(trigger);
    return g;
}

GameObject* boat(GameManager& gm, const StoryData::Boat& hull) {
    if (!gm.BigBoat) {
        gm.BigBoat = GameObject::Create("BigBoat");
        gm.BigBoat->SetActive(false);  // the level set-up switches it on
    }
    GameObject* g = gm.BigBoat.get();
    g->SetTag("Player");  // what the arrival volume waits for
    g->AddComponent<BoxCollider>()->SetSize(hull.size);
    auto* body = g->AddComponent<Rigidbody>();
    body->SetMass(hull.mass);
    // Contacts can push the hull but not tip or spin it.
    body->SetFreezeRotation(true);
    // The hull as drawn sits a hand's breadth deep: the body floats higher, clear of the water's
    // hit surface, so it never scrapes it.
    GameObject* model = GameObject::Create("Model", g);
    // The box is centred on the body, so half the height reaches its bottom and 0.35 goes below
    // that: a hull 1 high puts the model at -0.85.
    model->transform().SetLocalPosition({0, -hull.size.y * 0.5f - 0.35f, 0});
    auto* mesh = model->AddComponent<MeshRenderer>();
    mesh->mesh = FigureArt::Get("Boat");
    return g;
}

std::shared_ptr<const AnimatorController> riderMoves() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "BoatRider";
    AnimatorState driving;
    driving.name = "Driving";
    c->states.push_back(driving);
    return c;
}

// The arrival's own little track: when the chain reaches it, the cut-scene overlay goes and the
// level's information comes back, as a cut-scene end that starts a level would do.
std::shared_ptr<const TimelineTrack> handBackTrack() {
    auto t = std::make_shared<TimelineTrack>();
    t->name = "BoatArrivalScreen";
    // Both run at time 0, so the two canvases swap together. The names are keys that Build binds
    // to the HUD's objects, and they have to match there.
    t->AddActivate(0, "CutSceneCanvas", false);
    t->AddActivate(0, "GeneralCanvas", true);
    return t;
}

void jetSkiCamera(GameManager& gm, GameObject* target, const StoryData::Camera& c) {
    if (!gm.JetskiCamera) {
        gm.JetskiCamera = GameObject::Create("JetskiCamera");
        gm.JetskiCamera->SetActive(false);
        gm.JetskiCamera->AddComponent<Camera>();
    }
    GameObject* g = gm.JetskiCamera.get();
    auto* follow = g->GetComponent<FollowCamera>();
    // A camera from the scene builder may already carry a FollowCamera, so one is added just when
    // missing; target and framing are overwritten either way.
    if (!follow) follow = g->AddComponent<FollowCamera>();
    follow->target = target;
    follow->distance = c.distance;
    follow->height = c.height;
    follow->angle = c.angle;
}

}  // namespace

GameObject* BoatRideBuilder::BuildJetSkiControls(GameObject* canvas, BikeController* bike) {
    RectTransform* root = RectTransform::CreateElement("JetSkiControls", canvas);
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSize({0, 0});
    root->gameObject()->AddComponent<JetSkiControls>()->vehicle = bike;
    struct Pad {
        const char* name;
        const char* control;
        Vector2 anchor;
        Vector2 position;
    };
    // The pedals hang on the bottom right corner and the steering on the bottom left, so they stay
    // near the thumbs on any screen width. At 180 square, the pedals are 20 apart (330 - 130 -
    // 180) and the steering buttons 50 (400 - 170 - 180).
    for (const Pad& p :
         {Pad{"Accelerate", "Accelerate", {1, 0}, {-200, 330}}, Pad{"Reverse", "Reverse", {1, 0}, {-200, 130}},
          Pad{"SteerLeft", "Steer Left", {0, 0}, {170, 200}}, Pad{"SteerRight", "Steer Right", {0, 0}, {400, 200}}}) {
        RectTransform* rt = RectTransform::CreateElement(p.name, root->gameObject());
        rt->SetAnchor(p.anchor);
        rt->anchoredPosition = p.position;
        rt->SetSize({180, 180});
        rt->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0.35f};
        rt->gameObject()->AddComponent<TouchButton>()->buttonName = p.control;
    }
    return root->gameObject();
}

BoatRideObjects BoatRideBuilder::Build(GameManager& gm, UI_MangerGamePlay& hud, const StoryData& data,
                                       const BoatRide& ride, const LevelData& level) {
    BoatRideObjects out;
    out.boat = boat(gm, data.boat);
    out.rider = GameObject::Create("Rider", out.boat);
    out.rider->transform().SetLocalPosition({0, 0.4f, -1.2f});
    out.rider->AddComponent<Animator>()->SetController(riderMoves());
    // The player at the tiller, seated on the stern thwart of the drawn hull.
    GameObject* seated = GameObject::Create("Model", out.rider);
    // Undoes the rider's own 0.4 and lands 0.12 above the drawn hull's origin: for a hull 1 high
    // this is -1.13 from the rider and -0.73 from the boat, where the hull model sits at -0.85.
    seated->transform().SetLocalPosition({0, -data.boat.size.y * 0.5f - 0.35f - 0.4f + 0.12f, -0.1f});
    auto* figure = seated->AddComponent<MeshRenderer>();
    figure->mesh = FigureArt::Get("Player");
    figure->pose = "sit";
    // The outboard runs from the moment the ride starts (the boat is switched on with it) until the
    // arrival switches the ride's parts off.
    out.engine = EngineSound::Build(out.boat, "EngineBoat", data.boat.maxSpeed);
    out.engine->SetActive(true);
    auto* vehicle = out.boat->AddComponent<EnterExitVehical>();
    vehicle->CarObjects = {out.rider, out.engine};
    out.boat->AddComponent<BoatTriggerScript>()->SoundClip = SoundArt::Get("CheckPoint");
    out.bike = out.boat->AddComponent<BikeController>();
    out.bike->waterLevel = data.boat.waterLevel;
    out.bike->maxSpeed = data.boat.maxSpeed;

    // The level table's boat marker was placed before the river was; the ride knows where the water is.
    GameObject* levelObject = level.LevelObject.get();
    // A level with no object or no such script is left as it is. A marker made here hangs under
    // the level object, yet its pose is set in world space.
    if (auto* third = levelObject ? levelObject->GetComponent<Third_ModeLevelScript>() : nullptr) {
        if (!third->Boatpos) third->Boatpos = GameObject::Create("Boatpos", levelObject);
        pose(third->Boatpos.get(), ride.start.position, ride.start.rotation);
    }

    GameObject* gates = GameObject::Create("BoatCheckPoints");
    for (size_t i = 0; i < ride.checkpoints.size(); ++i) {
        // The holder carries the pose and the gate under it the trigger, so the gate can go while
        // the holder kept in the result stays.
        GameObject* holder = GameObject::Create("CheckPoint" + std::to_string(i), gates);
        pose(holder, ride.checkpoints[i].position, ride.checkpoints[i].rotation);
        GameObject* gate = GameObject::Create("BoatCheckPoint", holder);
        auto* box = gate->AddComponent<BoxCollider>();
        box->SetSize(ride.checkpoints[i].size);
        box->SetTrigger(true);
        out.checkpoints.push_back(holder);
    }
    out.destination = volume("BoatDestination", ride.destination, nullptr, true);
    volume("BasinShore", ride.shore, nullptr, false)->SetTag("Ground");

    out.arrival = GameObject::Create("BoatArrival");
    out.arrival->SetActive(false);  // cut-scene 5 chains to it
    // This player and the volume below both belong to the switched-off arrival, so neither works
    // until it is switched on.
    auto* handBack = out.arrival->AddComponent<TimelinePlayer>();
    handBack->track = handBackTrack();
    // Bound as the HUD has them at this moment, so both canvases have to be in place before Build
    // is called.
    handBack->BindObject("CutSceneCanvas", hud.CutSceneCanvas.get());
    handBack->BindObject("GeneralCanvas", hud.GeneralCanvas.get());
    out.arrivalVolume = volume("BoatArrivalVolume", ride.basin, out.arrival, true);
    auto* spot = out.arrivalVolume->AddComponent<BoatTriggerDestination>();
    // The markers are made without a parent, so they are active while the arrival is still off.
    spot->playerPos = marker("SpotPlayer", ride.player);
    spot->fatherPos = marker("SpotFriend", ride.friendPos);
    spot->DogPos = marker("SpotDog", ride.dog);
    if (auto* birds = levelObject ? levelObject->GetComponent<levelBirdPos>() : nullptr) {
        spot->birdsSpawner = birds->BirdSpawner;
        spot->BirdsLandingPos = birds->BirdsPos;
    }

    jetSkiCamera(gm, out.boat, data.jetskiCamera);
    if (!hud.jetSkiCanvas) {
        GameObject* c = GameObject::Create("jetSkiCanvas");
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>()->sortingOrder = kJetSkiCanvasOrder;
        c->SetActive(false);
        hud.jetSkiCanvas = c;
    }
    out.jetSkiControls = BuildJetSkiControls(hud.jetSkiCanvas.get(), out.bike);
    // Needs the jetSkiCamera call above, which makes sure the camera and its FollowCamera exist.
    out.jetSkiControls->AddComponent<VehicleLook>()->camera = gm.JetskiCamera->GetComponent<FollowCamera>();
    return out;
}

}  // namespace rw
