#pragma once
// The vehicle kit: an arcade car (CarController), whose wheels roll and steer (CarWheels), and a jet
// ski / boat (BikeController), both on a dynamic Rigidbody and driven by input values the game sets
// each frame, and a camera that follows a vehicle (FollowCamera). Metres, seconds of game time, degrees.
#include "kits/vehicles/BikeController.h"
#include "kits/vehicles/CarController.h"
#include "kits/vehicles/CarWheels.h"
#include "kits/vehicles/FollowCamera.h"
