/*
 * Swaps the game between walking and driving by switching shared objects of GameManager and the
 * HUD on and off. Both ways of entering go through enter, which differs only in the canvas and
 * camera it picks; ExitVehical puts the people at this vehicle's markers and brings the walking
 * controls back. Without a GameManager or a HUD, the steps that need it are skipped and the rest
 * still run.
 */
#include "game/play/EnterExitVehical.h"

#include "engine/physics/Rigidbody.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/vehicles/CarController.h"

namespace rw {

void EnterExitVehical::enter(bool jetski) {
    GameManager* gm = GameManager::Instance.get();
    if (gm) {
        SetActive(gm->PlayerRoot, false);
        SetActive(gm->Dog, false);
        SetActive(gm->father, false);
    }
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) {
        SetActive(ui->playerCanvas, false);
        SetActive(jetski ? ui->jetSkiCanvas : ui->RccCanvas, true);
    }
    if (gm) SetActive(jetski ? gm->JetskiCamera : gm->CarCamera, true);
    CarObjectsAction(true);
    // Only an object with a CarController has an engine to start; for others the step is skipped.
    if (auto* car = gameObject()->GetComponent<CarController>()) car->StartEngine();
}

void EnterExitVehical::EnterVehical() { enter(false); }

void EnterExitVehical::Enterjetski() { enter(true); }

void EnterExitVehical::CarObjectsAction(bool on) {
    for (const Handle<GameObject>& g : CarObjects) SetActive(g, on);
}

void EnterExitVehical::ExitVehical() {
    GameManager* gm = GameManager::Instance.get();
    if (gm) {
        SetActive(gm->PlayerRoot, true);
        if (PlayerPos) {
            FpsPlayer* player = gm->Player ? gm->Player->GetComponent<FpsPlayer>() : nullptr;
            // Player itself may not carry the FpsPlayer, so the rig is searched next. Only when
            // both fail is the bare position set, without the marker's rotation.
            if (!player && gm->PlayerRoot) player = gm->PlayerRoot->GetComponentInChildren<FpsPlayer>();
            if (player) player->Teleport(PlayerPos->transform());
            else if (gm->Player)  // a rig without the player kit still has to leave the car
                gm->Player->transform().SetPosition(PlayerPos->transform().position());
        }
        auto place = [](const Handle<GameObject>& who, const Handle<GameObject>& marker) {
            if (who && marker)
                who->transform().SetPositionAndRotation(marker->transform().position(), marker->transform().rotation());
        };
        // Both are placed before they are switched on below, so they appear at the markers. A
        // missing marker leaves its figure where it was.
        place(gm->father, FatherPos);
        place(gm->Dog, DogPos);
        SetActive(gm->CarCamera, false);
        SetActive(gm->Dog, true);
        SetActive(gm->father, true);
    }
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) {
        SetActive(ui->playerCanvas, true);
        SetActive(ui->GeneralCanvas, true);
        SetActive(ui->RccCanvas, false);
        SetActive(ui->jetSkiCanvas, false);
    }
    // The engine stops before the body turns kinematic, after which forces no longer move it.
    if (auto* car = gameObject()->GetComponent<CarController>()) car->StopEngine();
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
}

// Handles inside a copied vehicle go through the clone map here; a new handle field needs its own
// line.
void EnterExitVehical::RemapReferences(const CloneMap& map) {
    PlayerPos = map.Remap(PlayerPos);
    DogPos = map.Remap(DogPos);
    FatherPos = map.Remap(FatherPos);
    for (auto& g : CarObjects) g = map.Remap(g);
}

}  // namespace rw
