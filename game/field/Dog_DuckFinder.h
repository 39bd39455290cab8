#pragma once
// The retriever: at its start (and whenever FindNearestDuck is called) it walks its NavMeshAgent to
// the nearest dead bird (DeadDuck) in the loaded scenes, takes it in its mouth, brings it back to the
// hunter, lays it down and goes for the next, until none is left. Where the water is deeper than it
// can wade it swims: its body rides at the surface while its agent follows the bed below. Touching a
// collider tagged "Water" (contacts or trigger overlaps), or swimming, sets the animator trigger
// "Swim"; leaving the water "Dry". Metres and seconds of game time.
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class DeadDuck;

enum class Dog_State { Waiting, Fetching, Bringing };

class Dog_DuckFinder : public Component {
    RW_COMPONENT(Dog_DuckFinder)

public:
    static constexpr float kPickUpReach = 1.0f;    // across, from the dog's feet to the body
    static constexpr float kHandOverReach = 2.2f;  // across, from the hunter: where a bird is laid down
    static constexpr float kWadeDepth = 0.4f;      // water the dog walks through; deeper it swims
    static constexpr float kSwimDepth = 0.45f;     // the swimming dog's feet below the surface
    static constexpr float kReplanSeconds = 0.5f;  // how often a moving body or hunter is looked for again
    static constexpr float kHurry = 1.5f;          // the pace, against its own, once the hunt is won

    // Who the birds are brought to; when unset, the level controller's player, or in a cut-scene
    // the hunter's figure in it.
    Handle<GameObject> hunter;

    // Chooses the nearest dead bird, the first found on a tie, and sets the agent's destination to
    // where it lies now. With none in the scene the dog stays where it is (logged). While the dog
    // carries a bird it finishes that first; it looks again itself when it has laid the bird down.
    void FindNearestDuck();
    GameObject* target() const { return newTarget.get(); }
    Dog_State state() const { return state_; }
    GameObject* carried() const { return state_ == Dog_State::Bringing ? newTarget.get() : nullptr; }
    int delivered() const { return delivered_; }
    bool swimming() const { return swimming_; }
    // Birds still to bring in: the one in its mouth and those lying out there it has not given up
    // on (falling ones included).
    int birdsOut() const;
    // Runs the rest of the way at kHurry times its pace; once.
    void Hurry();
    // Metres the body rides above the agent's feet while swimming; 0 on land.
    float lift() const { return lift_; }

    void Awake() override;
    void Start() override { FindNearestDuck(); }
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void fetch();
    void bring();
    void pickUp(GameObject* bird);
    void layDown();
    // Gives up on a body the dog cannot reach (out past the walkable bed) and looks for the next.
    void skipTarget();
    GameObject* hunterObject() const;
    bool givenUp(const GameObject* bird) const;
    // Height of a "Water" surface above the dog's feet, if there is one.
    bool waterSurface(float* height) const;
    void float_();
    void water(const GameObject* other, bool entering);
    void setSwimming(bool on);

    std::vector<Handle<DeadDuck>> temp;  // markers found by the last search, in scene order
    float distance = 0;                  // metres to the best body found so far
    Handle<GameObject> newTarget;        // the body chosen (or carried)

    Dog_State state_ = Dog_State::Waiting;
    std::vector<Handle<GameObject>> unreachable_;  // bodies given up on
    float replanAt_ = 0;                           // game time of the next look at the goal
    float stuckSince_ = -1;                        // game time the agent stopped short; -1 when moving
    int delivered_ = 0;
    int waterContacts_ = 0;
    bool swimming_ = false;
    bool hurried_ = false;
    float lift_ = 0;
};

}  // namespace rw
