#include "game/field/Antlers.h"
