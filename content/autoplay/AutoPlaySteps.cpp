#include "content/autoplay/AutoPlaySteps.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/autoplay/AutoPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/DuckHealthDamge.h"
#include "game/progress/Selection.h"
#include "game/play/CutSceneScript.h"
#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "game/progress/GameMode.h"
#include "kits/ads/AdNetwork.h"
#include "kits/flock/FlockMember.h"
#include "kits/fps/Breakable.h"
#include "kits/fps/Fps.h"

namespace rw {

namespace {

using Sel = Selection;

// How long a player reads the objective before OK, seconds.
constexpr double kReadObjective = 1.5;
// Seconds between two blows of the caller: time for the birds to come down and for a shot's fright.
constexpr double kCallerInterval = 8;
// Shots at one target before a player gives it up for another (something stands in the way, or the
// hand is off today), and how long before trying it again, seconds.
constexpr int kShotsPerTarget = 4;
constexpr double kGiveUpSeconds = 20;
// A still target farther than this is shot through the weapon's zoom, metres.
constexpr float kZoomRange = 18;
constexpr double kZoomPatience = 1;  // seconds a player waits for the zoom to come up
// Half the size a shot must land within, metres: a bird's body, a bottle, a deer's chest.
constexpr float kBirdRadius = 0.2f, kBottleRadius = 0.12f, kDeerRadius = 0.3f;
// Farthest a flying bird is shot at where there is no caller, metres.
constexpr float kFlyingRange = 45;

bool Shown(const Handle<GameObject>& g) { return g && g->activeInHierarchy(); }

Vector3 Eye() {
    PlayerWeapons* set = PlayerWeapons::Active();
    GameObject* view = set ? set->view.get() : nullptr;
    return view ? view->transform().position() : Vector3{};
}

// Every live T in the loaded scenes, in scene order. A search over the whole scene is dear at
// every frame: one serves each pick of that frame.
template <typename T>
std::vector<T*> Candidates() {
    std::vector<T*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->rootObjects())
            for (T* c : root->GetComponentsInChildren<T>())
                if (!c->gameObject()->isTemplate() && !c->gameObject()->isDestroyQueued()) out.push_back(c);
    return out;
}

template <typename T, typename Keep>
T* Nearest(const std::vector<T*>& candidates, Keep keep) {
    const Vector3 eye = Eye();
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (T* c : candidates) {
        if (!keep(*c)) continue;
        const float d = Vector3::Distance(c->transform().position(), eye);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

bool GivenUp(AutoPilot& p, GameObject& g) {
    int& shots = p.ShotsAt(g);
    if (shots < kShotsPerTarget) return false;
    const std::string key = "given up " + std::to_string(reinterpret_cast<uintptr_t>(&g));
    if (p.SinceMark(key) == std::numeric_limits<double>::infinity()) p.Mark(key);
    if (p.SinceMark(key) < kGiveUpSeconds) return true;
    shots = 0;
    p.Unmark(key);
    return false;
}

void Shoot(AutoPilot& p, GameObject& g, float radius) {
    if (p.AimAt(AimPointOf(g), radius, p.VelocityOf(g)) && p.Fire()) ++p.ShotsAt(g);
}

// Raises the zoom for a target far off; true once the view is through it (or the weapon has none).
// A zoom that does not come up (the level or the weapon has none) is given up after a moment.
bool Zoomed(AutoPilot& p, GameObject& target) {
    FpsWeapon* w = AutoPilot::WeaponInHand();
    if (!w || Vector3::Distance(target.transform().position(), Eye()) < kZoomRange) return true;
    p.Hold("Zoom");
    if (w->isZoomed()) {
        p.Unmark("zoom asked");
        return true;
    }
    if (p.SinceMark("zoom asked") == std::numeric_limits<double>::infinity()) p.Mark("zoom asked");
    return p.SinceMark("zoom asked") > kZoomPatience;
}

bool HuntBottles(AutoPilot& p) {
    Breakable* bottle = Nearest(Candidates<Breakable>(), [&](const Breakable& b) {
        return !b.isBroken() && b.gameObject()->activeInHierarchy() && !GivenUp(p, *b.gameObject());
    });
    if (!bottle) return false;
    // A bottle is small: a player raises the zoom for one out past arm's length of the shore.
    if (Zoomed(p, *bottle->gameObject())) Shoot(p, *bottle->gameObject(), kBottleRadius);
    else
        p.AimAt(AimPointOf(*bottle->gameObject()), kBottleRadius, p.VelocityOf(*bottle->gameObject()));
    return true;
}

bool HuntDeer(AutoPilot& p, GameManager& gm) {
    GameObject* level = gm.CurrentLevel.LevelObject.get();
    auto* script = level ? level->GetComponent<DeerHuntingLevelScript>() : nullptr;
    if (!script) return false;
    // A player waits for a deer to settle at the water before taking the shot.
    const Vector3 eye = Eye();
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Handle<GameObject>& d : script->enemiesList) {
        auto* ai = d ? d->GetComponent<DeerCustomAi_Script>() : nullptr;
        if (!ai || ai->Current_State != Ai_State::Drinking || GivenUp(p, *d)) continue;
        const float distance = Vector3::Distance(d->transform().position(), eye);
        if (distance < bestDistance) {
            best = d.get();
            bestDistance = distance;
        }
    }
    if (!best) return false;
    p.Hold("Zoom");
    FpsWeapon* w = AutoPilot::WeaponInHand();
    if (w && !w->isZoomed()) {
        p.AimAt(AimPointOf(*best), kDeerRadius);
        return true;
    }
    Shoot(p, *best, kDeerRadius);
    return true;
}

bool LiveBird(const DuckHealthDamge& h) { return !h.IsDead() && h.Current_Health > 0; }

bool HuntBirds(AutoPilot& p, UI_MangerGamePlay& hud) {
    const std::vector<DuckHealthDamge*> birds = Candidates<DuckHealthDamge>();
    DuckHealthDamge* bird = Nearest(birds, [&](const DuckHealthDamge& h) {
        auto* m = h.gameObject()->GetComponent<FlockMember>();
        return LiveBird(h) && m && m->state() == FlockMember::State::Landed && !GivenUp(p, *h.gameObject());
    });
    const bool caller = Shown(hud.BeepButton);
    if (!bird && !caller) {
        const Vector3 eye = Eye();
        bird = Nearest(birds, [&](const DuckHealthDamge& h) {
            return LiveBird(h) && Vector3::Distance(h.transform().position(), eye) < kFlyingRange &&
                   !GivenUp(p, *h.gameObject());
        });
    }
    if (bird) {
        auto* m = bird->gameObject()->GetComponent<FlockMember>();
        const bool still = m && m->state() == FlockMember::State::Landed;
        if (!still || Zoomed(p, *bird->gameObject())) Shoot(p, *bird->gameObject(), kBirdRadius);
        else
            p.AimAt(AimPointOf(*bird->gameObject()), kBirdRadius);
        return true;
    }
    if (!caller) return false;
    // A press held for two frames, as a finger's tap.
    const double since = p.SinceMark("caller");
    if (since >= kCallerInterval) p.Mark("caller");
    if (since >= kCallerInterval || since < 0.03) p.Hold("Throw Grenade");
    return true;
}

}  // namespace

Vector3 AimPointOf(const GameObject& g) {
    if (auto* c = g.GetComponent<CapsuleCollider>()) return g.transform().TransformPoint(c->center());
    if (auto* c = g.GetComponent<BoxCollider>()) return g.transform().TransformPoint(c->center());
    if (auto* c = g.GetComponent<SphereCollider>()) return g.transform().TransformPoint(c->center());
    return g.transform().position();
}

namespace AutoPlaySteps {

bool CloseAd(AutoPilot&) {
    auto net = ads::AdNetwork::Shared();
    if (!net || !net->layer().visible) return false;
    if (net->layer().closeButton) net->PressClose();
    return true;
}

namespace {

// A panel the player reads a moment before pressing its button; `what` names the moment.
bool ReadThenPress(AutoPilot& p, const Handle<GameObject>& panel, const char* buttonName, const std::string& what) {
    if (!Shown(panel)) return false;
    Transform* ok = panel->transform().Find(buttonName);
    Button* button = ok ? ok->gameObject()->GetComponent<Button>() : nullptr;
    if (!button || !ok->gameObject()->activeInHierarchy()) return false;
    if (p.Count(what + " shown")++ == 0) p.Mark(what);
    if (p.SinceMark(what) >= kReadObjective) button->Click();
    return true;
}

}  // namespace

bool ConfirmObjective(AutoPilot& p) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    return hud && ReadThenPress(p, hud->ObjectiveBar, "ObjectiveOk", "objective");
}

bool AcceptGun(AutoPilot& p) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    return hud && ReadThenPress(p, hud->WeaponChangePanel, "WeaponPanelOk", "gun");
}

bool WaitForCutScene(AutoPilot&) {
    GameManager* gm = GameManager::Instance.get();
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!gm) return true;  // the level is not set up yet
    if (hud && Shown(hud->CutSceneCanvas)) return true;
    if (gm->CurrentCutSceneScript && gm->CurrentCutSceneScript->gameObject()->activeInHierarchy()) return true;
    return gm->completed;  // the target is met: the closing scene or the panel comes by itself
}

bool RideTheBoat(AutoPilot& p) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    if (!hud || !gm || !Shown(hud->jetSkiCanvas) || !Shown(gm->BigBoat)) return false;
    p.Hold("Accelerate");
    return true;
}

namespace {

// Walks into an entry volume of the tutorial's rides: turns to it, then ahead.
bool WalkInto(AutoPilot& p, const char* volume) {
    GameObject* g = GameObject::Find(volume);
    if (!g || !g->activeInHierarchy()) return false;
    if (p.AimAt(AimPointOf(*g), 1.0f)) p.SetAxis("Joystick Move Y", 1);
    return true;
}

}  // namespace

bool RideTheTutorial(AutoPilot& p) {
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    if (!hud || !gm || Sel::SelectedMode != GameMode::Tutorial) return false;
    // The road and the river run straight from where the car and the jet ski stand.
    if (Shown(hud->RccCanvas) || (Shown(hud->jetSkiCanvas) && Shown(gm->JetSki))) {
        p.Hold("Accelerate");
        return true;
    }
    if (!Shown(hud->playerCanvas)) return false;
    // At a door the prompt asks for the use key.
    if (Transform* prompt = hud->playerCanvas->transform().Find("GetInPrompt");
        prompt && prompt->gameObject()->activeInHierarchy()) {
        p.Hold("Use");
        return true;
    }
    GameObject* left = GameObject::Find("CarDoorLeft");
    GameObject* right = GameObject::Find("CarDoorRight");
    const bool leftNearer = left && right &&
                            Vector3::Distance(left->transform().position(), Eye()) <
                                Vector3::Distance(right->transform().position(), Eye());
    return WalkInto(p, leftNearer ? "CarDoorLeft" : "CarDoorRight") || WalkInto(p, "JetskiTrigger");
}

bool Hunt(AutoPilot& p) {
    GameManager* gm = GameManager::Instance.get();
    UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    if (!gm || !hud) return false;
    if (Sel::SelectedMode == GameMode::DeerHunting) return Shown(hud->deerHunting_PlayerCanvas) && HuntDeer(p, *gm);
    if (!Shown(hud->playerCanvas)) return false;
    return HuntBottles(p) || HuntBirds(p, *hud);
}

}  // namespace AutoPlaySteps

}  // namespace rw
