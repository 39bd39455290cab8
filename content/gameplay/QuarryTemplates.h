#pragma once
// The quarry the level objects copy: birds for the flocks, the deer kinds, and the practice bottle.
// Templates are owned by the scene being built (GameObject::CreateTemplate) and never updated.
//
//   Duck / Bird   quarry layer, SphereCollider, DuckHealthDamge, AudioSource; child "Model" with the
//                 clips "falling" and "FallingToHitTheFloor" and the mesh
//   Deer<k>       quarry layer, tag "Flesh", CapsuleCollider, NavMeshAgent, Animator (the deer
//                 triggers), DeerCustomAi_Script, DuckHealthDamge, Hit_Body, AudioSource, Outline
//   Bottle        tag "Glass" on layer 0, BoxCollider, WaypointMover (no loop), AddDestroyEvent,
//                 Breakable with its shards and sound, Outline; child "Mesh"
// Sizes in metres, speeds in metres per second.
#include <string>

#include "content/gameplay/GameplayTuning.h"
#include "engine/core/GameObject.h"

namespace rw {

class QuarryTemplates {
public:
    static GameObject* Bird(const std::string& name);
    // `kind` 0, 1, ...: the kinds differ in size and pace.
    static GameObject* Deer(int kind, const DeerPace& pace);
    // At `start` (metres), the first point of a path: a copy leaves from the template's pose.
    static GameObject* Bottle(Vector3 start);
};

}  // namespace rw
