/*
 * Shows and hides the weapon wheel and fills its cards from the input control and the active
 * weapon set. LateUpdate compares the wheel's state with the one it last applied: a change
 * switches the ring, opening also rereads the texts, and while open the card colours follow the
 * pointed slot.
 */
#include "content/player/WeaponWheelView.h"

#include <cmath>
#include <string>

#include "game/field/InputControl.h"
#include "game/field/WeaponWheel.h"
#include "kits/fps/FpsWeapon.h"
#include "kits/fps/PlayerWeapons.h"

namespace rw {

namespace {
const Color kCard{0.08f, 0.12f, 0.09f, 0.85f};
const Color kLit{0.95f, 0.74f, 0.2f, 0.95f};
}  // namespace

Vector2 WeaponWheelView::CardPosition(int slot, Vector2 radii) {
    // Slot 1 gives angle 0, the top. With ten slots each step is 36 degrees, so slot 3 is at 72
    // degrees: about 0.95 of radii.x to the right and 0.31 of radii.y up.
    const float a = static_cast<float>(slot - 1) * (360.0f / WeaponWheel::kSlots) * kDeg2Rad;
    return {std::sin(a) * radii.x, std::cos(a) * radii.y};
}

std::string WeaponWheelView::CardText(int slot) {
    std::string name = "-";
    if (const PlayerWeapons* set = PlayerWeapons::Active(); set && slot >= 0 && slot < PlayerWeapons::kSlotCount)
        if (const FpsWeapon* w = set->slots[static_cast<size_t>(slot)].weapon.get(); w && set->Owns(slot))
            name = w->name.empty() ? w->gameObject()->name() : w->name;
    return std::to_string(slot) + "  " + name;
}

void WeaponWheelView::LateUpdate() {
    const InputControl* in = input.get();
    // A missing or disabled input counts as closed, so the ring hides; open also implies that in
    // is not null, which the colour loop below relies on.
    const bool open = in && in->isActiveAndEnabled() && in->wheel.open();
    if (open != shown_) {
        shown_ = open;
        if (GameObject* r = ring.get()) r->SetActive(open);
        // The names are read as it opens: a gun handed over since shows the next time.
        if (open)
            for (size_t i = 0; i < names.size(); ++i)
                if (Text* t = names[i].get()) t->text = CardText(static_cast<int>(i) + 1);
    }
    if (!open) return;
    for (size_t i = 0; i < cards.size(); ++i)
        if (Image* c = cards[i].get()) c->color = in->wheel.pointed() == static_cast<int>(i) + 1 ? kLit : kCard;
}

void WeaponWheelView::RemapReferences(const CloneMap& map) {
    input = map.Remap(input);
    ring = map.Remap(ring);
    for (auto& c : cards) c = map.Remap(c);
    for (auto& n : names) n = map.Remap(n);
}

}  // namespace rw
