#pragma once
// What a designer tunes for the landscape behind the main menu, read from data/menu/landscape.json.
// Metres, degrees, seconds.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rw {

struct MenuLandscapeData {
    std::string environment = "DuckEnv";  // the environment whose ground and water it shows

    struct View {
        Vector3 position{0, 5, -50};
        Vector3 lookAt{0, 2, 0};
        Vector3 sway{6, 0.6f, 0};  // how far the camera drifts each way (right, up, forward)
        float period = 40;         // seconds for one drift back and forth, > 0
        float fieldOfView = 55;    // (10, 120)
    } camera;

    struct Flock {
        Vector3 center{0, 14, 20};
        Vector3 area{40, 5, 25};  // half-extents of the flight box
        int birds = 14;           // [0, 200]
        std::string bird = "Duck";
    } flock;
    std::vector<Vector3> landingSpots;

    struct Deer {
        Vector2 start;  // (x, z): where it appears and flees to; placed on the ground
        Vector2 drink;  // (x, z): where it heads first
        int kind = 0;   // deer template kind, [0, 1]
    };
    std::vector<Deer> deer;

    // Metres per cell of the walkable mesh: deer that only walk to the water need less detail than
    // a hunt, and the menu loads faster for it. [0.2, 2]
    float walkCellSize = 0.8f;
    float waterScroll = 0.02f;  // texture widths per second the water's ripples drift, [-1, 1]

    // Throws rw::DataError naming file, line and field.
    static MenuLandscapeData Load(const std::string& path);
};

}  // namespace rw
