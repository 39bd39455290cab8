#pragma once
// The flocking kit: flocks, their birds, landing spots and the controller that lands and scares them.
#include "kits/flock/FlockController.h"
#include "kits/flock/FlockMember.h"
#include "kits/flock/LandingSpot.h"
#include "kits/flock/LandingSpotController.h"
