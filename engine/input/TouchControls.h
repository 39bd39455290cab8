#pragma once
// The on-screen controls that feed Input from interface elements: buttons, sticks and drag areas.
#include "engine/input/Input.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/input/TouchPad.h"
