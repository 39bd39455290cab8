#pragma once
// The GLSL ES 3.00 sources of the renderer's programs (the same text runs on Android).
#include <string>

namespace rw {

// How a mesh program shades: by vertex normal; the ground, by normal with noise blotches; welded
// corners (zero normals), by face; or one flat colour (the outline shell).
enum class MeshShading { Smooth, Ground, Welded, Flat };

struct Shaders {
    // Lit, fogged, vertex-coloured meshes; per-instance world rows at attributes 3-5 and tint at 6.
    // uInflate > 0 pushes vertices along their normals and paints uFlat: the outline shell.
    static const char* const kMeshVertex;
    // `detail` 0 or 1, the surface detail of a quality preset: the ground's blotches at one scale or two.
    static std::string MeshFragment(MeshShading shading, int detail = 1);
    static const char* const kSkyVertex;
    // `detail` 0: one layer of clouds; 1: three.
    static std::string SkyFragment(int detail);
    static const char* const kWaterVertex;
    // `detail` 0, 1 or 2: the water detail of a quality preset.
    static std::string WaterFragment(int detail);
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace rw
