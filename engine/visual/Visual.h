#pragma once
// What the renderer draws, as plain scene data: meshes on objects, cameras, particles, the sky.
// Nothing here touches a GPU; render/ walks these components each frame. Content and game code set
// them up and switch them on and off.
#include "engine/visual/Camera.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/RenderSettings.h"
