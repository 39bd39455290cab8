#pragma once
// Lays out a ShotPlacement: a deer side on, facing right, in rounded parts (legs, body, chest, neck,
// head, with the antlers and tail drawn only), 300 x 240 canvas units about `position`, the struck
// zone's name under its feet and, when `cleanLine`, the clean-shot line under that.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/play/ShotPlacement.h"

namespace rw {

class DeerOutline {
public:
    DeerOutline() = delete;
    static ShotPlacement* Build(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                bool cleanLine);
};

}  // namespace rw
