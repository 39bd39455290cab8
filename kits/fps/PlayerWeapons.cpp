/*
 * Keeps the player's weapon slots and decides which weapon's object is active. Keys, wheel,
 * cycling and GiveWeapon all go through SelectSlot, which moves current_ at once and leaves the
 * holster and draw waits to switchRoutine; showOnly then does the hiding and showing. SetUpWeapons
 * makes the first choice without those waits, after reading ownership from Prefs if a key prefix
 * is set, and Start calls it unless that was done earlier. Enabled sets also register in a shared
 * list, from which Active answers.
 */
#include "kits/fps/PlayerWeapons.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/FpsWeapon.h"

namespace rw {
namespace {

// Holds plain pointers, so a set has to leave the list in OnDisable.
std::vector<PlayerWeapons*>& EnabledSets() {
    static std::vector<PlayerWeapons*> sets;
    return sets;
}

}  // namespace

// The set enabled last wins; when it is disabled, the one enabled before it takes over again.
PlayerWeapons* PlayerWeapons::Active() { return EnabledSets().empty() ? nullptr : EnabledSets().back(); }

void PlayerWeapons::OnEnable() { EnabledSets().push_back(this); }

void PlayerWeapons::OnDisable() { std::erase(EnabledSets(), this); }

void PlayerWeapons::Awake() {
    // Until set-up picks the weapon in hand, none is out.
    for (Slot& s : slots)
        if (FpsWeapon* w = s.weapon.get()) w->gameObject()->SetActive(false);
}

void PlayerWeapons::Start() {
    if (!setUp_) SetUpWeapons();
}

// A weapon put into the slot in hand comes out at once, with no switch routine; in another slot it
// is hidden. A null weapon empties the slot.
void PlayerWeapons::SetSlot(int slot, FpsWeapon* weapon, bool owned) {
    assert(slot >= 0 && slot < kSlotCount && "weapon slots are 0-10");
    slots[slot] = {Handle<FpsWeapon>(weapon), owned};
    if (weapon) {
        weapon->weaponNumber = slot;
        weapon->gameObject()->SetActive(slot == current_);
    }
}

void PlayerWeapons::SetUpWeapons() {
    setUp_ = true;
    // Keys are numbered one below their slot: slot 3 reads the prefix followed by "2". A missing
    // key means not owned, and slots below firstStoredSlot keep the flag they have.
    if (!ownedKeyPrefix.empty())
        for (int s = std::max(firstStoredSlot, 0); s < kSlotCount; ++s)
            slots[s].owned = Prefs::GetInt(ownedKeyPrefix + std::to_string(s - 1), 0) == 1;
    for (int s = 0; s < kSlotCount; ++s)
        if (FpsWeapon* w = slots[s].weapon.get()) w->weaponNumber = s;

    // A start slot that is out of range, not owned or empty falls back to slot 0, which is taken
    // without these checks.
    bool chosen = startSlot >= 0 && startSlot < kSlotCount && slots[startSlot].owned && slots[startSlot].weapon;
    Log::Trace(chosen ? "WeaponSelected" : "WeaponZero");
    // A switch still waiting would otherwise show its own target over the weapon chosen here.
    if (switchId_) StopRoutine(switchId_);
    switching_ = false;
    current_ = chosen ? startSlot : 0;
    // Must come before readyAt_ is set: activating the weapon runs its OnEnable, which would put
    // the draw time back on.
    showOnly(current_);
    // The level starts with the weapon already drawn.
    if (FpsWeapon* w = currentWeapon()) w->readyAt_ = Time::time();
}

// Before set-up the flags in `slots` may not hold the stored values yet, so Prefs is asked
// directly, with the same key and default as SetUpWeapons.
bool PlayerWeapons::Owns(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return false;
    if (!setUp_ && !ownedKeyPrefix.empty() && slot >= std::max(firstStoredSlot, 0))
        return Prefs::GetInt(ownedKeyPrefix + std::to_string(slot - 1), 0) == 1;
    return slots[slot].owned;
}

// Returns -1 before set-up, so that "not known yet" differs from 0, out of rounds. A gun with 3
// loaded and 20 spare adds 23.
int PlayerWeapons::RoundsLeft() const {
    if (!setUp_) return -1;
    std::vector<const FpsWeapon*> counted;
    int rounds = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A slot the cycle passes over (the fallback beside the same gun) is no gun the player can draw.
        const FpsWeapon* w = slots[slot].weapon.get();
        // The slot in hand counts even when the cycle passes over it, and a weapon sitting in two
        // slots counts once.
        if (!w || (slot != current_ && !inCycle(slot)) || std::find(counted.begin(), counted.end(), w) != counted.end())
            continue;
        counted.push_back(w);
        rounds += std::max(w->bulletsLeft, 0) + std::max(w->ammo, 0);
    }
    return rounds;
}

FpsWeapon* PlayerWeapons::currentWeapon() const { return current_ >= 0 ? slots[current_].weapon.get() : nullptr; }

// True means the choice was accepted, not that the weapon is out: current_ already names the new
// slot while the old gun is being holstered.
bool PlayerWeapons::SelectSlot(int slot) {
    if (slot < 0 || slot >= kSlotCount || !slots[slot].owned || !slots[slot].weapon) return false;
    if (slot == current_) return true;
    int from = current_;
    current_ = slot;
    // Two routines running together would each call showOnly, and the older target could end up in
    // hand.
    if (switchId_) StopRoutine(switchId_);
    switching_ = true;
    switchId_ = StartRoutine(switchRoutine(from, slot));
    if (!switchId_) {  // inactive set: no holster to watch
        showOnly(slot);
        switching_ = false;
    }
    return true;
}

// The slot becomes owned even if it is empty, though the result is then false. Nothing is written
// to Prefs here.
bool PlayerWeapons::GiveWeapon(int slot) {
    assert(slot >= 0 && slot < kSlotCount && "weapon slots are 0-10");
    slots[slot].owned = true;
    return SelectSlot(slot);
}

bool PlayerWeapons::SelectNext() { return stepSelection(1); }
bool PlayerWeapons::SelectPrevious() { return stepSelection(-1); }

// Of several owned slots with the same catalogue index, the highest stays in the cycle: with one
// gun in slots 0 and 3, slot 0 is passed over. Weapons built by hand, index -1, are not compared.
bool PlayerWeapons::inCycle(int slot) const {
    const Slot& here = slots[slot];
    if (!here.owned || !here.weapon) return false;
    const int index = here.weapon->catalogueIndex;
    if (index < 0) return true;
    // The fallback slot holds a second copy of a gun the set has already: the cycle shows each gun once,
    // in its own slot.
    for (int t = slot + 1; t < kSlotCount; ++t)
        if (slots[t].owned && slots[t].weapon && slots[t].weapon->catalogueIndex == index) return false;
    return true;
}

bool PlayerWeapons::stepSelection(int direction) {
    int from = current_ < 0 ? 0 : current_;
    // In hand from the fallback slot, the cycle goes on from the gun's own slot.
    if (!inCycle(from) && slots[from].weapon)
        for (int t = from + 1; t < kSlotCount; ++t)
            if (inCycle(t) && slots[t].weapon->catalogueIndex == slots[from].weapon->catalogueIndex) from = t;
    for (int i = 1; i < kSlotCount; ++i) {
        // The second modulo keeps the slot in range when stepping back: from 0 with direction -1,
        // -1 % 11 is -1, plus 11 gives 10.
        int s = ((from + direction * i) % kSlotCount + kSlotCount) % kSlotCount;
        if (inCycle(s)) return SelectSlot(s);
    }
    return false;
}

Routine PlayerWeapons::switchRoutine(int from, int to) {
    FpsWeapon* old = from >= 0 ? slots[from].weapon.get() : nullptr;
    // If an earlier switch was cut short before its weapon came out, that weapon is inactive and
    // there is no holster wait.
    if (old && old->gameObject()->activeSelf()) {
        old->ZoomOut();
        co_await WaitForSeconds(holsterTime);
    }
    // Activating the weapon starts its own draw timer, also of drawTime, so switching_ falls at
    // about the time the weapon becomes ready.
    showOnly(to);
    co_await WaitForSeconds(drawTime);
    switching_ = false;
    switchId_ = 0;
}

void PlayerWeapons::showOnly(int slot) {
    // Deactivate first, so a weapon sitting in two slots ends up shown.
    for (int s = 0; s < kSlotCount; ++s)
        if (FpsWeapon* w = slots[s].weapon.get(); w && s != slot) w->gameObject()->SetActive(false);
    if (slot >= 0)
        if (FpsWeapon* w = slots[slot].weapon.get()) w->gameObject()->SetActive(true);
}

void PlayerWeapons::Update() {
    FpsInput* in = input.get();
    if (!in) return;
    if (FpsPlayer* p = player.get(); p && p->isRestarting()) return;
    // One step per frame however far the wheel turned, and next wins over previous. Number keys
    // are handled afterwards, so they override the step.
    if (in->selectNextPress || in->mouseWheel > 0) SelectNext();
    else if (in->selectPrevPress || in->mouseWheel < 0)
        SelectPrevious();
    // Number keys 1-9 are slots 1-9 and 0 is slot 10, in keyboard order.
    for (int n = 0; n <= 9; ++n)
        if (in->selectWeapPress(n)) SelectSlot(n == 0 ? 10 : n);
}

void PlayerWeapons::RemapReferences(const CloneMap& map) {
    input = map.Remap(input);
    player = map.Remap(player);
    view = map.Remap(view);
    for (Slot& s : slots) s.weapon = map.Remap(s.weapon);
}

}  // namespace rw
