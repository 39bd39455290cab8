#pragma once
// A look at a weapon's shot: a board stands `distance` metres ahead of the player's view, takes one
// shot of the weapon in hand through the game's own rays and hit handling, and the points where the
// pellets struck it are drawn over the screen on a picture of the board with the hunter's 76 cm
// circle round its middle. For tuning the catalogue and for screenshots; nothing in play uses it.
// Units: metres. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

class PatternBoard {
public:
    static constexpr float kBoardSide = 2.4f;       // metres, square
    static constexpr float kCircleRadius = 0.381f;  // the 30 inch circle a hunter patterns in

    struct Shot {
        std::string weapon;  // the catalogue name, or the weapon's object name
        float distance = 0;
        int pellets = 0;  // rays the shot cast
        int onBoard = 0;
        int inCircle = 0;             // within kCircleRadius of the point aimed at
        std::vector<Vector2> points;  // on the board, from the point aimed at: x right, y up
    };

    // One shot of the weapon in hand at a board `distance` (> 0) metres ahead; nothing when there is
    // no weapon in hand or it cannot fire now.
    static std::optional<Shot> Fire(float distance);
    // Draws `shot` over the screen, in place of the last one.
    static void Show(const Shot& shot);
    static void Hide();
    // "Reed Pump Shotgun at 15 m: 48 of 48 pellets on the board, 41 in the 76 cm circle".
    static std::string Caption(const Shot& shot);
};

}  // namespace rw
