#pragma once
// The landscape behind the main menu, "MenuLandscape", loaded on top of the menu scene: the lake of
// an environment seen from its shore, built from data/menu/landscape.json.
//   (the environment)   Terrain, Water (its ripples drift: OffsetMover), Trees, Reeds, Rocks
//   EnvironmentHookup   the walkable mesh, baked while the scene is built
//   MainMenuScene       MenuLandscape (the birds land and take off, the deer walk and flee)
//     MenuCamera        enabled Camera, tag "MainCamera", MenuCameraDrift framing the lake
//     MenuFlock         FlockController of the landscape's birds
//     MenuLandingSpots  LandingSpotController with LandingSpot0.. on the water
//     MenuDeer0..       deer (the gameplay's deer), inactive until the landscape starts them
//     DeerDestination0.. where each deer heads first, on the ground
#include "content/landscape/MenuLandscapeData.h"

namespace rw {

class MenuLandscapeScene {
public:
    static constexpr const char* kName = "MenuLandscape";
    // Reads the data and the deer pace of data/gameplay.json (throws rw::DataError naming file, line
    // and field) and registers the builder.
    // The environment it names must be registered first.
    static void Register();
    static void Register(MenuLandscapeData data);
};

}  // namespace rw
