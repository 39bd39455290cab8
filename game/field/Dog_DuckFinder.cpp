#include "game/field/Dog_DuckFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wiring.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/field/DeadDuck.h"
#include "game/play/CutSceneScript.h"
#include "game/play/GameManager.h"

namespace rw {

namespace {

constexpr float kProbeHeight = 6;       // metres above the feet a water surface is looked for
constexpr float kStuckSeconds = 1;      // at rest short of the goal this long: the goal is out of reach
constexpr float kRestSpeed = 0.05f;     // metres per second: the agent stands still
const Vector3 kMouth{0, 0.5f, 0.6f};    // where a carried bird hangs, on the dog's body
constexpr float kLaidDownAhead = 0.6f;  // metres before the dog's feet where it lays a bird down

float Flat(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

// True once the agent has stood still at the end of its way, short of the goal, for a while.
bool StoppedShort(NavMeshAgent* agent, float& since) {
    const bool atRest = !agent || !agent->hasPath() ||
                        (agent->velocity().magnitude() < kRestSpeed && agent->remainingDistance() < 0.1f);
    if (!atRest) {
        since = -1;
        return false;
    }
    if (since < 0) since = Time::time();
    return Time::time() - since >= kStuckSeconds;
}

}  // namespace

void Dog_DuckFinder::Awake() {
    Wiring::Require(*this, gameObject()->GetComponent<NavMeshAgent>() != nullptr, "a NavMeshAgent beside it to run on");
}

void Dog_DuckFinder::FindNearestDuck() {
    if (state_ == Dog_State::Bringing) return;  // it looks again when it has laid this one down
    temp.clear();
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (DeadDuck* d : root->GetComponentsInChildren<DeadDuck>())
                if (!givenUp(d->gameObject())) temp.emplace_back(d);
    if (temp.empty()) {
        Log::Trace("Dog_DuckFinder: no dead bird to fetch");
        newTarget = Handle<GameObject>();
        state_ = Dog_State::Waiting;
        return;
    }
    const Vector3 here = transform().position();
    newTarget = temp.front()->gameObject();
    distance = Vector3::Distance(temp.front()->transform().position(), here);
    for (const Handle<DeadDuck>& d : temp) {
        const float dist = Vector3::Distance(d->transform().position(), here);
        if (dist < distance) {
            distance = dist;
            newTarget = d->gameObject();
        }
    }
    state_ = Dog_State::Fetching;
    replanAt_ = Time::time() + kReplanSeconds;
    stuckSince_ = -1;
    if (auto* agent = gameObject()->GetComponent<NavMeshAgent>())
        agent->SetDestination(newTarget->transform().position());
}

int Dog_DuckFinder::birdsOut() const {
    int out = carried() ? 1 : 0;
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects())
            for (DeadDuck* d : root->GetComponentsInChildren<DeadDuck>()) out += givenUp(d->gameObject()) ? 0 : 1;
    return out;
}

void Dog_DuckFinder::Hurry() {
    if (hurried_) return;
    hurried_ = true;
    if (auto* agent = gameObject()->GetComponent<NavMeshAgent>()) agent->SetSpeed(agent->speed() * kHurry);
}

bool Dog_DuckFinder::givenUp(const GameObject* bird) const {
    return std::any_of(unreachable_.begin(), unreachable_.end(),
                       [bird](const Handle<GameObject>& u) { return u.get() == bird; });
}

void Dog_DuckFinder::Update() {
    if (state_ == Dog_State::Fetching) fetch();
    else if (state_ == Dog_State::Bringing)
        bring();
    // Before the animators step, so the figure swims from the frame the dog is in deep water.
    float_();
}

// ---- fetching ---------------------------------------------------------------------------------------

void Dog_DuckFinder::fetch() {
    GameObject* bird = newTarget.get();
    if (!bird || !bird->activeInHierarchy() || !bird->GetComponent<DeadDuck>()) {
        state_ = Dog_State::Waiting;
        FindNearestDuck();
        return;
    }
    const Vector3 at = bird->transform().position();
    if (Flat(at, transform().position()) < kPickUpReach) {
        pickUp(bird);
        return;
    }
    auto* agent = gameObject()->GetComponent<NavMeshAgent>();
    if (agent && Time::time() >= replanAt_) {
        // A bird still falling, or drifting, lies somewhere else now.
        replanAt_ = Time::time() + kReplanSeconds;
        if (Flat(agent->destination(), at) > kPickUpReach * 0.5f) agent->SetDestination(at);
    }
    // Only a body at rest can be out of reach; one still falling may yet come down within it.
    auto* body = bird->GetComponent<Rigidbody>();
    const bool atRest = !body || body->velocity().magnitude() < kRestSpeed * 6;
    if (StoppedShort(agent, stuckSince_) && atRest) skipTarget();
}

void Dog_DuckFinder::pickUp(GameObject* bird) {
    if (auto* marker = bird->GetComponent<DeadDuck>()) GameObject::Destroy(marker);
    if (auto* body = bird->GetComponent<Rigidbody>()) {
        body->SetIsKinematic(true);
        GameObject::Destroy(body);
    }
    // Carried, its colliders would join the dog's own body; laid down, they would trip the hunter.
    for (Collider* c : bird->GetComponentsInChildren<Collider>()) c->SetEnabled(false);
    Transform* model = transform().Find("Model");
    bird->SetParent(model ? model->gameObject() : gameObject(), false);
    bird->transform().SetLocalPosition(kMouth);
    bird->transform().SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    state_ = Dog_State::Bringing;
    replanAt_ = 0;
    stuckSince_ = -1;
    bring();
}

void Dog_DuckFinder::skipTarget() {
    Log::Trace("Dog_DuckFinder: cannot reach " + (newTarget ? newTarget->name() : std::string("a bird")));
    unreachable_.push_back(newTarget);
    state_ = Dog_State::Waiting;
    FindNearestDuck();
}

// ---- bringing back --------------------------------------------------------------------------------

GameObject* Dog_DuckFinder::hunterObject() const {
    if (hunter) return hunter.get();
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return nullptr;
    GameObject* player = gm->Player.get();
    if (player && player->activeInHierarchy()) return player;
    // During a cut-scene the birds go to the hunter's figure in it.
    CutSceneScript* scene = gm->CurrentCutSceneScript.get();
    if (scene && scene->PlayerAnimator && scene->gameObject()->activeInHierarchy())
        return scene->PlayerAnimator->gameObject();
    return player;
}

void Dog_DuckFinder::bring() {
    if (!newTarget) {
        state_ = Dog_State::Waiting;
        FindNearestDuck();
        return;
    }
    GameObject* h = hunterObject();
    if (!h || !h->activeInHierarchy()) return;  // the hunter in a car: the dog waits with the bird
    const Vector3 to = h->transform().position();
    if (Flat(to, transform().position()) < kHandOverReach && !swimming_) {
        layDown();
        return;
    }
    auto* agent = gameObject()->GetComponent<NavMeshAgent>();
    if (agent && Time::time() >= replanAt_) {
        replanAt_ = Time::time() + kReplanSeconds;
        if (Flat(agent->destination(), to) > kHandOverReach * 0.25f) agent->SetDestination(to);
    }
    // The hunter stands where no path leads: the bird goes down as near as the dog can come.
    if (!swimming_ && StoppedShort(agent, stuckSince_)) layDown();
}

void Dog_DuckFinder::layDown() {
    GameObject* bird = newTarget.get();
    newTarget = Handle<GameObject>();
    state_ = Dog_State::Waiting;
    if (bird) {
        bird->SetParent(nullptr, true);
        const Vector3 feet = transform().position();
        Vector3 ahead = transform().forward();
        ahead.y = 0;
        ahead = ahead.sqrMagnitude() > 0 ? ahead.normalized() : Vector3{0, 0, 1};
        bird->transform().SetPosition(feet + ahead * kLaidDownAhead + Vector3{0, lift_ + 0.05f, 0});
        bird->transform().SetRotation(Quaternion::Euler({0, transform().rotation().eulerAngles().y, 0}));
        ++delivered_;
    }
    FindNearestDuck();
}

// ---- water -------------------------------------------------------------------------------------------

bool Dog_DuckFinder::waterSurface(float* height) const {
    const Vector3 feet = transform().position();
    Vector3 from = feet + Vector3{0, kProbeHeight, 0};
    for (int pass = 0; pass < 4; ++pass) {
        RaycastHit hit;
        const float reach = from.y - feet.y;
        if (reach <= 0 || !Physics::Raycast(from, Vector3::down(), reach, Physics::kAllLayers, hit)) return false;
        const GameObject* g = hit.gameObject.get();
        bool ownBody = false;
        for (const GameObject* p = g; p && !ownBody; p = p->parent()) ownBody = p == gameObject();
        if (!ownBody) {
            if (!g || !g->CompareTag("Water")) return false;
            *height = hit.point.y;
            return true;
        }
        from = hit.point + Vector3{0, -0.01f, 0};
    }
    return false;
}

// The agent walks the bed; where that lies deeper than the dog can wade, its body rides at the surface.
void Dog_DuckFinder::float_() {
    float surface = 0;
    const float depth = waterSurface(&surface) ? surface - transform().position().y : 0;
    const float lift = depth > kWadeDepth ? depth - kSwimDepth : 0;
    if (std::abs(lift - lift_) > 0.005f) {
        const float by = lift - lift_;
        lift_ = lift;
        if (Transform* model = transform().Find("Model"))
            model->SetLocalPosition(model->localPosition() + Vector3{0, by, 0});
        if (auto* body = gameObject()->GetComponent<CapsuleCollider>())
            body->SetCenter(body->center() + Vector3{0, by, 0});
    }
    setSwimming(depth > kWadeDepth || waterContacts_ > 0);
}

void Dog_DuckFinder::setSwimming(bool on) {
    if (on == swimming_) return;
    swimming_ = on;
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger(on ? "Swim" : "Dry");
}

void Dog_DuckFinder::water(const GameObject* other, bool entering) {
    if (!other || !other->CompareTag("Water")) return;
    waterContacts_ = std::max(0, waterContacts_ + (entering ? 1 : -1));
    setSwimming(waterContacts_ > 0 || lift_ > 0);
}

void Dog_DuckFinder::OnCollisionEnter(const Collision& c) { water(c.gameObject.get(), true); }
void Dog_DuckFinder::OnCollisionExit(const Collision& c) { water(c.gameObject.get(), false); }
void Dog_DuckFinder::OnTriggerEnter(Collider& other) { water(other.gameObject(), true); }
void Dog_DuckFinder::OnTriggerExit(Collider& other) { water(other.gameObject(), false); }

}  // namespace rw
