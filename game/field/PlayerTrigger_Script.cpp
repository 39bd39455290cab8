/*
 * Turns contact with a tagged trigger volume into a start or an end of a ride. The two boarding
 * tags only switch the volume off and leave the rest to the GameManager, while the exit tag runs
 * endDrive, which works on components of this object and so belongs on the car. In endDrive the
 * vehicle is halted with or without a GameManager; the camera, music and level completion that
 * follow need one.
 */
#include "game/field/PlayerTrigger_Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/GameManager.h"
#include "game/play/CutSceneSlot.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/vehicles/CarController.h"

namespace rw {

void PlayerTrigger_Script::OnTriggerEnter(Collider& other) {
    if (!other.isTrigger()) return;
    GameObject* trigger = other.gameObject();
    GameManager* gm = GameManager::Instance.get();
    if (trigger->CompareTag("CarTrigger")) {
        // Off before the manager is called, so another contact with this volume does not board the
        // car again.
        trigger->SetActive(false);
        if (gm) gm->EnterInCar();
    } else if (trigger->CompareTag("JetskiTrigger")) {
        trigger->SetActive(false);
        if (gm) gm->EnterJetSki();
    } else if (trigger->CompareTag("ExitVehical")) {
        endDrive(*trigger);
    }
}

void PlayerTrigger_Script::endDrive(GameObject& trigger) {
    trigger.SetActive(false);
    GameManager* gm = GameManager::Instance.get();
    if (gm) SetActive(gm->PlayerRoot, false);
    if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) ui->DisableAllCanvas();
    if (gm) {
        SetActive(gm->father, false);
        SetActive(gm->Dog, false);
        if (gm->HasCutScene(CutSceneSlot::CarArrival)) SetActive(gm->CutScenes[CutSceneSlot::CarArrival], true);
    }
    if (auto* vehicle = gameObject()->GetComponent<EnterExitVehical>()) vehicle->CarObjectsAction(false);
    if (auto* car = gameObject()->GetComponent<CarController>()) car->StopEngine();
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    if (!gm) return;
    SetActive(gm->CarCamera, false);
    // The clip is swapped before Play, so that the source starts on the jungle music.
    if (gm->BgMusicAudioSource) {
        gm->BgMusicAudioSource->clip = gm->BgJungle;
        gm->BgMusicAudioSource->Play();
    }
    // Without the arrival scene its completing end is taken at once: the player gets out (or the
    // level completes) instead of standing switched off at the end of the road.
    if (!gm->HasCutScene(CutSceneSlot::CarArrival)) gm->CutSceneLevelComplete();
}

}  // namespace rw
