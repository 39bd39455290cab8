#pragma once
// Draws the weapon wheel while the player holds it open (InputControl::wheel): ten cards in a ring,
// slot 1 at the top and on clockwise, each with its number and the name of the gun in that slot, or
// a dash where the player has none; the card pointed at is lit in the accent colour. On an always
// active canvas object of the HUD; `ring` is the child that shows and hides.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace rw {

class InputControl;

class WeaponWheelView : public Component {
    RW_COMPONENT(WeaponWheelView)

public:
    Handle<InputControl> input;
    Handle<GameObject> ring;
    std::vector<Handle<Image>> cards;  // by slot - 1
    std::vector<Handle<Text>> names;   // by slot - 1

    // Where slot `slot`'s card sits on an ellipse of `radii` (canvas units, y up) around the centre.
    static Vector2 CardPosition(int slot, Vector2 radii);
    // What slot `slot`'s card reads: "3  Pump shotgun", or "3  -" without a gun the player can draw.
    static std::string CardText(int slot);

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool shown_ = false;
};

}  // namespace rw
