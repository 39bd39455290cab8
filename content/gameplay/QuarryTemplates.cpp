/*
 * Builds the template objects that levels copy for birds, deer and the practice bottle. Each
 * builder creates a template, adds its collider, behaviour and sounds to the root, and hangs the
 * visible mesh on a child. Sounds and meshes are fetched by string key, and the deer's speeds come
 * from the DeerPace passed in. The behaviours are only configured here, so what they do in play
 * depends on the fields and child objects set up below.
 */
#include "content/gameplay/QuarryTemplates.h"

#include <memory>
#include <vector>

#include "content/art/FigureArt.h"
#include "content/art/Plumage.h"
#include "content/art/SoundArt.h"
#include "content/gameplay/DeerSounds.h"
#include "content/gameplay/FlightSounds.h"
#include "engine/anim/Anim.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "game/field/AddDestroyEvent.h"
#include "game/field/FlockVoice.h"
#include "game/field/Antlers.h"
#include "game/field/DeerCustomAi_Script.h"
#include "game/field/DuckHealthDamge.h"
#include "game/field/FieldHooks.h"
#include "game/field/Hit_Body.h"
#include "kits/fps/Breakable.h"
#include "kits/outline/Outline.h"
#include "kits/waypoints/WaypointMover.h"

namespace rw {
namespace {

// Heard from where the animal or the bottle is: full within `near` metres, gone past `far`.
AudioSource* QuietSource(GameObject* g, float near, float far) {
    auto* s = g->AddComponent<AudioSource>();
    // Silent until a behaviour plays it; a template copied into a level should not sound just by
    // appearing.
    s->playOnAwake = false;
    s->PlaceInWorld(near, far);
    return s;
}

// Every trigger the deer behaviour fires, each reachable from any state.
std::shared_ptr<const AnimatorController> DeerMoves() {
    auto c = std::make_shared<AnimatorController>();
    // State and trigger share one string, so a spelling changed here, "Runing" included, has to
    // change where the behaviour fires it as well.
    for (const char* s : {"Idle", "Runing", "Walking", "Drinking", "Aimed", "Dead", "Dispersed"}) {
        AnimatorState state;
        state.name = s;
        // Death is the one state that does not loop, so a fallen deer does not go through its fall
        // again.
        state.loop = std::string(s) != "Dead";
        c->states.push_back(state);
        c->transitions.push_back({"", s, s, 1, true});
    }
    c->defaultState = "Idle";
    return c;
}

}  // namespace

// The name is also the mesh key and picks the extras: "Duck" gets the quack as its call, the wing
// whistle and the plumage, while another name gets "BirdCall" and none of these.
GameObject* QuarryTemplates::Bird(const std::string& name) {
    GameObject* b = GameObject::CreateTemplate(name);
    b->SetLayer(FieldHooks::kQuarryLayer);
    b->AddComponent<SphereCollider>()->SetRadius(0.35f);
    auto* health = b->AddComponent<DuckHealthDamge>();
    health->DeadSound = SoundArt::Get("Quack");
    health->SplashSound = SoundArt::Get("Splash");
    QuietSource(b, 15, 300);
    b->AddComponent<FlockVoice>()->Call = SoundArt::Get(name == "Duck" ? "Quack" : "BirdCall");
    auto* flight = b->AddComponent<FlightSounds>();
    flight->Wings = SoundArt::Get("Wings");
    flight->Landing = SoundArt::Get("Landing");
    if (name == "Duck") {
        // Soft, and heard past a pass: a flock going over can be turned toward, under its calls.
        flight->Whistle = SoundArt::Get("WingWhistle");
        // A source of its own on a child, because the whistle fades out by 40 m at a low volume
        // while the bird's main source carries to 300 m.
        QuietSource(GameObject::Create("Whistle", b), 8, 40)->volume = 0.35f;
    }
    GameObject* model = GameObject::Create("Model", b);
    // The first clip loops, so it can last however long the drop takes; the second runs through
    // once.
    model->AddComponent<Animation>()->clips = {{"falling", 1, WrapMode::Loop},
                                               {"FallingToHitTheFloor", 0.6f, WrapMode::Once}};
    auto* mesh = model->AddComponent<MeshRenderer>();
    mesh->mesh = FigureArt::Get(name);
    mesh->pose = "flap";
    if (name == "Duck") b->AddComponent<Plumage>();
    return b;
}

// The kind sets both build and pace. With running speeds 6 and 7, kind 2 is a doe at scale 1 and
// speed 6, and kind 3 a buck at scale 1.15 and speed 7.
GameObject* QuarryTemplates::Deer(int kind, const DeerPace& pace) {
    GameObject* d = GameObject::CreateTemplate("Deer" + std::to_string(kind));
    // Does and bucks by turns, the buck the bigger.
    const bool buck = kind % 2 == 1;
    const float scale = buck ? 1.15f : 1.0f;
    d->SetLayer(FieldHooks::kQuarryLayer);
    d->SetTag("Flesh");
    auto* body = d->AddComponent<CapsuleCollider>();
    body->SetRadius(0.45f * scale);
    body->SetHeight(1.7f * scale);
    // Half the height, so the capsule's lower end sits at the root's origin: a buck's is 1.955 m
    // tall with its centre at 0.9775 m.
    body->SetCenter({0, 0.85f * scale, 0});
    auto* agent = d->AddComponent<NavMeshAgent>();
    agent->SetAngularSpeed(540);
    d->AddComponent<Animator>()->SetController(DeerMoves());
    auto* ai = d->AddComponent<DeerCustomAi_Script>();
    ai->RunningSpeed = pace.RunningSpeed(kind);
    ai->WalkingSpeed = pace.walkingSpeed;
    ai->ComingBackForWaterDelay = pace.comingBackForWaterDelay;
    auto* health = d->AddComponent<DuckHealthDamge>();
    // Birds and deer share this health component; the bird template leaves the kind at its
    // default, so the deer has to set it.
    health->kind = DuckHealthDamge::Kind::Deer;
    health->DeadSound = SoundArt::Get("Deer");
    // The buck's mesh carries four points a side: the beam's tip and three tines.
    if (buck) d->AddComponent<Antlers>()->points = 8;
    d->AddComponent<Hit_Body>()->hitSounds = {SoundArt::Get("BodyHit")};
    QuietSource(d, 20, 400);
    // Apart from the deer's main source, so steps fade out by 60 m while the louder sounds carry
    // to 400 m.
    QuietSource(GameObject::Create("Hooves", d), 4, 60);
    auto* sounds = d->AddComponent<DeerSounds>();
    sounds->Step = SoundArt::Get("DeerStep");
    sounds->Snort = SoundArt::Get("DeerSnort");
    // Only does get this clip; on a buck the field keeps its default.
    if (!buck) sounds->Bleat = SoundArt::Get("DeerBleat");
    // Bold enough to pick a deer out on the far shore without the scope, which brings it close.
    d->AddComponent<Outline>()->width = 4;
    GameObject* model = GameObject::Create("Model", d);
    // Only the model child is scaled. The capsule on the root has the same factor multiplied in by
    // hand, so a change of size must reach both.
    model->transform().SetLocalScale(Vector3::one() * scale);
    auto* mesh = model->AddComponent<MeshRenderer>();
    mesh->mesh = FigureArt::Get(buck ? "Deer" : "Doe");
    mesh->pose = "walk";
    mesh->blobShadow = true;
    return d;
}

GameObject* QuarryTemplates::Bottle(Vector3 start) {
    GameObject* b = GameObject::CreateTemplate("Bottle");
    b->transform().SetPosition(start);
    b->SetTag("Glass");
    b->AddComponent<BoxCollider>()->SetSize({0.25f, 0.6f, 0.25f});
    // The bottle travels its path once instead of starting over.
    b->AddComponent<WaypointMover>()->loop = false;
    b->AddComponent<AddDestroyEvent>();
    auto* breakable = b->AddComponent<Breakable>();
    // The effect sits on a child and is handed to Breakable below, so the two must stay linked if
    // the child is moved.
    auto* shards = GameObject::Create("Shards", b)->AddComponent<ParticleSystem>();
    shards->lifetime = 0.6f;
    shards->emissionRate = 30;
    breakable->breakEffect = shards;
    QuietSource(b, 10, 200)->clip = SoundArt::Get("Glass");
    b->AddComponent<Outline>();
    GameObject::Create("Mesh", b)->AddComponent<MeshRenderer>()->mesh = FigureArt::Get("Bottle");
    return b;
}

}  // namespace rw
