#pragma once
// A trigger volume at the end of the boat ride. When a collider tagged "Player" enters: the hunting
// spot's birds come on, the player stands at `playerPos` looking its way, the friend and the dog
// stand at their markers, the boat and the jet-ski camera go off, the on-foot controls come back,
// and the volume switches itself off. Markers give world poses (metres, degrees). Main thread.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rw {

class BoatTriggerDestination : public Component {
    RW_COMPONENT(BoatTriggerDestination)
public:
    Handle<GameObject> playerPos;  // player's position and look direction on arrival
    Handle<GameObject> fatherPos;  // the `Friend` companion
    Handle<GameObject> DogPos;
    Handle<GameObject> birdsSpawner;     // optional
    Handle<GameObject> BirdsLandingPos;  // optional

    void OnTriggerEnter(Collider& other) override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace rw
