/*
 * Storage for the scene-wide look: no sky or water at start.
 */
#include "engine/visual/RenderSettings.h"

namespace rw {

std::shared_ptr<const SkyMaterial> RenderSettings::skybox;
float RenderSettings::waterLevel = 0;
bool RenderSettings::hasWater = false;

}  // namespace rw
