#include "kits/outline/Outline.h"

// Outline is plain data; this unit gives the kit's library something to build.
