#pragma once
// The player's weapon set: eleven ordered slots (0..10), each with at most one weapon and an owned
// flag; a weapon's number is its slot. Slot s holds catalogue weapon s - 1; slot 0 is the fallback.
// Switching puts the weapon in hand away (holsterTime) and draws the new one (drawTime); only the
// weapon in hand is active. The game fills the hooks: scare before every ray, hit handling for every
// ray that strikes, the end of each shot, and the sniper scope in/out.
//
// Set-up at start, when `ownedKeyPrefix` is set: slots from `firstStoredSlot` up are owned exactly
// when the stored integer ownedKeyPrefix + (slot - 1) is 1; lower slots keep what the builder set.
// Then `startSlot` is switched to if owned ("WeaponSelected"), else slot 0 ("WeaponZero").
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"

namespace rw {

class FpsInput;
class FpsPlayer;
class FpsWeapon;

class PlayerWeapons : public Component {
    RW_COMPONENT(PlayerWeapons)

public:
    static constexpr int kSlotCount = 11;
    struct Slot {
        Handle<FpsWeapon> weapon;
        bool owned = false;
    };

    std::array<Slot, kSlotCount> slots;
    Handle<FpsInput> input;      // the player's input; null reads as no input
    Handle<FpsPlayer> player;    // no input is read while it reports a restart
    Handle<GameObject> view;     // the camera: rays start at its position along its forward
    std::string ownedKeyPrefix;  // empty: ownership stays as built
    int firstStoredSlot = 3;     // 0..11; slots from here up read their ownership from the store
    int startSlot = 1;           // 0..10; out of range counts as not owned
    float holsterTime = 0.25f;   // seconds of game time, >= 0
    float drawTime = 0.35f;      // seconds of game time, >= 0

    std::function<void()> onScare;
    std::function<void(const RaycastHit&, FpsWeapon&)> onHit;
    std::function<void(FpsWeapon&)> onScopeIn, onScopeOut;
    // After the last ray of a shot, or the ray of a melee attack, whatever it struck.
    std::function<void(FpsWeapon&)> onShotEnd;

    // The enabled weapon set that was enabled last, or null.
    static PlayerWeapons* Active();

    // Puts `weapon` (a child of this object, or null) in `slot`.
    void SetSlot(int slot, FpsWeapon* weapon, bool owned);
    // Ownership and numbering from the stored settings, then the start weapon in hand at once.
    void SetUpWeapons();
    // Switches to an owned slot that has a weapon; false (nothing changes) otherwise.
    bool SelectSlot(int slot);
    // Marks the slot owned, then switches to it.
    bool GiveWeapon(int slot);
    // The next or previous gun in the cycle, which visits each catalogue weapon once.
    bool SelectNext();
    bool SelectPrevious();

    // Whether the player owns the slot's weapon: the stored setting before set-up, as set-up reads it.
    bool Owns(int slot) const;
    // Rounds in the magazines and pouches of every gun the player can draw; a gun in two slots counts once;
    // -1 before set-up.
    int RoundsLeft() const;
    // The slot in hand or being drawn; -1 before set-up.
    int currentSlot() const { return current_; }
    FpsWeapon* currentWeapon() const;
    bool isSwitching() const { return switching_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    Routine switchRoutine(int from, int to);
    void showOnly(int slot);
    bool stepSelection(int direction);
    // Owned, holds a weapon, and no later owned slot holds the same catalogue weapon.
    bool inCycle(int slot) const;

    int current_ = -1;
    bool switching_ = false;
    bool setUp_ = false;
    RoutineId switchId_ = 0;
};

}  // namespace rw
