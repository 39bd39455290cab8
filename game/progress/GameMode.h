#pragma once
// The selection state's values by name. The selection state and the stored keys hold plain ints
// (players' stored data and the driver's `set` use them), so these names are those ints.

namespace rw {

namespace GameMode {
enum Value : int { Tutorial = 0, DuckHunting = 1, BirdsHunting = 2, DeerHunting = 3 };
inline constexpr int Count = 4;
}  // namespace GameMode

// selectWeapon is the weapon index + 1; from this value on the weapons are sniper rifles.
inline constexpr int kFirstSniperWeapon = 8;

}  // namespace rw
