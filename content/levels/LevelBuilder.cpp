/*
 * Turns a LevelRecord into scene objects and the LevelData that refers to them. Build places the
 * player, father and dog markers beside the level object, then adds birds, boat, deer and bottle
 * paths under it according to the record's flags. The level object is switched off before its
 * parts are added and is returned that way, so whoever uses the LevelData has to activate it.
 * Birds and deer are referenced as templates here, not copied.
 */
#include "content/levels/LevelBuilder.h"

#include <cassert>

#include "game/play/DeerHuntingLevelScript.h"
#include "game/play/Third_ModeLevelScript.h"
#include "game/play/levelBirdPos.h"
#include "kits/flock/FlockController.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
#include "kits/waypoints/WaypointPath.h"

namespace rw {

namespace {

GameObject* marker(const std::string& name, const LevelMarker& m, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetPositionAndRotation(m.position, Quaternion::Euler(m.rotation));
    return g;
}

// A marker with zero rotation, for places where only the position matters.
GameObject* point(const std::string& name, Vector3 p, GameObject* parent) { return marker(name, {p, {}}, parent); }

// Prepares two inactive children, the landing spots and the flocks, and hands both to the
// levelBirdPos marker on the level, which holds the references needed to switch them on.
void buildBirds(const LevelBirds& birds, GameObject* level, const LevelTemplates& templates) {
    auto* birdMarker = level->AddComponent<levelBirdPos>();
    birdMarker->SpawnOnStart = birds.spawnOnStart;

    // Off until the marker starts, so the landing controller finds its flock when it wakes.
    GameObject* spots = GameObject::Create("BirdsPos", level);
    spots->SetActive(false);
    spots->AddComponent<LandingSpotController>();
    for (size_t i = 0; i < birds.landingSpots.size(); ++i)
        point("LandingSpot" + std::to_string(i), birds.landingSpots[i], spots)->AddComponent<LandingSpot>();
    birdMarker->BirdsPos = spots;

    // The first flock is the level's spawner; further flocks ride under it, so they are switched on
    // and removed with it.
    GameObject* spawner = nullptr;
    for (size_t i = 0; i < birds.flocks.size(); ++i) {
        const LevelFlock& f = birds.flocks[i];
        // With three flocks, the first becomes "BirdSpawner" under the level, and "Flock1" and
        // "Flock2" become its children.
        GameObject* g = spawner ? GameObject::Create("Flock" + std::to_string(i), spawner)
                                : GameObject::Create("BirdSpawner", level);
        g->transform().SetPosition(f.position);
        auto* flock = g->AddComponent<FlockController>();
        flock->birdTemplate = templates.bird;
        flock->childAmount = f.count;
        flock->roamingArea = f.area;
        flock->minSpeed = f.minSpeed;
        flock->maxSpeed = f.maxSpeed;
        if (!spawner) {
            spawner = g;
            // Switching off the first flock also holds back the later ones, since they are created
            // beneath it.
            spawner->SetActive(false);
        }
    }
    // Stays null when the record lists no flocks.
    birdMarker->BirdSpawner = spawner;
}

void buildDeer(const LevelDeer& deer, GameObject* level, const LevelTemplates& templates) {
    // The modulo at the end of this function divides by the number of templates, so the list must
    // not be empty.
    assert(!templates.deer.empty() && "a Deer Hunting level needs deer templates");
    auto* script = level->AddComponent<DeerHuntingLevelScript>();
    script->playerPos = marker("DeerPlayerPos", deer.player, level);
    for (size_t i = 0; i < deer.starts.size(); ++i)
        script->EnemiesPos.push_back(marker("EnemiesPos" + std::to_string(i), deer.starts[i], level));
    for (size_t i = 0; i < deer.eatingPoints.size(); ++i)
        script->EatingPoints.push_back(point("EatingPoint" + std::to_string(i), deer.eatingPoints[i], level));
    // Templates are reused in turn: three kinds with two templates give 0, 1, 0.
    for (int k = 0; k < deer.kinds; ++k) script->Enemies.push_back(templates.deer[k % templates.deer.size()]);
}

}  // namespace

LevelData LevelBuilder::Build(const LevelRecord& record, const std::string& name, const LevelTemplates& templates,
                              GameObject* parent) {
    LevelData d;
    // These three markers hang on the parent, not on the level object, so they stay active while
    // the level is off.
    d.playerPos = marker(name + "PlayerPos", record.player, parent);
    d.FatherPos = marker(name + "FatherPos", record.father, parent);
    d.DogPos = marker(name + "DogPos", record.dog, parent);
    d.Target = record.target;
    d.ObjectiveText = record.objective;
    d.openingCutScene = record.openingCutScene;
    d.closingCutScene = record.closingCutScene;
    d.drive = record.drive;
    d.walkingStick = record.walkingStick;
    d.noCaller = record.noCaller;
    d.parSeconds = record.parSeconds;
    d.bottles = record.hasBottles;

    GameObject* level = GameObject::Create(name, parent);
    // Done before any component is added, so the level's scripts do not wake half filled; their
    // fields are set by the time it is activated.
    level->SetActive(false);
    d.LevelObject = level;
    if (record.hasBirds) buildBirds(record.birds, level, templates);
    if (record.hasBoat) level->AddComponent<Third_ModeLevelScript>()->Boatpos = marker("Boatpos", record.boat, level);
    if (record.hasDeer) buildDeer(record.deer, level, templates);
    // The flag is part of the loop condition, so paths in a record without bottles are ignored.
    for (size_t i = 0; record.hasBottles && i < record.bottles.paths.size(); ++i)
        GameObject::Create("BottlePath" + std::to_string(i), level)->AddComponent<WaypointPath>()->points =
            record.bottles.paths[i];
    return d;
}

}  // namespace rw
