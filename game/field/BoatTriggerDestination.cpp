/*
 * Switches the level from the boat ride to hunting on foot when the player arrives. It moves
 * characters to their markers, swaps cameras and canvases, then disables itself. The manager and
 * UI parts are skipped independently when their instance is absent.
 */
#include "game/field/BoatTriggerDestination.h"

#include "engine/physics/Collider.h"
#include "game/field/SmoothMouseLook.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

namespace {

// Copies the marker's world pose; if either handle is empty, the character stays where it is.
void place(const Handle<GameObject>& who, const Handle<GameObject>& marker) {
    if (who && marker)
        who->transform().SetPositionAndRotation(marker->transform().position(), marker->transform().rotation());
}

}  // namespace

void BoatTriggerDestination::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    SetActive(birdsSpawner, true);
    SetActive(BirdsLandingPos, true);

    GameManager* gm = GameManager::Instance.get();
    if (gm) {
        place(gm->Player, playerPos);
        SetActive(gm->JetskiCamera, false);
        SetActive(gm->PlayerRoot, true);
        // place only sets the pose of Player; the look component under PlayerRoot has to be given
        // the marker's orientation separately.
        if (playerPos && gm->PlayerRoot)
            if (auto* look = gm->PlayerRoot->GetComponentInChildren<SmoothMouseLook>())
                look->playerRotation(playerPos->transform());

        place(gm->Friend, fatherPos);
        SetActive(gm->Friend, true);
        place(gm->Dog, DogPos);
        SetActive(gm->Dog, true);

        SetActive(gm->BigBoat, false);
        SetActive(gm->JetskiCamera, false);
    }
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) {
        SetActive(ui->playerCanvas, true);
        SetActive(ui->jetSkiCanvas, false);
    }
    gameObject()->SetActive(false);
}

// Points a cloned trigger at the clone's own markers and birds; without this it would keep using
// those of the source.
void BoatTriggerDestination::RemapReferences(const CloneMap& map) {
    playerPos = map.Remap(playerPos);
    fatherPos = map.Remap(fatherPos);
    DogPos = map.Remap(DogPos);
    birdsSpawner = map.Remap(birdsSpawner);
    BirdsLandingPos = map.Remap(BirdsLandingPos);
}

}  // namespace rw
