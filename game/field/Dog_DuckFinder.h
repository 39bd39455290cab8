#pragma once
// The retriever: at its start (and whenever FindNearestDuck is called) it walks its NavMeshAgent to
// the nearest dead bird (DeadDuck) in the loaded scenes. It only goes there. Touching a collider
// tagged "Water" sets the animator trigger "Swim", leaving it "Dry" (contacts or trigger overlaps).
#include <vector>

#include "engine/core/GameObject.h"

namespace rw {

class DeadDuck;

class Dog_DuckFinder : public Component {
    RW_COMPONENT(Dog_DuckFinder)

public:
    // Chooses the nearest dead bird, the first found on a tie, and sets the agent's destination to
    // where it lies now. With none in the scene the dog stays where it is (logged).
    void FindNearestDuck();
    GameObject* target() const { return newTarget.get(); }

    void Start() override { FindNearestDuck(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void water(const GameObject* other, bool entering);

    std::vector<Handle<DeadDuck>> temp;  // markers found by the last search, in scene order
    float distance = 0;                  // metres to the best body found so far
    Handle<GameObject> newTarget;        // the body chosen
};

}  // namespace rw
