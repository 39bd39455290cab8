#pragma once
// The ten weapons of the catalogue, each its own shape, in the camera's space like the hands: the
// grip near the origin, the muzzle along +Z. 0 the field pistol, 1 the carbine, 2 the pump shotgun,
// 3 the double barrel, 4 the lever rifle, 5 the auto shotgun, 6 the hunting rifle, 7-9 sniper rifles
// with scopes. The same meshes serve the hands in a level and a weapon screen.
#include <memory>

#include "engine/core/Math.h"
#include "engine/visual/Mesh.h"

namespace rw {

class WeaponArt {
public:
    static constexpr int kCount = 10;
    // index in [0, kCount).
    static std::shared_ptr<Mesh> Weapon(int index);
    // Where the muzzle ends, metres along +Z from the origin, for flashes.
    static float MuzzleLength(int index);
    // Camera-space metres added to the long guns' hold: a handgun is held out in front, higher.
    static Vector3 HoldOffset(int index);
    // A muzzle flash in the weapon's own frame, at its muzzle: a bright cone with a star of petals,
    // bigger on the shotguns.
    static std::shared_ptr<Mesh> Flash(int index);
    // Where the hands hold it, in its frame: the right hand's grip and the left hand's fore-end (a
    // handgun's is its grip: the left hand wraps the right).
    static Vector3 GripPoint(int index);
    static Vector3 ForeEndPoint(int index);
    static bool IsHandgun(int index);

    // The gun without the part that is worked (`Frame`), and that part alone (`ActionPart`: the
    // pistol's slide, the pump's sleeve, the lever's loop, the bolt's handle; null on guns with none
    // to see), in the same frame; together they are `Weapon`.
    static std::shared_ptr<Mesh> Frame(int index);
    static std::shared_ptr<Mesh> ActionPart(int index);
    // How the part is worked after a shot: at full stroke it has slid `slide` and swung `swing`
    // degrees about x through `pivot`; the stroke starts `start` seconds after the shot and lasts
    // `length` (there and back). `hand` works it. A spent case leaves `eject` seconds after the shot
    // (< 0: none leaves on firing).
    struct Action {
        enum class Hand { None, Grip, Support };
        bool present = false;
        Vector3 pivot, slide;
        float swing = 0, start = 0, length = 0;
        Hand hand = Hand::None;
        float eject = -1;
    };
    static Action ActionOf(int index);
    // Where spent cases leave the gun, in its frame, and the case itself (along +Z, base at the origin).
    static Vector3 EjectionPort(int index);
    static std::shared_ptr<Mesh> Shell(int index);
};

}  // namespace rw
