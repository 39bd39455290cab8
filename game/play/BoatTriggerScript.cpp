/*
 * Turns the hull's trigger and collision messages into ride events and a speed limit. Triggers are
 * told apart by object name, collisions by tag. Enter and exit messages keep shore_ as the list of
 * ground contacts, and both finish in applySpeedLimit, which prunes that list and derives the
 * limit from whether anything is left.
 */
#include "game/play/BoatTriggerScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/play/EnterExitVehical.h"
#include "game/play/GameManager.h"
#include "game/play/CutSceneSlot.h"
#include "game/play/UI_MangerGamePlay.h"
#include "kits/vehicles/BikeController.h"

namespace rw {

void BoatTriggerScript::OnTriggerEnter(Collider& other) {
    GameObject* trigger = other.gameObject();
    GameManager* gm = GameManager::Instance.get();
    if (trigger->name() == "BoatDestination") {
        // Goes off first, so the same destination cannot end the ride a second time.
        trigger->SetActive(false);
        if (gm) SetActive(gm->PlayerRoot, false);
        if (UI_MangerGamePlay* ui = UI_MangerGamePlay::Instance.get()) ui->DisableAllCanvas();
        // The canvases go off even without a level controller; everything below needs one.
        if (!gm) return;
        SetActive(gm->father, false);
        SetActive(gm->Dog, false);
        if (gm->HasCutScene(CutSceneSlot::BoatArrival)) SetActive(gm->CutScenes[CutSceneSlot::BoatArrival], true);
        if (auto* vehicle = gameObject()->GetComponent<EnterExitVehical>()) vehicle->CarObjectsAction(false);
        if (gm->BgMusicAudioSource) {
            gm->BgMusicAudioSource->clip = gm->BgLake;
            gm->BgMusicAudioSource->Play();
        }
    } else if (trigger->name() == "BoatCheckPoint") {
        // Without a parent the checkpoint itself goes, so that it still sounds only once.
        GameObject* holder = trigger->parent() ? trigger->parent() : trigger;
        holder->SetActive(false);
        if (gm && gm->MainAudioSource) gm->MainAudioSource->PlayOneShot(SoundClip);
    }
}

void BoatTriggerScript::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
    // A list rather than a flag, because the hull can touch several pieces at once: leaving one of
    // two keeps the limit at 5, and leaving the second raises it to 100.
    shore_.push_back(collision.collider);
    applySpeedLimit();
}

void BoatTriggerScript::OnCollisionExit(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Ground")) return;
    auto it = std::find_if(shore_.begin(), shore_.end(),
                           [&](const Handle<Collider>& c) { return c.get() == collision.collider.get(); });
    // Removes one entry per exit; an exit for a collider not in the list changes nothing.
    if (it != shore_.end()) shore_.erase(it);
    applySpeedLimit();
}

void BoatTriggerScript::applySpeedLimit() {
    // A shore piece switched off or destroyed ends its contact without an exit message.
    std::erase_if(shore_, [](const Handle<Collider>& c) { return !c || !c->inWorld(); });
    if (auto* bike = gameObject()->GetComponent<BikeController>())
        bike->speedLimit = shore_.empty() ? kOpenWaterSpeedLimit : kShoreSpeedLimit;
}

}  // namespace rw
