/*
 * Tracks whether the player stands at a car's door and turns the control or the prompt button into
 * a single entry. Each door keeps its own playerInside_ flag, while showPrompt and GetIn look
 * through the whole doors list, since the prompt is shared.
 */
#include "game/play/CarDoor.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/play/GameManager.h"
#include "game/play/UI_MangerGamePlay.h"

namespace rw {

namespace {

bool levelTakesInput() {
    const UI_MangerGamePlay* hud = UI_MangerGamePlay::Instance.get();
    // Without a HUD there is no gate to ask, so input counts as open.
    return !hud || hud->ControlsGate() == UI_MangerGamePlay::Gate::Open;
}

}  // namespace

void CarDoor::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    playerInside_ = true;
    showPrompt();
}

void CarDoor::OnTriggerExit(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    playerInside_ = false;
    showPrompt();
}

void CarDoor::OnDisable() {
    // Cleared here so that a door switched off with the player inside does not keep claiming them.
    playerInside_ = false;
    showPrompt();
}

void CarDoor::showPrompt() {
    // One prompt serves every door: it shows while the player stands at any of them.
    const bool atAny = std::any_of(doors.begin(), doors.end(), [](const Handle<GameObject>& d) {
        const CarDoor* door = d ? d->GetComponent<CarDoor>() : nullptr;
        return door && door->playerInside_ && d->activeInHierarchy();
    });
    SetActive(prompt, atAny || playerInside_);
}

void CarDoor::Update() {
    // Only a door with the player inside answers the control, while GetIn can be called on any
    // door and so searches the list.
    if (playerInside_ && Input::GetButtonDown(kControl)) GetIn();
}

bool CarDoor::GetIn() {
    if (!levelTakesInput()) return false;
    CarDoor* at = nullptr;
    for (const Handle<GameObject>& d : doors)
        if (CarDoor* door = d ? d->GetComponent<CarDoor>() : nullptr; door && door->playerInside_) at = door;
    // Covers a door that is missing from its own list.
    if (!at && playerInside_) at = this;
    if (!at) return false;
    // Copies: switching a door off runs its OnDisable, which touches the prompt and the list.
    const std::vector<Handle<GameObject>> all = doors;
    for (const Handle<GameObject>& d : all) SetActive(d, false);
    // Repeats the switch-off for this door in case the list does not hold it.
    SetActive(gameObject(), false);
    SetActive(prompt, false);
    if (GameManager* gm = GameManager::Instance.get()) gm->EnterInCar();
    return true;
}

void CarDoor::RemapReferences(const CloneMap& map) {
    prompt = map.Remap(prompt);
    for (auto& d : doors) d = map.Remap(d);
}

}  // namespace rw
