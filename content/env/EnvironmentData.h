#pragma once
// What a designer tunes for an environment scene, read from data/env/<name>.json. Metres, degrees.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/RenderSettings.h"

namespace rw {

class Json;

struct EnvironmentData {
    // A sky object's fields ("zenith", "horizon", "fog", "fogDensity", "sunDirection", "sunColor",
    // "ambient", "clouds", "name") over what `sky` holds; bad values fail with the file, line and field.
    static void ReadSky(const Json& j, SkyMaterial& sky);

    std::string name;
    uint32_t seed = 1;  // fixes the terrain noise and every scattered prop

    struct Terrain {
        float size = 400;        // metres per side, centred on the origin
        int resolution = 128;    // grid cells per side, [8, 512]
        float baseHeight = 2;    // metres above the water level far from water
        float hillHeight = 6;    // metres of rolling hills
        float hillScale = 60;    // metres per hill
        float rimHeight = 20;    // hills that close the view at the edges, metres
        float rimStart = 0.65f;  // fraction of the half size where the rim begins, (0, 1)
        bool operator==(const Terrain&) const = default;
    } terrain;

    struct Water {
        float level = 0;            // metres
        bool river = false;         // a river along `path`, else a lake
        Vector2 center;             // lake centre (x, z)
        Vector2 radius{60, 45};     // lake half-axes (x, z), > 0
        float wobble = 0.15f;       // lake outline irregularity, [0, 0.5]
        std::vector<Vector2> path;  // river centre line (x, z), at least 2 points
        float width = 20;           // river width, metres, > 0
        float depth = 3;            // metres below the level at the middle, > 0
        float shore = 8;            // metres over which the bank rises, > 0
        bool operator==(const Water&) const = default;
    } water;

    // A dirt road: the ground under it is levelled across and it is drawn on top.
    struct Road {
        std::vector<Vector2> path;  // centre line (x, z), at least 2 points
        float width = 6;            // metres, > 0
        bool operator==(const Road&) const = default;
    };
    std::vector<Road> roads;

    SkyMaterial sky;

    // The bed of sound all around: a place of AmbienceArt ("lake", "river", "hills", "coast") and
    // the time of day of the environment's own sky; a level's sky brings its own time.
    struct Ambience {
        std::string place = "lake";
        std::string time = "noon";
        bool operator==(const Ambience&) const = default;
    } ambience;

    struct Scatter {
        std::string kind;    // "tree", "reeds" or "rock"
        int count = 0;       // [0, 5000]
        float minWater = 0;  // signed distance to the water's edge (negative: in the water), metres
        float maxWater = 1e9f;
        float minScale = 0.8f, maxScale = 1.2f;
        bool operator==(const Scatter&) const = default;
    };
    std::vector<Scatter> scatter;

    struct Preview {
        Vector3 camera{0, 6, -60};
        Vector3 lookAt{0, 3, 0};
        Vector3 flockCenter{0, 14, 0};
        Vector3 flockArea{45, 6, 35};
        int birds = 18;
        std::string bird = "Duck";
    } preview;

    // Throws rw::DataError naming file, line and field.
    static EnvironmentData Load(const std::string& path);
};

}  // namespace rw
