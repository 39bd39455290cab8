#pragma once
// Wires the quarry into the parts below it that cannot know it: the player kit's weapon set (the hit
// handling of every struck ray, and the scare before every ray) and the level controller's calls to
// deer and bottles. Whoever builds a gameplay scene calls InstallLevelHooks once and Install on the
// player's weapon set. Main thread.
#include "engine/physics/RaycastHit.h"

namespace rw {

class FpsWeapon;
class GameObject;
class PlayerWeapons;

class FieldHooks {
public:
    static constexpr int kQuarryLayer = 13;  // every shootable animal's struck collider
    // Shot quarry: still falls and lies on the ground or the water, no longer stops a shot, so a
    // dead duck floating in front of a live one does not shield it.
    static constexpr int kFallenLayer = 14;

    // The set's hit hook runs OnWeaponHit, its shot-end hook OnShotEnd; its scare hook asks the level
    // controller to ScareAll; its scope hooks show the HUD's reticle for the mode (deer or bird) with
    // the scope's sound and zoom, and hide both.
    // Every weapon in the set stops seeing the fallen layer.
    static void Install(PlayerWeapons& weapons);
    // The level controller's deer scare and bottle spawn, and the deer level's drinking places.
    static void InstallLevelHooks();
    static void ClearLevelHooks();

    // One struck ray of a shot, before the kit's own damage and impact effect: a miss unless the
    // quarry layer or a "Glass" tag was struck; on the quarry, the body hit and the damage at the
    // ray's distance. The hit marker shows for the quarry and bottles.
    static void OnWeaponHit(const RaycastHit& hit, FpsWeapon& weapon);
    // The shot is over: it was a miss (the level controller's MissTarget) when one of its rays
    // struck something other than the quarry or glass and none struck the quarry or glass. A
    // shotgun's stray pellets in the water are no miss when the rest of the shot dropped the duck.
    static void OnShotEnd(FpsWeapon& weapon);

private:
    static void damageQuarry(const RaycastHit& hit, FpsWeapon& weapon, GameObject& struck);
};

}  // namespace rw
