#pragma once
// The autopilot's built-in steps, each what a player does at one kind of moment of a level. Each
// returns true when it took the frame (AutoPilot::Step).
#include "engine/core/Math.h"

namespace rw {

class AutoPilot;
class GameObject;

namespace AutoPlaySteps {

// A full-screen ad is up: wait, and close it once it can be closed.
bool CloseAd(AutoPilot& p);
// The objective is shown: read it a moment, then OK.
bool ConfirmObjective(AutoPilot& p);
// The father hands over a gun: look at it a moment, then OK, which puts it in hand.
bool AcceptGun(AutoPilot& p);
// A cut-scene plays, or the level's end is on its way: hands off, watch it to its end.
bool WaitForCutScene(AutoPilot& p);
// The boat ride of Birds Hunting: full ahead to the hunting spot.
bool RideTheBoat(AutoPilot& p);
// The tutorial's rides: walk to the car, drive the road, walk to the jet ski, ride the river.
bool RideTheTutorial(AutoPilot& p);
// On foot or at the rifle: bottles, deer or birds, by what the level holds.
bool Hunt(AutoPilot& p);

}  // namespace AutoPlaySteps

// Where a shot at `g` should go: the middle of its struck collider, which stands above the feet its
// object stands on (metres, world).
Vector3 AimPointOf(const GameObject& g);

}  // namespace rw
