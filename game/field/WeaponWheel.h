#pragma once
// The pad's way to each of the ten weapon slots: while the wheel's control is held ("Weapon Wheel",
// the d-pad's up at first) the wheel is open and the right stick, or the mouse, points at one of ten
// equal sectors laid clockwise from straight up (slot 1 at the top, slot 10 last); letting go of the
// control picks the slot pointed at. A stick let back to the middle keeps the last sector pointed at,
// so the player may let go of either first. Nothing is pointed at until a push or the mouse's travel
// reaches kReach. Plain state, owned by InputControl; main thread.
#include "engine/core/Math.h"

namespace rw {

class WeaponWheel {
public:
    static constexpr int kSlots = 10;
    // Of the stick's travel (0..1), or of the mouse's gathered travel in look axis units.
    static constexpr float kReach = 0.5f;

    // The slot (1..10) that `aim` (right and up positive) points at; 0 for one shorter than kReach.
    static int SlotAt(Vector2 aim);

    // One frame: `held` the wheel's control, `stick` the right stick (-1..1), `mouse` this frame's
    // mouse travel in look axis units. Returns the slot picked (1..10) on the frame the control is let
    // go with one pointed at, else 0.
    int Update(bool held, Vector2 stick, Vector2 mouse);
    // Shuts the wheel without picking (the level paused or a panel came up).
    void Close();

    bool open() const { return open_; }
    // The slot pointed at now (1..10), 0 for none.
    int pointed() const { return pointed_; }

private:
    bool open_ = false;
    int pointed_ = 0;
    Vector2 mouseAim_;  // the mouse's travel since the wheel opened, no longer than 1
};

}  // namespace rw
