/*
 * Puts the player at the level's start and creates deer from random templates, first one per
 * marker and later one per death. Both paths go through spawn, whose running count is also the
 * index of the next start deer's drinking place and the figure held against the level's Target.
 */
#include "game/play/DeerHuntingLevelScript.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/play/GameManager.h"
#include "game/progress/Balance.h"

namespace rw {

void DeerHuntingLevelScript::Start() {
    SetPlayer();
    init_Level();
}

void DeerHuntingLevelScript::SetPlayer() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    if (gm->Player && playerPos)
        gm->Player->transform().SetPositionAndRotation(playerPos->transform().position(),
                                                       playerPos->transform().rotation());
    if (gm->PlayerRoot) gm->PlayerRoot->SetActive(true);
}

void DeerHuntingLevelScript::init_Level() {
    for (const auto& marker : EnemiesPos) {
        // An empty marker uses up no drinking place: with markers A, empty, C and a count starting
        // at 0, the deer at C gets EatingPoints[1], not [2].
        if (!marker) continue;
        // Data is checked at load; a scene built without enough drinking places loses the extra deer.
        if (currentEnemiesSpwaned < 0 || static_cast<size_t>(currentEnemiesSpwaned) >= EatingPoints.size() ||
            !EatingPoints[currentEnemiesSpwaned]) {
            Log::Error("DeerHuntingLevelScript: no drinking place for deer " + std::to_string(currentEnemiesSpwaned));
            return;
        }
        spawn(marker->transform().position(), marker->transform().rotation(),
              EatingPoints[currentEnemiesSpwaned]->transform().position());
    }
}

void DeerHuntingLevelScript::checkEnemyToReSpwan(Vector3 initPos, Vector3 Dest) {
    GameManager* gm = GameManager::Instance.get();
    // A death does not lower the count. With Target 5 and 3 deer at the start, the first two
    // deaths bring replacements and later ones none.
    if (!gm || currentEnemiesSpwaned >= gm->CurrentLevel.Target) return;
    spawn(initPos, Quaternion::identity(), Dest);
}

GameObject* DeerHuntingLevelScript::spawn(Vector3 position, Quaternion rotation, Vector3 destination) {
    if (Enemies.empty()) {
        Log::Error("DeerHuntingLevelScript: no deer templates");
        return nullptr;
    }
    const Handle<GameObject>& tmpl = Enemies[Random::Range(0, static_cast<int>(Enemies.size()))];
    if (!tmpl) return nullptr;
    GameObject* deer = GameObject::CreateFrom(*tmpl, position, rotation);
    temp = deer;
    // The deer gets its destination and its place in enemiesList before SetActive, so code run by
    // its activation finds both in place.
    if (setInitDestination) setInitDestination(*deer, destination);
    enemiesList.push_back(deer);
    deer->SetActive(true);
    currentEnemiesSpwaned = SaturatingAdd(currentEnemiesSpwaned, 1);
    return deer;
}

}  // namespace rw
